/*
 * Gathers quads that share a texture page and drawing state into one vertex array, so that they go
 * out in a single draw call. Positions are transformed and colours multiplied by alpha while quads
 * are added; drawing then only uploads the array when it has changed. The first quad added to an
 * empty batch sets page, smoothing and blend mode, and isStateChange() tells whether more quads
 * still fit that choice. The same adding code serves single batches, the render state's queue and
 * the static lists built by compile(), which open a new batch at each state change.
 */
#include "engine/displaylist/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Quad.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/texture/ConcreteTexture.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace engine::displaylist {

// The render state makes the batches of its queue by this name.
ORVIK_DEFINE_CLASS(QuadBatch, "engine.displaylist::QuadBatch", DisplayObject,
                   .creator([] { return runtime::ObjectPtr(std::make_shared<QuadBatch>()); }))

using render::QuadVertex;

namespace {

// Scales and rounds to the nearest byte: 255 at 0.5 gives 128. Results outside the byte range are
// clamped before the cast, and NaN becomes 0.
uint8_t channel(uint32_t value, double alpha) noexcept {
    double v = static_cast<double>(value) * alpha + 0.5;
    return static_cast<uint8_t>(v >= 255 ? 255 : (v > 0 ? v : 0));
}

double clamp01(double a) noexcept {
    return a >= 1 ? 1 : (a > 0 ? a : 0);
}

// Textures are compared by their root, so different parts of one page can share a batch.
const texture::ConcreteTexture* rootOf(const texture::Texture* t) noexcept {
    return t ? &t->root() : nullptr;
}

}  // namespace

QuadBatch::QuadBatch() = default;

QuadBatch::~QuadBatch() = default;

// Clearing keeps the array's memory and the vertex buffer for refilling. The blend mode is left
// alone, since the next first quad replaces it.
void QuadBatch::reset() noexcept {
    _vertices.clear();
    _numQuads = 0;
    _texture.reset();
    _smoothing = render::TextureSmoothing::Bilinear;
    _tinted = false;
    _repeat = false;
    _vertexDataChanged = true;
}

bool QuadBatch::isStateChange(const texture::Texture* texture, render::TextureSmoothing smoothing,
                              render::BlendMode blendMode, int32_t numQuads) const noexcept {
    // An empty batch has no state to clash with; it adopts whatever comes first.
    if (_numQuads == 0) {
        return false;
    }
    if (_numQuads + numQuads > kMaxQuads) {
        return true;
    }
    const texture::ConcreteTexture* root = rootOf(texture);
    if (root != _texture.get()) {
        return true;
    }
    // Smoothing and repeat matter only when something is sampled, so untextured quads never split
    // over them.
    if (root && (smoothing != _smoothing || root->repeat() != _repeat)) {
        return true;
    }
    return blendMode != this->blendMode();
}

bool QuadBatch::needsFreshBatch(const texture::Texture* texture, render::TextureSmoothing smoothing,
                                render::BlendMode blendMode, int32_t numQuads) const noexcept {
    return isStateChange(texture, smoothing, blendMode, numQuads);
}

bool QuadBatch::needsFreshBatchFor(const QuadBatch& source, render::BlendMode blendMode) const noexcept {
    return isStateChange(source.texture(), source.smoothing(), blendMode, source.numQuads());
}

void QuadBatch::queueQuad(const Quad& quad, double parentAlpha, const texture::Texture* texture,
                          render::TextureSmoothing smoothing, const runtime::geom::Matrix& matrix,
                          render::BlendMode blendMode) {
    addQuad(quad, parentAlpha, texture, smoothing, &matrix, blendMode);
}

void QuadBatch::queueBatch(const QuadBatch& source, double parentAlpha, const runtime::geom::Matrix& matrix,
                           render::BlendMode blendMode) {
    addQuadBatch(source, parentAlpha, &matrix, blendMode);
}

// Matrix and alpha went into the vertices when the quads were queued, so the identity and 1 are
// used here; anything else would apply twice.
void QuadBatch::drawQueued(render::RenderState& state) {
    renderCustom(state, runtime::geom::Matrix(), 1, blendMode());
}

void QuadBatch::adopt(const texture::Texture* texture, render::TextureSmoothing smoothing,
                      render::BlendMode blendMode) {
    if (texture) {
        const texture::ConcreteTexture& root = texture->root();
        // The argument is a raw pointer, so shared ownership is taken from the root: the page
        // lives at least as long as the batch refers to it.
        _texture = std::static_pointer_cast<const texture::ConcreteTexture>(root.self());
        _repeat = root.repeat();
    } else {
        _texture.reset();
        _repeat = false;
    }
    _smoothing = smoothing;
    setBlendMode(blendMode);
}

