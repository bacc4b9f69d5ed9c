#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/displaylist/QuadBatch.h"
#include "engine/render/BlendMode.h"
#include "tavimore/display/components/MultiQuadBatch.h"

namespace displaytest {

// One quad of a multi-batch as the tests read it back: its key's blend mode,
// the colour and alpha of its first corner and its box.
struct BatchedQuad {
    engine::render::BlendMode mode;
    uint32_t color;
    double alpha;
    double left, top, right, bottom;
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
    double width() const { return right - left; }
};

// Every quad, key by key in the table's order, batches and quads in order.
inline std::vector<BatchedQuad> batchedQuads(const tavimore::display::components::MultiQuadBatch& batch) {
    std::vector<BatchedQuad> out;
    for (const auto& entry : batch.entries()) {
        for (const auto& quads : entry.batches) {
            for (int32_t q = 0; q < quads->numQuads(); ++q) {
                BatchedQuad b{entry.key.blendMode(),
                              quads->vertexColor(4 * q),
                              quads->vertexAlpha(4 * q),
                              1e300,
                              1e300,
                              -1e300,
                              -1e300};
                for (int32_t v = 4 * q; v < 4 * q + 4; ++v) {
                    const runtime::geom::Point p = quads->vertexPosition(v);
                    b.left = std::min(b.left, p.x);
                    b.top = std::min(b.top, p.y);
                    b.right = std::max(b.right, p.x);
                    b.bottom = std::max(b.bottom, p.y);
                }
                out.push_back(b);
            }
        }
    }
    return out;
}

inline int32_t countQuads(const tavimore::display::components::MultiQuadBatch& batch, engine::render::BlendMode mode) {
    int32_t n = 0;
    for (const BatchedQuad& q : batchedQuads(batch)) n += q.mode == mode ? 1 : 0;
    return n;
}

}  // namespace displaytest
