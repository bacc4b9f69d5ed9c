/*
 * Copies one polygon fill's mesh into arrays shared with other fills, renumbering its indices so
 * that they still point at its own vertices there.
 */
#include "tavimore/display/components/BatchableFill.h"

#include <algorithm>

#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(BatchableFill, "com.veltrane.display.components::BatchableFill",
                   engine::displaylist::PolygonFill)

void BatchableFill::copyBatched(size_t startVertexIndex, std::vector<float>& outputVertices, size_t startIndexIndex,
                                std::vector<uint16_t>& outputIndices, const runtime::geom::Matrix* matrix) const {
    const std::vector<float>& vertices = vertexData();
    const std::vector<uint16_t>& indices = indexData();
    const size_t offset = startVertexIndex / kFloatsPerVertex;
    // Indices are 16-bit. The check runs before any write, so a throw leaves both arrays as they
    // were. At offset 65532, 4 vertices still fit and 5 throw.
    if (!vertices.empty() && offset + vertices.size() / kFloatsPerVertex > 65536) {
        throw runtime::error::RangeError("merged meshes hold at most 65536 vertices");
    }
    outputVertices.resize(std::max(outputVertices.size(), startVertexIndex + vertices.size()));
    std::copy(vertices.begin(), vertices.end(), outputVertices.begin() + static_cast<std::ptrdiff_t>(startVertexIndex));
    if (matrix) {
        for (size_t i = startVertexIndex; i < startVertexIndex + vertices.size(); i += kFloatsPerVertex) {
            // Both coordinates are read before either is overwritten, since each result needs the
            // old x and y.
            double x = outputVertices[i];
            double y = outputVertices[i + 1];
            outputVertices[i] = static_cast<float>(matrix->transformX(x, y));
            outputVertices[i + 1] = static_cast<float>(matrix->transformY(x, y));
        }
    }
    outputIndices.resize(std::max(outputIndices.size(), startIndexIndex + indices.size()));
    for (size_t i = 0; i < indices.size(); ++i) {
        // With startVertexIndex 36 and nine floats per vertex the offset is 4, so index 2 becomes
        // 6.
        outputIndices[startIndexIndex + i] = static_cast<uint16_t>(indices[i] + offset);
    }
}

}  // namespace tavimore::display::components