// Called before anything is altered, so a full batch throws and stays as it was.
void QuadBatch::checkRoom(int32_t numQuads) const {
    if (_numQuads + numQuads > kMaxQuads) {
        throw runtime::error::RangeError("a quad batch holds at most 16383 quads");
    }
}

// A null texture, missing smoothing, null matrix or Auto blend mode falls back to the quad's own.
// Only room and texture page are enforced: smoothing and blend mode of later quads are ignored in
// favour of the first quad's, so callers that care ask isStateChange() beforehand.
void QuadBatch::addQuad(const Quad& quad, double parentAlpha, const texture::Texture* texture,
                        std::optional<render::TextureSmoothing> smoothing, const runtime::geom::Matrix* matrix,
                        render::BlendMode blendMode) {
    if (!quad.hasVisibleArea()) {
        return;
    }
    if (!texture) {
        texture = quad.quadTexture();
    }
    render::TextureSmoothing s = smoothing ? *smoothing : quad.quadSmoothing();
    if (blendMode == render::BlendMode::Auto) {
        blendMode = quad.blendMode();
    }
    checkRoom(1);
    if (_numQuads == 0) {
        adopt(texture, s, blendMode);
    } else if (rootOf(texture) != _texture.get()) {
        throw runtime::error::ArgumentError("a quad batch draws from one texture page");
    }
    double alpha = parentAlpha * quad.alpha();
    appendQuadVertices(quad, alpha, matrix ? *matrix : quad.transformationMatrix());
    // Once set, this lasts until reset(), as one tinted quad decides for the whole draw call.
    _tinted = _tinted || alpha != 1 || quad.tinted();
}

void QuadBatch::addQuadBatch(const QuadBatch& batch, double parentAlpha, const runtime::geom::Matrix* matrix,
                             render::BlendMode blendMode) {
    // This comes before the self check, so adding an empty batch to itself does nothing instead of
    // throwing.
    if (!batch.hasVisibleArea() || batch._numQuads == 0) {
        return;
    }
    if (&batch == this) {
        throw runtime::error::ArgumentError("a quad batch cannot be added to itself");
    }
    if (blendMode == render::BlendMode::Auto) {
        blendMode = batch.blendMode();
    }
    checkRoom(batch._numQuads);
    if (_numQuads == 0) {
        adopt(batch._texture.get(), batch._smoothing, blendMode);
    } else if (batch._texture != _texture) {
        throw runtime::error::ArgumentError("a quad batch draws from one texture page");
    }
    double alpha = parentAlpha * batch.alpha();
    appendBatchVertices(batch, alpha, matrix ? *matrix : batch.transformationMatrix());
    _tinted = _tinted || alpha != 1 || batch.tinted();
}

// Appends four vertices with premultiplied colours. For 0xFF8000 at a total alpha of 0.5 the
// stored bytes are r 128, g 64, b 0, a 128.
void QuadBatch::appendQuadVertices(const Quad& quad, double alpha, const runtime::geom::Matrix& m) {
    size_t base = _vertices.size();
    _vertices.resize(base + 4);
    const auto& source = quad.vertices();
    // Corners that agree in colour and alpha, the usual case, need the multiplication only once.
    const bool sameColor = source[0].color == source[1].color && source[0].color == source[2].color &&
                           source[0].color == source[3].color && source[0].alpha == source[1].alpha &&
                           source[0].alpha == source[2].alpha && source[0].alpha == source[3].alpha;
    QuadVertex shared;
    if (sameColor) {
        double a = clamp01(source[0].alpha * alpha);
        uint32_t c = source[0].color;
        shared.r = channel((c >> 16) & 0xFF, a);
        shared.g = channel((c >> 8) & 0xFF, a);
        shared.b = channel(c & 0xFF, a);
        shared.a = channel(255, a);
    }
    for (size_t i = 0; i < 4; ++i) {
        const Quad::Vertex& v = source[i];
        QuadVertex& out = _vertices[base + i];
        // Positions are computed in double and narrowed to float only when stored.
        out.x = static_cast<float>(m.a * v.x + m.c * v.y + m.tx);
        out.y = static_cast<float>(m.b * v.x + m.d * v.y + m.ty);
        if (sameColor) {
            out.r = shared.r;
            out.g = shared.g;
            out.b = shared.b;
            out.a = shared.a;
        } else {
            double a = clamp01(v.alpha * alpha);
            out.r = channel((v.color >> 16) & 0xFF, a);
            out.g = channel((v.color >> 8) & 0xFF, a);
            out.b = channel(v.color & 0xFF, a);
            out.a = channel(255, a);
        }
        out.u = v.u;
        out.v = v.v;
    }
    ++_numQuads;
    _vertexDataChanged = true;
}

