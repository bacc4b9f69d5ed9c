#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::skeleton {

// A colour of the skeleton format with straight alpha, each channel 0 … 1.
// Stored as "rrggbbaa" (or "rrggbb", opaque) hexadecimal text.
struct Rgba {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    // None for text that is not six or eight hexadecimal digits.
    static std::optional<Rgba> parse(std::string_view text) noexcept;

    Rgba operator*(const Rgba& o) const noexcept { return Rgba{r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Rgba&) const = default;
    // The colour channels as 0xRRGGBB (each rounded, kept within 0 … 255).
    uint32_t rgb() const noexcept;
    // From 0xAARRGGBB.
    static Rgba fromArgb(uint32_t argb) noexcept;
    uint32_t argb() const noexcept;
};

}  // namespace engine::skeleton
