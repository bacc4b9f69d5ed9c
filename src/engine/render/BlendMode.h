#pragma once

#include <cstdint>
#include <string_view>

namespace engine::render {

// How a drawn pixel is combined with what is already there. `Auto` takes
// the mode in force (a display object's default: it inherits its parent's).
enum class BlendMode : uint8_t { Auto, None, Normal, Add, Multiply, Screen, Erase };

// The GPU's blend factors.
enum class BlendFactor : uint8_t {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

struct BlendFactors {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;
    bool operator==(const BlendFactors&) const = default;
};

// "auto", "none", "normal", "add", "multiply", "screen", "erase".
const char* blendModeName(BlendMode mode) noexcept;
// An argument error "invalid blend mode: <name>" for any other text.
BlendMode blendModeFromName(std::string_view name);
// The factors of a mode for colours with premultiplied alpha (everything the
// engine draws) or with straight alpha. `Auto` gives the factors of `Normal`.
BlendFactors blendFactors(BlendMode mode, bool premultipliedAlpha = true) noexcept;
// The mode whose premultiplied factors these are; false when none has them.
bool blendModeOfFactors(const BlendFactors& factors, BlendMode& mode) noexcept;
const char* blendFactorName(BlendFactor factor) noexcept;

}  // namespace engine::render
