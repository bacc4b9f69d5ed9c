#pragma once

#include <cstdint>

#include "engine/render/BlendMode.h"
#include "engine/render/TextureSmoothing.h"
#include "runtime/geom/Matrix.h"

namespace engine::displaylist {
class Quad;
class QuadBatch;
}  // namespace engine::displaylist

namespace engine::texture {
class Texture;
}

namespace engine::render {

class RenderState;

// A batch of the render state's queue, as the state sees it. The display
// list's quad batch is the one kind; the display list is a layer above, so
// the state makes its batches by that class's registered name and reaches
// them only through this.
class QueuedBatch {
public:
    // The most quads one batch (one draw call) holds.
    static constexpr int32_t kMaxQuads = 16383;

    virtual ~QueuedBatch() = default;

    virtual int32_t queuedQuads() const noexcept = 0;
    // Whether quads of this state must go to a fresh batch.
    virtual bool needsFreshBatch(const texture::Texture* texture, TextureSmoothing smoothing, BlendMode blendMode,
                                 int32_t numQuads) const noexcept = 0;
    virtual bool needsFreshBatchFor(const displaylist::QuadBatch& source, BlendMode blendMode) const noexcept = 0;
    virtual void queueQuad(const displaylist::Quad& quad, double parentAlpha, const texture::Texture* texture,
                           TextureSmoothing smoothing, const runtime::geom::Matrix& matrix, BlendMode blendMode) = 0;
    virtual void queueBatch(const displaylist::QuadBatch& source, double parentAlpha,
                            const runtime::geom::Matrix& matrix, BlendMode blendMode) = 0;
    // Draws the queued quads in one call, in the blend mode of the first.
    virtual void drawQueued(RenderState& state) = 0;
    // Empties the batch, keeping its memory.
    virtual void clearQueued() noexcept = 0;
};

}  // namespace engine::render
