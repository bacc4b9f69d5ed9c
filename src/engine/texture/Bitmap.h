#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::texture {

// Pixels in memory: RGBA bytes, rows from the top, with straight or
// premultiplied alpha.
struct Bitmap {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;
    bool premultiplied = false;

    Bitmap() = default;
    // Filled with one colour (0xRRGGBBAA, straight alpha).
    Bitmap(int32_t width, int32_t height, uint32_t rgbaColor = 0);

    bool empty() const noexcept { return width <= 0 || height <= 0; }
    // 0xRRGGBBAA of a pixel inside the bitmap.
    uint32_t pixel(int32_t x, int32_t y) const noexcept;
    void setPixel(int32_t x, int32_t y, uint32_t rgbaColor) noexcept;
    // Turns straight alpha into premultiplied (does nothing when premultiplied already).
    void premultiply() noexcept;
    // Turns premultiplied alpha back into straight.
    void unpremultiply() noexcept;
};

}  // namespace engine::texture
