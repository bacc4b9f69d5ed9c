/*
 * Converts colours between hexadecimal text, packed integers and channels of 0 … 1.
 */
#include "engine/skeleton/Rgba.h"

#include <cmath>

namespace engine::skeleton {

namespace {

int hexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Rounds and clamps: 0.5 gives round(127.5) = 128 and 1.2 gives 255. A negative value or NaN fails
// both comparisons and gives 0, so no channel spills into its neighbour's bits.
uint32_t channel(double v) noexcept {
    double scaled = std::round(v * 255);
    return scaled >= 255 ? 255u : (scaled > 0 ? static_cast<uint32_t>(scaled) : 0u);
}

}  // namespace

std::optional<Rgba> Rgba::parse(std::string_view text) noexcept {
    if (text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    // Alpha keeps this 1 when the text has only six digits: "ff8000" gives 1, 128 / 255 (about
    // 0.502), 0 and 1.
    double channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size(); i += 2) {
        int high = hexDigit(text[i]);
        int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        channels[i / 2] = (high * 16 + low) / 255.0;
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

uint32_t Rgba::rgb() const noexcept {
    return channel(r) << 16 | channel(g) << 8 | channel(b);
}

Rgba Rgba::fromArgb(uint32_t argb) noexcept {
    return Rgba{((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                ((argb >> 24) & 0xFF) / 255.0};
}

uint32_t Rgba::argb() const noexcept {
    return channel(a) << 24 | rgb();
}

}  // namespace engine::skeleton
