#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/QuadVertex.h"
#include "engine/render/QueuedBatch.h"
#include "engine/render/TextureSmoothing.h"

namespace engine::texture {
class ConcreteTexture;
class Texture;
}  // namespace engine::texture

namespace engine::displaylist {

class DisplayObjectContainer;
class Quad;

// Up to 16383 quads drawn in one call: one texture page (the root of the
// first quad's texture; every quad must come from that page), one smoothing
// and one blend mode. Quads are stored transformed into the batch's own
// space with their alpha baked into premultiplied corner colours, so the
// batch can be drawn again and again without visiting their sources.
//
// A batch is "tinted" when any quad is coloured or translucent, or when
// tinting is forced; untinted batches skip the colour multiplication.
// The vertex data goes to the GPU when it changed and at the first drawing
// in a new graphics context. As a display object the batch draws in its own
// call; a batchable one merges into the render state's queue instead.
class QuadBatch : public DisplayObject, public render::QueuedBatch {
    ORVIK_CLASS(QuadBatch)
public:
    static constexpr int32_t kMaxQuads = render::QueuedBatch::kMaxQuads;

    QuadBatch();
    ~QuadBatch() override;

    int32_t numQuads() const noexcept { return _numQuads; }
    // The page the quads are drawn from (null for untextured quads or an empty batch).
    const texture::ConcreteTexture* texture() const noexcept { return _texture.get(); }
    render::TextureSmoothing smoothing() const noexcept { return _smoothing; }
    bool tinted() const noexcept { return _tinted || _forceTinted; }
    bool forceTinted() const noexcept { return _forceTinted; }
    void setForceTinted(bool value) noexcept { _forceTinted = value; }
    // Merged into the render state's queue when drawn (for small batches such as texts).
    bool batchable() const noexcept { return _batchable; }
    void setBatchable(bool value) noexcept { _batchable = value; }

    // Empties the batch (keeping its memory); it takes the state of its next quad.
    void reset() noexcept;

    // Appends a quad: its texture and smoothing (the quad's own unless
    // given), alpha × parentAlpha, transformed by `matrix` (the quad's own
    // transformation when null); the blend mode (`Auto`: the quad's own) is
    // stored as the batch's with the first quad. An invisible quad is
    // ignored. A range error when the batch is full ("a quad batch holds at
    // most 16383 quads"); an argument error for a quad of another texture
    // page ("a quad batch draws from one texture page").
    void addQuad(const Quad& quad, double parentAlpha = 1, const texture::Texture* texture = nullptr,
                 std::optional<render::TextureSmoothing> smoothing = std::nullopt,
                 const runtime::geom::Matrix* matrix = nullptr,
                 render::BlendMode blendMode = render::BlendMode::Auto);
    // Appends every quad of another batch with its alpha × parentAlpha,
    // transformed by `matrix` (the batch's own transformation when null). An
    // invisible batch is ignored; range and argument errors as for addQuad.
    void addQuadBatch(const QuadBatch& batch, double parentAlpha = 1, const runtime::geom::Matrix* matrix = nullptr,
                      render::BlendMode blendMode = render::BlendMode::Auto);
    // Whether `numQuads` quads of this state need another batch: the batch
    // would overflow, or holds quads of another page, smoothing or blend
    // mode (tinting never needs another batch). False for an empty batch.
    bool isStateChange(const texture::Texture* texture, render::TextureSmoothing smoothing,
                       render::BlendMode blendMode, int32_t numQuads = 1) const noexcept;

    // Corner data of the stored quads (vertex = quad × 4 + corner), in the batch's space.
    runtime::geom::Point vertexPosition(int32_t vertex) const;
    // 0xRRGGBB with straight alpha, and the alpha.
    uint32_t vertexColor(int32_t vertex) const;
    double vertexAlpha(int32_t vertex) const;
    const std::vector<render::QuadVertex>& vertexData() const noexcept { return _vertices; }

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(render::RenderState& state, double parentAlpha) override;
    void compileInto(std::vector<std::shared_ptr<QuadBatch>>& batches, const runtime::geom::Matrix& matrix,
                     double parentAlpha, render::BlendMode blendMode) const override;
    // Draws the batch now in its own call: `modelview` maps its space to the
    // stage, `alpha` multiplies every quad's.
    void renderCustom(render::RenderState& state, const runtime::geom::Matrix& modelview, double alpha,
                      render::BlendMode blendMode);
    // Draws only the stored quads from `firstQuad` on (at most `numQuads`
    // of them; none outside the batch) in a call of their own, as `render`
    // would draw the batch: for owners that draw parts of one batch at
    // different alphas.
    void renderQuads(render::RenderState& state, double parentAlpha, int32_t firstQuad, int32_t numQuads);
    // Frees the GPU buffer and the quads.
    void dispose() override;

    // Appends a quad to the last batch of a list, starting a new batch when
    // there is none or the quad does not fit its state (flattening and
    // batch collectors use it).
    static void appendQuad(std::vector<std::shared_ptr<QuadBatch>>& batches, const Quad& quad, double parentAlpha,
                           const texture::Texture* texture, render::TextureSmoothing smoothing,
                           const runtime::geom::Matrix& matrix, render::BlendMode blendMode);
    static void appendQuadBatch(std::vector<std::shared_ptr<QuadBatch>>& batches, const QuadBatch& batch,
                                double parentAlpha, const runtime::geom::Matrix& matrix, render::BlendMode blendMode);
    // Compiles a container's children into batches of the container's space,
    // as a flattened container does (the container's own transformation and
    // alpha stay out).
    static std::vector<std::shared_ptr<QuadBatch>> compile(const DisplayObjectContainer& container);

private:
    friend class render::RenderState;
    // The render state's queue.
    int32_t queuedQuads() const noexcept override { return _numQuads; }
    bool needsFreshBatch(const texture::Texture* texture, render::TextureSmoothing smoothing,
                         render::BlendMode blendMode, int32_t numQuads) const noexcept override;
    bool needsFreshBatchFor(const QuadBatch& source, render::BlendMode blendMode) const noexcept override;
    void queueQuad(const Quad& quad, double parentAlpha, const texture::Texture* texture,
                   render::TextureSmoothing smoothing, const runtime::geom::Matrix& matrix,
                   render::BlendMode blendMode) override;
    void queueBatch(const QuadBatch& source, double parentAlpha, const runtime::geom::Matrix& matrix,
                    render::BlendMode blendMode) override;
    void drawQueued(render::RenderState& state) override;
    void clearQueued() noexcept override { reset(); }
    void adopt(const texture::Texture* texture, render::TextureSmoothing smoothing, render::BlendMode blendMode);
    void checkRoom(int32_t numQuads) const;
    void drawRange(render::RenderState& state, const runtime::geom::Matrix& modelview, double alpha,
                   render::BlendMode blendMode, int32_t firstQuad, int32_t numQuads);
    void appendQuadVertices(const Quad& quad, double alpha, const runtime::geom::Matrix& m);
    void appendBatchVertices(const QuadBatch& batch, double alpha, const runtime::geom::Matrix& m);

    std::vector<render::QuadVertex> _vertices;
    std::shared_ptr<const texture::ConcreteTexture> _texture;
    int32_t _numQuads = 0;
    render::TextureSmoothing _smoothing = render::TextureSmoothing::Bilinear;
    bool _tinted = false;
    bool _forceTinted = false;
    bool _batchable = false;
    bool _repeat = false;
    bool _vertexDataChanged = true;
    render::GpuHandle _vertexBuffer;
};

using QuadBatchPtr = std::shared_ptr<QuadBatch>;

}  // namespace engine::displaylist
