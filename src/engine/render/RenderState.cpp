/*
 * Turns the drawing of a display tree into draw calls, holding quads back in a queue until state
 * they depend on is about to change. Quads enter through batchQuad or batchQuadBatch with the
 * matrix and blend mode in force; finishQuadBatch draws the current batch and steps to the next.
 * Clip, stencil and render target changes flush first, so queued quads are drawn under the state
 * they were queued in. nextFrame must run before a frame's drawing, as it sets the projection and
 * rewinds the queue. Programs and the index buffer are made on first use and again after a context
 * change.
 */
#include "engine/render/RenderState.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GpuTexture.h"
#include "engine/render/MissingContextError.h"
#include "engine/render/QueuedBatch.h"
#include "engine/render/Renderer.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/IllegalOperationError.h"

namespace engine::render {

namespace {

// OpenGL ES 2.0 gives fragment shaders no default float precision and leaves highp optional there,
// so the float varyings below would not compile without this header.
constexpr const char* kHeader =
    "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
    "precision highp float;\n"
    "#else\n"
    "precision mediump float;\n"
    "#endif\n";

ProgramSource quadSource(bool textured, bool tinted) {
    ProgramSource s;
    std::string v = "attribute vec2 aPosition;\nattribute vec4 aColor;\nattribute vec2 aTexCoords;\n"
                    "uniform mat4 uMvp;\nuniform vec4 uAlpha;\nvarying vec4 vColor;\nvarying vec2 vTexCoords;\n"
                    "void main() {\n  gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);\n";
    // Unlike meshSource, this does not multiply the colour by its own alpha: a tinted quad's
    // aColor goes in as it stands. Untinted, uAlpha alone is the colour.
    v += tinted ? "  vColor = aColor * uAlpha;\n" : "  vColor = uAlpha;\n";
    v += "  vTexCoords = aTexCoords;\n}\n";
    s.vertexShader = v;
    std::string f = std::string(kHeader) + "varying vec4 vColor;\nvarying vec2 vTexCoords;\n";
    if (textured) {
        f += "uniform sampler2D uTexture;\nvoid main() {\n  gl_FragColor = texture2D(uTexture, vTexCoords) * vColor;\n}\n";
    } else {
        f += "void main() {\n  gl_FragColor = vColor;\n}\n";
    }
    s.fragmentShader = f;
    return s;
}

ProgramSource meshSource(bool textured) {
    ProgramSource s;
    // Vertex colours arrive with straight alpha and are premultiplied here: (1, 0.5, 0, 0.5) with
    // uAlpha all 1 gives (0.5, 0.25, 0, 0.5).
    s.vertexShader =
        "attribute vec3 aPosition;\nattribute vec4 aColor;\nattribute vec2 aTexCoords;\n"
        "uniform mat4 uMvp;\nuniform vec4 uAlpha;\nvarying vec4 vColor;\nvarying vec2 vTexCoords;\n"
        "void main() {\n  gl_Position = uMvp * vec4(aPosition, 1.0);\n"
        "  vColor = vec4(aColor.rgb * aColor.a, aColor.a) * uAlpha;\n  vTexCoords = aTexCoords;\n}\n";
    std::string f = std::string(kHeader) + "varying vec4 vColor;\nvarying vec2 vTexCoords;\n";
    if (textured) {
        f += "uniform sampler2D uTexture;\nvoid main() {\n  gl_FragColor = texture2D(uTexture, vTexCoords) * vColor;\n}\n";
    } else {
        f += "void main() {\n  gl_FragColor = vColor;\n}\n";
    }
    s.fragmentShader = f;
    return s;
}

// The display list's quad batch, a layer above, by its registered name.
std::shared_ptr<QueuedBatch> makeBatch() {
    // The cast gives null when the registered class does not derive from QueuedBatch. The class
    // has to be registered before a RenderState is constructed, because the constructor already
    // calls this.
    auto batch = std::dynamic_pointer_cast<QueuedBatch>(
        runtime::ClassRegistry::instance().get("engine.displaylist::QuadBatch").create());
    if (!batch) {
        throw runtime::error::IllegalOperationError("the quad batch is no batch of the render state's queue");
    }
    return batch;
}

// Indexed by the slot numbers that quadProgram and meshProgram work out, which index _programs
// too, so the two arrays must keep the same order.
const char* const kProgramNames[6] = {"engine.quad", "engine.quad", "engine.image.untinted", "engine.image",
                                      "engine.mesh", "engine.mesh.textured"};

}  // namespace

RenderState::RenderState(Renderer& renderer) : _renderer(renderer) {
    _matrices.reserve(32);
    _clips.reserve(8);
    _frameClips.reserve(8);
    // From here on the queue holds at least one batch and _current is a valid index, which is why
    // the other methods use _queue[_current] unchecked.
    _queue.push_back(makeBatch());
}

RenderState::~RenderState() = default;

void RenderState::nextFrame(double stageWidth, double stageHeight, const PixelRect& viewport) {
    _stageWidth = stageWidth;
    _stageHeight = stageHeight;
    _viewport = viewport;
    // A stage without a size would divide by zero below. The fallback applies to the projection
    // only; _stageWidth and _stageHeight keep the values given.
    double w = stageWidth > 0 ? stageWidth : 1;
    double h = stageHeight > 0 ? stageHeight : 1;
    // Maps the stage onto -1..1 with y turned upwards. For 800 x 600, x = 800 gives 800 * 0.0025 -
    // 1 = 1, and y = 600 gives -600 / 300 + 1 = -1.
    _projection = runtime::geom::Matrix(2 / w, 0, 0, -2 / h, -1, 1);
    _modelview = runtime::geom::Matrix();
    _matrices.clear();
    _blendMode = BlendMode::Normal;
    _clips.clear();
    // Batches after _current have not been filled since they were last cleared, so clearing up to
    // it is enough.
    for (size_t i = 0; i <= _current && i < _queue.size(); ++i) {
        _queue[i]->clearQueued();
    }
    _current = 0;
}

void RenderState::beginRenderTarget(const GpuHandle& target) {
    finishQuadBatch();
    // Called before the frame's state is saved: it throws when a target is already in use, and the
    // projection, viewport and clips saved by the outer begin then stay intact.
    _renderer.beginRenderTarget(target, _viewport.width, _viewport.height);
    _frameProjection = _projection;
    _frameViewport = _viewport;
    _frameClips.assign(_clips.begin(), _clips.end());
    // No applyScissor is needed here, since the renderer has switched its scissor off for the
    // target.
    _clips.clear();
    _viewport = PixelRect{0, 0, _frameViewport.width, _frameViewport.height};
    // The target's top row is its texture's first, which GL puts at the bottom.
    double w = _stageWidth > 0 ? _stageWidth : 1;
    double h = _stageHeight > 0 ? _stageHeight : 1;
    // The y scale is positive, the opposite of nextFrame: stage y = 0 goes to -1 and the full
    // stage height to 1.
    _projection = runtime::geom::Matrix(2 / w, 0, 0, 2 / h, -1, -1);
}

void RenderState::endRenderTarget() {
    // The remaining quads belong to the target, so they must be drawn before the renderer goes
    // back to the drawable.
    finishQuadBatch();
    _renderer.endRenderTarget();
    _projection = _frameProjection;
    _viewport = _frameViewport;
    _clips.assign(_frameClips.begin(), _frameClips.end());
    applyScissor();
}

// Matrix changes need no flush, unlike clips: batchQuad and batchQuadBatch pass the matrix in
// force along with what they queue.
void RenderState::pushMatrix() {
    _matrices.push_back(_modelview);
}

void RenderState::popMatrix() {
    if (_matrices.empty()) {
        throw runtime::error::IllegalOperationError("popMatrix without pushMatrix");
    }
    _modelview = _matrices.back();
    _matrices.pop_back();
}

// The 2D matrix fills a 4 x 4 one column by column: a and b, then c and d, an unchanged z, and the
// translation last. Casting to float only after the multiplication keeps the product in the
// matrix's own precision.
std::array<float, 16> RenderState::mvpMatrix(const runtime::geom::Matrix& modelview) const noexcept {
    runtime::geom::Matrix m = modelview.then(_projection);
    return {static_cast<float>(m.a), static_cast<float>(m.b), 0, 0, static_cast<float>(m.c), static_cast<float>(m.d),
            0, 0, 0, 0, 1, 0, static_cast<float>(m.tx), static_cast<float>(m.ty), 0, 1};
}

runtime::geom::Rectangle RenderState::pushClipRect(const runtime::geom::Rectangle& r, bool intersect) {
    finishQuadBatch();
    // Negative and NaN sizes fail the comparison and become 0, giving an empty clip rather than an
    // inverted one.
    Clip c{r.x, r.y, r.width > 0 ? r.width : 0, r.height > 0 ? r.height : 0};
    if (intersect && !_clips.empty()) {
        const Clip& t = _clips.back();
        // The overlap is taken from the edges. A clip from x = 10, 50 wide, over one from x = 40,
        // 100 wide, gives 40 to 60, so 20 wide; rectangles that do not meet give size 0.
        double x0 = std::max(c.x, t.x);
        double y0 = std::max(c.y, t.y);
        double x1 = std::min(c.x + c.width, t.x + t.width);
        double y1 = std::min(c.y + c.height, t.y + t.height);
        c = Clip{x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
    _clips.push_back(c);
    applyScissor();
    return runtime::geom::Rectangle(c.x, c.y, c.width, c.height);
}

void RenderState::popClipRect() {
    if (_clips.empty()) {
        throw runtime::error::IllegalOperationError("popClipRect without pushClipRect");
    }
    // Quads still queued were meant for the clip being removed, so they are drawn before it goes.
    finishQuadBatch();
    _clips.pop_back();
    applyScissor();
}

// Without a clip this gives the whole stage, so hasClipRect is what tells the two cases apart.
runtime::geom::Rectangle RenderState::clipRect() const noexcept {
    if (_clips.empty()) {
        return runtime::geom::Rectangle(0, 0, _stageWidth, _stageHeight);
    }
    const Clip& c = _clips.back();
    return runtime::geom::Rectangle(c.x, c.y, c.width, c.height);
}

// Converts the top clip from stage units to drawable pixels. The edges are rounded, not the width,
// so clips that share a stage edge share a pixel edge. With a stage 400 wide and a viewport 800
// wide at x = 10, a clip at x = 5, 10 wide, covers pixels 20 to 40.
void RenderState::applyScissor() {
    if (_clips.empty()) {
        _renderer.setScissor(nullptr);
        return;
    }
    const Clip& c = _clips.back();
    double sx = _stageWidth > 0 ? _viewport.width / _stageWidth : 1;
    double sy = _stageHeight > 0 ? _viewport.height / _stageHeight : 1;
    // Casting a double outside the range of int32_t is undefined, so large values are held to 1e9
    // either way and NaN becomes 0.
    auto px = [](double v) {
        double r = std::round(v);
        return static_cast<int32_t>(r > 1e9 ? 1e9 : (r < -1e9 ? -1e9 : (r == r ? r : 0)));
    };
    int32_t x0 = std::max(_viewport.x, px(_viewport.x + c.x * sx));
    int32_t y0 = std::max(_viewport.y, px(_viewport.y + c.y * sy));
    int32_t x1 = std::min(_viewport.x + _viewport.width, px(_viewport.x + (c.x + c.width) * sx));
    int32_t y1 = std::min(_viewport.y + _viewport.height, px(_viewport.y + (c.y + c.height) * sy));
    PixelRect rect{x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    _renderer.setScissor(&rect);
}

void RenderState::setStencil(const StencilState& state) {
    // An unchanged state returns before the flush, so setting it again does not split a batch.
    if (state == _renderer.stencil()) {
        return;
    }
    finishQuadBatch();
    _renderer.setStencil(state);
}

const StencilState& RenderState::stencil() const noexcept {
    return _renderer.stencil();
}

void RenderState::batchQuad(const displaylist::Quad& quad, double parentAlpha, const texture::Texture* texture,
                            TextureSmoothing smoothing) {
    QueuedBatch* batch = _queue[_current].get();
    if (batch->needsFreshBatch(texture, smoothing, _blendMode, 1)) {
        finishQuadBatch();
        // The flush may have moved _current on, and the old pointer would then still name the
        // batch just drawn.
        batch = _queue[_current].get();
    }
    batch->queueQuad(quad, parentAlpha, texture, smoothing, _modelview, _blendMode);
}

void RenderState::batchQuadBatch(const displaylist::QuadBatch& source, double parentAlpha) {
    QueuedBatch* batch = _queue[_current].get();
    if (batch->needsFreshBatchFor(source, _blendMode)) {
        finishQuadBatch();
        batch = _queue[_current].get();
    }
    batch->queueBatch(source, parentAlpha, _modelview, _blendMode);
}

// An empty batch returns early, so repeated calls neither draw nor use up a batch. A drawn batch
// is not filled again until nextFrame rewinds _current; within a frame the queue grows by one
// batch when it runs out.
void RenderState::finishQuadBatch() {
    QueuedBatch& batch = *_queue[_current];
    if (batch.queuedQuads() == 0) {
        return;
    }
    // Without a context the quads are dropped, but the queue still moves on as it would after
    // drawing.
    if (_renderer.hasContext()) {
        batch.drawQueued(*this);
    }
    ++_current;
    if (_current == _queue.size()) {
        _queue.push_back(makeBatch());
    }
    _queue[_current]->clearQueued();
}

int32_t RenderState::queuedQuads() const noexcept {
    return _queue[_current]->queuedQuads();
}

void RenderState::refreshPrograms() {
    // Context serials start at 1 and _programSerial at 0, so the first call also lands here. Ids
    // from an old context must not be reused, as they may name other programs in the new one.
    if (_programSerial != _renderer.contextSerial()) {
        _programs.fill(0);
        _programSerial = _renderer.contextSerial();
    }
}

ProgramId RenderState::program(const std::string& name, const ProgramSource& source) {
    ProgramId id = _renderer.program(name);
    return id ? id : _renderer.registerProgram(name, source);
}

ProgramId RenderState::quadProgram(bool textured, bool tinted) {
    refreshPrograms();
    // Without a texture, `tinted` makes no difference: both cases use slot 1 and the tinted
    // source.
    size_t slot = textured ? (tinted ? 3 : 2) : 1;
    if (!_programs[slot]) {
        _programs[slot] = program(kProgramNames[slot], quadSource(textured, tinted || !textured));
    }
    return _programs[slot];
}

ProgramId RenderState::meshProgram(bool textured) {
    refreshPrograms();
    size_t slot = textured ? 5 : 4;
    if (!_programs[slot]) {
        _programs[slot] = program(kProgramNames[slot], meshSource(textured));
    }
    return _programs[slot];
}

const GpuHandle& RenderState::quadIndexBuffer() {
    if (!_quadIndices.isValidIn(_renderer)) {
        std::vector<uint16_t> indices(static_cast<size_t>(QueuedBatch::kMaxQuads) * 6);
        for (size_t q = 0; q < static_cast<size_t>(QueuedBatch::kMaxQuads); ++q) {
            // Indices are 16 bits wide. With 16383 quads the last vertex is 16382 * 4 + 3 = 65531,
            // which still fits. Quad 2 has base 8 and gets 8 9 10, 9 11 10.
            uint16_t base = static_cast<uint16_t>(q * 4);
            uint16_t* i = indices.data() + q * 6;
            i[0] = base;
            i[1] = static_cast<uint16_t>(base + 1);
            i[2] = static_cast<uint16_t>(base + 2);
            i[3] = static_cast<uint16_t>(base + 1);
            i[4] = static_cast<uint16_t>(base + 3);
            i[5] = static_cast<uint16_t>(base + 2);
        }
        _renderer.createBuffer(_quadIndices, GpuHandle::Kind::IndexBuffer);
        _renderer.uploadBuffer(_quadIndices, indices.data(), indices.size() * sizeof(uint16_t));
    }
    return _quadIndices;
}

// Goes straight to the renderer without flushing the queue, so it can serve a batch that
// finishQuadBatch is in the middle of drawing.
void RenderState::drawQuads(const GpuHandle& vertexBuffer, int32_t numQuads, const GpuTexture* texture,
                            TextureSmoothing smoothing, bool tinted, const runtime::geom::Matrix& modelview,
                            double alpha, BlendMode blendMode, int32_t firstQuad) {
    if (numQuads <= 0 || firstQuad < 0 || !_renderer.hasContext()) {
        return;
    }
    DrawCall call;
    call.program = quadProgram(texture != nullptr, tinted);
    call.vertexBuffer = &vertexBuffer;
    call.layout = &VertexLayout::quad();
    call.indexBuffer = &quadIndexBuffer();
    // Six indices stand for each quad: firstQuad 3 with numQuads 2 draws indices 18 to 29, which
    // are vertices 12 to 19.
    call.firstIndex = firstQuad * 6;
    call.indexCount = numQuads * 6;
    if (texture) {
        call.texture = &texture->gpuHandle(_renderer);
        call.smoothing = smoothing;
        call.repeat = texture->repeat();
    }
    if (blendMode == BlendMode::Auto) {
        blendMode = _blendMode;
    }
    call.blend = blendFactors(blendMode, true);
    call.blendMode = blendMode;
    call.mvp = mvpMatrix(modelview);
    float a = static_cast<float>(alpha);
    // Colour and alpha channels are scaled alike, as premultiplied colour requires.
    call.alpha = {a, a, a, a};
    call.modelview = modelview;
    _renderer.draw(call);
}

void RenderState::draw(const DrawCall& call) {
    // The flush comes before the context check, so even when this throws the queue has been
    // emptied.
    finishQuadBatch();
    if (!_renderer.hasContext()) {
        throw MissingContextError();
    }
    _renderer.draw(call);
}

int32_t RenderState::drawCount() const noexcept {
    return _renderer.drawCalls();
}

}  // namespace engine::render