// The source colours are premultiplied already, so all four channels, alpha included, are scaled
// by the same factor: r 128, a 128 at 0.5 become 64 and 64.
void QuadBatch::appendBatchVertices(const QuadBatch& batch, double alpha, const runtime::geom::Matrix& m) {
    size_t base = _vertices.size();
    size_t count = static_cast<size_t>(batch._numQuads) * 4;
    _vertices.resize(base + count);
    // At an alpha of exactly 1 the bytes are copied. An alpha above 1 is clamped to 1 and leaves
    // them unchanged as well.
    const bool scaleColors = alpha != 1;
    const double a = clamp01(alpha);
    for (size_t i = 0; i < count; ++i) {
        const QuadVertex& v = batch._vertices[i];
        QuadVertex& out = _vertices[base + i];
        out.x = static_cast<float>(m.a * v.x + m.c * v.y + m.tx);
        out.y = static_cast<float>(m.b * v.x + m.d * v.y + m.ty);
        if (scaleColors) {
            out.r = channel(v.r, a);
            out.g = channel(v.g, a);
            out.b = channel(v.b, a);
            out.a = channel(v.a, a);
        } else {
            out.r = v.r;
            out.g = v.g;
            out.b = v.b;
            out.a = v.a;
        }
        out.u = v.u;
        out.v = v.v;
    }
    _numQuads += batch._numQuads;
    _vertexDataChanged = true;
}

runtime::geom::Point QuadBatch::vertexPosition(int32_t vertex) const {
    if (vertex < 0 || vertex >= _numQuads * 4) {
        throw runtime::error::RangeError("invalid vertex index: " + std::to_string(vertex));
    }
    const QuadVertex& v = _vertices[static_cast<size_t>(vertex)];
    return runtime::geom::Point(v.x, v.y);
}

uint32_t QuadBatch::vertexColor(int32_t vertex) const {
    if (vertex < 0 || vertex >= _numQuads * 4) {
        throw runtime::error::RangeError("invalid vertex index: " + std::to_string(vertex));
    }
    const QuadVertex& v = _vertices[static_cast<size_t>(vertex)];
    // At alpha 0 the premultiplied channels are 0 too, so the original colour is lost and black is
    // returned.
    if (v.a == 0) {
        return 0;
    }
    // Undoes the premultiplication with rounding: a channel of 64 at alpha 128 gives (16320 + 64)
    // / 128 = 128. Byte rounding means that the result can differ slightly from the colour put in.
    auto straight = [&](uint8_t c) { return static_cast<uint32_t>(std::min(255u, (c * 255u + v.a / 2u) / v.a)); };
    return (straight(v.r) << 16) | (straight(v.g) << 8) | straight(v.b);
}

double QuadBatch::vertexAlpha(int32_t vertex) const {
    if (vertex < 0 || vertex >= _numQuads * 4) {
        throw runtime::error::RangeError("invalid vertex index: " + std::to_string(vertex));
    }
    // The alpha has passed through a byte: 0.5 is stored as 128 and reads back as about 0.502.
    return _vertices[static_cast<size_t>(vertex)].a / 255.0;
}

