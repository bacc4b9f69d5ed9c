/*
 * Stores pixels as tightly packed RGBA bytes, reads and writes them as 0xRRGGBBAA values, and
 * converts colours between straight and premultiplied alpha. The premultiplied flag keeps a
 * conversion from being applied twice; pixel access ignores it and handles the stored bytes as
 * they are.
 */
#include "engine/texture/Bitmap.h"

namespace engine::texture {

Bitmap::Bitmap(int32_t w, int32_t h, uint32_t c) : width(w > 0 ? w : 0), height(h > 0 ? h : 0) {
    // A negative size has become 0 and leaves no bytes; widening before the multiplication keeps
    // large sizes from overflowing int32_t.
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<uint8_t>(c >> 24);
        rgba[i + 1] = static_cast<uint8_t>(c >> 16);
        rgba[i + 2] = static_cast<uint8_t>(c >> 8);
        rgba[i + 3] = static_cast<uint8_t>(c);
    }
}

uint32_t Bitmap::pixel(int32_t x, int32_t y) const noexcept {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void Bitmap::setPixel(int32_t x, int32_t y, uint32_t c) noexcept {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    uint8_t* p = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    p[0] = static_cast<uint8_t>(c >> 24);
    p[1] = static_cast<uint8_t>(c >> 16);
    p[2] = static_cast<uint8_t>(c >> 8);
    p[3] = static_cast<uint8_t>(c);
}

void Bitmap::premultiply() noexcept {
    if (premultiplied) {
        return;
    }
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        for (size_t k = 0; k < 3; ++k) {
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
            rgba[i + k] = static_cast<uint8_t>((rgba[i + k] * a + 127) / 255);
        }
    }
    premultiplied = true;
}

void Bitmap::unpremultiply() noexcept {
    if (!premultiplied) {
        return;
    }
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        unsigned a = rgba[i + 3];
        for (size_t k = 0; k < 3; ++k) {
            // Rounding makes the way back inexact: 100 at alpha 128 gives 199, though it came from
            // 200. At alpha 0 the colour is lost and stays 0; a colour above its alpha would pass
            // 255 and is capped.
            unsigned v = a ? (rgba[i + k] * 255u + a / 2) / a : 0;
            rgba[i + k] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
    premultiplied = false;
}

}  // namespace engine::texture
