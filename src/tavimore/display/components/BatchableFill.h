#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/displaylist/PolygonFill.h"
#include "runtime/geom/Matrix.h"

namespace tavimore::display::components {

// A polygon fill whose mesh can be copied into vertex and index arrays
// shared by several fills, to be drawn together in one call (the glow
// panels' merged background).
class BatchableFill : public engine::displaylist::PolygonFill {
    ORVIK_CLASS(BatchableFill)
public:
    BatchableFill() = default;

    // Brings the mesh up to date and writes its floats into outputVertices
    // from startVertexIndex on (x and y through `matrix` when one is given,
    // every other float as it is), and its triangle indices into
    // outputIndices from startIndexIndex on, each increased by
    // startVertexIndex / 9 (the vertices already there). The arrays grow as
    // they are written; callers pass their current lengths. A range error
    // when an index would pass 65535.
    void copyBatched(size_t startVertexIndex, std::vector<float>& outputVertices, size_t startIndexIndex,
                     std::vector<uint16_t>& outputIndices, const runtime::geom::Matrix* matrix = nullptr) const;
};

using BatchableFillPtr = std::shared_ptr<BatchableFill>;

}  // namespace tavimore::display::components