runtime::geom::Rectangle QuadBatch::getBounds(const DisplayObject* targetSpace) const {
    if (_numQuads == 0) {
        return DisplayObject::getBounds(targetSpace);
    }
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    // Vertices are already in the batch's own space, so only the batch's transformation to the
    // target is applied.
    for (size_t i = 0; i < static_cast<size_t>(_numQuads) * 4; ++i) {
        const QuadVertex& v = _vertices[i];
        double px = m.transformX(v.x, v.y);
        double py = m.transformY(v.x, v.y);
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    return runtime::geom::Rectangle(minX, minY, maxX - minX, maxY - minY);
}

void QuadBatch::render(render::RenderState& state, double parentAlpha) {
    if (_numQuads == 0) {
        return;
    }
    // A batchable batch is copied into the render state's queue and can merge with its neighbours.
    // Otherwise it is drawn from its own buffer, after the queue is finished so that the drawing
    // order holds.
    if (_batchable) {
        state.batchQuadBatch(*this, parentAlpha);
        return;
    }
    state.finishQuadBatch();
    renderCustom(state, state.modelviewMatrix(), parentAlpha * alpha(), state.blendMode());
}

void QuadBatch::renderQuads(render::RenderState& state, double parentAlpha, int32_t firstQuad, int32_t numQuads) {
    // The range is cut to what exists: quads 8 to 12 of a batch of 10 become 8 and 9, and a start
    // past the end draws nothing. A negative start moves to 0 without shortening the count.
    firstQuad = std::max(firstQuad, 0);
    numQuads = std::min(numQuads, _numQuads - firstQuad);
    if (numQuads <= 0) {
        return;
    }
    state.finishQuadBatch();
    drawRange(state, state.modelviewMatrix(), parentAlpha * alpha(), state.blendMode(), firstQuad, numQuads);
}

void QuadBatch::renderCustom(render::RenderState& state, const runtime::geom::Matrix& modelview, double alpha,
                             render::BlendMode blendMode) {
    drawRange(state, modelview, alpha, blendMode, 0, _numQuads);
}

void QuadBatch::drawRange(render::RenderState& state, const runtime::geom::Matrix& modelview, double alpha,
                          render::BlendMode blendMode, int32_t firstQuad, int32_t numQuads) {
    if (_numQuads == 0) {
        return;
    }
    render::Renderer& renderer = state.renderer();
    if (!renderer.hasContext()) {
        return;
    }
    // A new buffer is empty, so the vertices must be sent even if they have not changed since the
    // last upload.
    if (!_vertexBuffer.isValidIn(renderer)) {
        renderer.createBuffer(_vertexBuffer, render::GpuHandle::Kind::VertexBuffer);
        _vertexDataChanged = true;
    }
    // The whole array is uploaded even for a partial range, so drawing other ranges later needs no
    // further upload.
    if (_vertexDataChanged) {
        renderer.uploadBuffer(_vertexBuffer, _vertices.data(),
                              static_cast<size_t>(_numQuads) * 4 * sizeof(render::QuadVertex));
        _vertexDataChanged = false;
    }
    state.drawQuads(_vertexBuffer, numQuads, _texture.get(), _smoothing, tinted(), modelview, alpha,
                    blendMode == render::BlendMode::Auto ? state.blendMode() : blendMode, firstQuad);
}

void QuadBatch::compileInto(std::vector<std::shared_ptr<QuadBatch>>& batches, const runtime::geom::Matrix& matrix,
                            double parentAlpha, render::BlendMode blendMode) const {
    appendQuadBatch(batches, *this, parentAlpha, matrix, blendMode);
}

void QuadBatch::dispose() {
    _vertexBuffer.release();
    reset();
    // reset() only clears the array, which keeps its capacity; swapping with an empty one gives
    // the memory back.
    std::vector<render::QuadVertex>().swap(_vertices);
    DisplayObject::dispose();
}

void QuadBatch::appendQuad(std::vector<std::shared_ptr<QuadBatch>>& batches, const Quad& quad, double parentAlpha,
                           const texture::Texture* texture, render::TextureSmoothing smoothing,
                           const runtime::geom::Matrix& matrix, render::BlendMode blendMode) {
    // Tested before a batch is opened, or a hidden quad could leave an empty batch in the list.
    if (!quad.hasVisibleArea()) {
        return;
    }
    if (!texture) {
        texture = quad.quadTexture();
    }
    if (blendMode == render::BlendMode::Auto) {
        blendMode = quad.blendMode();
    }
    // Only the last batch is considered. Putting the quad into an earlier one with matching state
    // would draw it beneath everything added in between.
    if (batches.empty() || batches.back()->isStateChange(texture, smoothing, blendMode, 1)) {
        batches.push_back(std::make_shared<QuadBatch>());
    }
    batches.back()->addQuad(quad, parentAlpha, texture, smoothing, &matrix, blendMode);
}

void QuadBatch::appendQuadBatch(std::vector<std::shared_ptr<QuadBatch>>& batches, const QuadBatch& batch,
                                double parentAlpha, const runtime::geom::Matrix& matrix,
                                render::BlendMode blendMode) {
    if (!batch.hasVisibleArea() || batch._numQuads == 0) {
        return;
    }
    if (blendMode == render::BlendMode::Auto) {
        blendMode = batch.blendMode();
    }
    // The source is kept whole: with 16000 quads in the last batch, another 500 would exceed
    // 16383, so all 500 go to a new one.
    if (batches.empty() || batches.back()->isStateChange(batch._texture.get(), batch._smoothing, blendMode,
                                                         batch._numQuads)) {
        batches.push_back(std::make_shared<QuadBatch>());
    }
    batches.back()->addQuadBatch(batch, parentAlpha, &matrix, blendMode);
}

// Children start from their own matrix and an alpha of 1, so the batches are in the container's
// space and leave out its own matrix, alpha and blend mode. A visible child that cannot be made of
// quads throws, and no list is returned; a child without a visible area is skipped before it can.
std::vector<std::shared_ptr<QuadBatch>> QuadBatch::compile(const DisplayObjectContainer& container) {
    std::vector<std::shared_ptr<QuadBatch>> batches;
    for (const auto& child : container.children()) {
        if (child->hasVisibleArea()) {
            child->compileInto(batches, child->transformationMatrix(), 1, child->blendMode());
        }
    }
    return batches;
}

}  // namespace engine::displaylist
