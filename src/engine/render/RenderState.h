#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/BlendMode.h"
#include "engine/render/DrawCall.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/PixelRect.h"
#include "engine/render/ProgramSource.h"
#include "engine/render/StencilState.h"
#include "engine/render/TextureSmoothing.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace engine::displaylist {
class Quad;
class QuadBatch;
}  // namespace engine::displaylist

namespace engine::texture {
class ConcreteTexture;
class Texture;
}  // namespace engine::texture

namespace engine::render {

class GpuTexture;
class QueuedBatch;
class Renderer;

// What a frame's drawing carries while it walks the display tree: the
// model-view matrix (object space to stage space) with its stack, the
// current blend mode, a stack of clip rectangles in stage space (each
// intersected with the one beneath; drawn as the GPU's scissor), the stencil
// state, and a queue of quads that collects consecutive quads of the same
// state (texture page, smoothing, blend mode) into one draw call.
//
// Anything that changes GPU state (clip, stencil, a drawing of its own)
// first draws what the queue holds, so the order of drawing stays the order
// of the tree. The queue's batches and the stacks are kept from frame to
// frame: a steady scene allocates nothing. Main thread only.
class RenderState {
public:
    explicit RenderState(Renderer& renderer);
    ~RenderState();
    RenderState(const RenderState&) = delete;
    RenderState& operator=(const RenderState&) = delete;

    Renderer& renderer() noexcept { return _renderer; }

    // Starts a frame of a stage of the given size drawn into a viewport of
    // drawable pixels: identity matrix, blend mode "normal", no clip, stencil off.
    void nextFrame(double stageWidth, double stageHeight, const PixelRect& viewport);

    double stageWidth() const noexcept { return _stageWidth; }
    double stageHeight() const noexcept { return _stageHeight; }
    // The frame's viewport in drawable pixels (while a render target is
    // drawn into: the whole target).
    const PixelRect& viewport() const noexcept { return _viewport; }

    // Draws into a render target (see `Renderer::beginRenderTarget`) of the
    // viewport's size in pixels: the whole stage maps onto it as it maps
    // onto the viewport, so a quad over the stage drawn from it gives
    // every pixel back where it was. No clip is in force inside; matrix and
    // blend mode go on as they were. Each begin needs its end, which brings
    // the frame's clips back.
    void beginRenderTarget(const GpuHandle& target);
    void endRenderTarget();

    const runtime::geom::Matrix& modelviewMatrix() const noexcept { return _modelview; }
    void setModelviewMatrix(const runtime::geom::Matrix& m) noexcept { _modelview = m; }
    // Saves the matrix; each push needs its pop (an illegal-operation error for a pop without push).
    void pushMatrix();
    void popMatrix();
    void resetMatrix() noexcept { _modelview = runtime::geom::Matrix(); }
    // A transformation applied before the current one (an object's own, inside its parent).
    void prependMatrix(const runtime::geom::Matrix& m) noexcept { _modelview = m.then(_modelview); }
    // Stage space to clip space.
    const runtime::geom::Matrix& projectionMatrix() const noexcept { return _projection; }
    // The projection times a model-view matrix (the current one by default), column-major for "uMvp".
    std::array<float, 16> mvpMatrix() const noexcept { return mvpMatrix(_modelview); }
    std::array<float, 16> mvpMatrix(const runtime::geom::Matrix& modelview) const noexcept;

    BlendMode blendMode() const noexcept { return _blendMode; }
    // `Auto` keeps the current mode.
    void setBlendMode(BlendMode mode) noexcept {
        if (mode != BlendMode::Auto) {
            _blendMode = mode;
        }
    }

    // Draws only inside the rectangle (stage space) from now on, intersected
    // with the clip in force unless `intersect` is false; returns the clip now in force.
    runtime::geom::Rectangle pushClipRect(const runtime::geom::Rectangle& stageRect, bool intersect = true);
    // Back to the clip beneath (an illegal-operation error without one).
    void popClipRect();
    // The clip in force (stage space), or null.
    bool hasClipRect() const noexcept { return !_clips.empty(); }
    runtime::geom::Rectangle clipRect() const noexcept;

    void setStencil(const StencilState& state);
    const StencilState& stencil() const noexcept;

    // Queues a quad (an image: with its texture) at the current matrix and blend mode.
    void batchQuad(const displaylist::Quad& quad, double parentAlpha, const texture::Texture* texture,
                   TextureSmoothing smoothing);
    // Queues every quad of a batch at the current matrix and blend mode.
    void batchQuadBatch(const displaylist::QuadBatch& batch, double parentAlpha);
    // Draws the queued quads now.
    void finishQuadBatch();
    int32_t queuedQuads() const noexcept;

    // Draws quads of a vertex buffer in the quad layout (the engine's quad
    // programs; a quad batch's own drawing), from the buffer's quad `firstQuad` on.
    void drawQuads(const GpuHandle& vertexBuffer, int32_t numQuads, const GpuTexture* texture,
                   TextureSmoothing smoothing, bool tinted, const runtime::geom::Matrix& modelview, double alpha,
                   BlendMode blendMode, int32_t firstQuad = 0);
    // A drawing of its own (a custom program with its own buffers): draws the
    // queue first, then the call. The missing-context error without a context.
    void draw(const DrawCall& call);
    // A program of the current context by name, registered from `source` on first use.
    ProgramId program(const std::string& name, const ProgramSource& source);
    // The engine's programs: quads with and without texture and tint, meshes
    // of nine floats per vertex with and without texture.
    ProgramId quadProgram(bool textured, bool tinted);
    ProgramId meshProgram(bool textured);
    // An index buffer of quads (0 1 2, 1 3 2 per quad) for up to 16383 quads.
    const GpuHandle& quadIndexBuffer();

    // Draw calls since the frame began.
    int32_t drawCount() const noexcept;

private:
    struct Clip {
        double x, y, width, height;
    };
    void applyScissor();
    void refreshPrograms();

    Renderer& _renderer;
    runtime::geom::Matrix _modelview;
    runtime::geom::Matrix _projection;
    std::vector<runtime::geom::Matrix> _matrices;
    BlendMode _blendMode = BlendMode::Normal;
    std::vector<Clip> _clips;
    double _stageWidth = 0;
    double _stageHeight = 0;
    PixelRect _viewport;
    // The frame's projection, viewport and clips while a target is drawn into.
    runtime::geom::Matrix _frameProjection;
    PixelRect _frameViewport;
    std::vector<Clip> _frameClips;
    std::vector<std::shared_ptr<QueuedBatch>> _queue;
    size_t _current = 0;
    GpuHandle _quadIndices;
    uint64_t _programSerial = 0;
    std::array<ProgramId, 6> _programs{};
};

}  // namespace engine::render
