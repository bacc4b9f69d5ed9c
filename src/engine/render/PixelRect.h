#pragma once

#include <cstdint>

namespace engine::render {

// A rectangle of whole device pixels, origin at the drawable's top left.
struct PixelRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine::render
