#pragma once

#include <cstdint>
#include <string>

namespace engine::render {

enum class StencilFunction : uint8_t { Always, Never, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
enum class StencilAction : uint8_t {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};

// The stencil test, for front and back faces alike: a pixel is drawn where
// (reference & readMask) <function> (stencil & readMask) holds; the stencil
// then takes `pass` where the pixel was drawn and `fail` where it was not.
// The stencil buffer is cleared to 0 at the start of every frame; the test
// is off (`enabled` false) unless a drawing turns it on.
struct StencilState {
    bool enabled = false;
    StencilFunction function = StencilFunction::Always;
    uint8_t reference = 0;
    uint8_t readMask = 0xFF;
    uint8_t writeMask = 0xFF;
    StencilAction fail = StencilAction::Keep;
    StencilAction pass = StencilAction::Keep;

    bool operator==(const StencilState&) const = default;
    // "off", or e.g. "equal ref=0 pass=incrementSaturate fail=keep".
    std::string toString() const;
};

}  // namespace engine::render
