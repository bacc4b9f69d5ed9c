#pragma once

#include <cstdint>

namespace engine::render {

// One corner of a batched quad, in the quad layout (VertexLayout::quad):
// position, colour with premultiplied alpha, root texture coordinates.
struct QuadVertex {
    float x = 0;
    float y = 0;
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    float u = 0;
    float v = 0;
};

static_assert(sizeof(QuadVertex) == 20, "the quad layout is 20 bytes per vertex");

}  // namespace engine::render
