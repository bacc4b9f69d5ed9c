/*
 * Draws a polygonal panel: a gradient with stripes over it, and a glowing edge along each side of
 * the outline. The constructor builds two fills with identical outlines and a flattened layer of
 * edge images. For drawing, the fills are merged into one vertex format by copyBackgroundBatched
 * and uploaded by updateCachedContents, then drawn in a single call, after which the frame layer
 * goes on top. The GPU buffers are made at the first drawing and again whenever they are not valid
 * in the current renderer. The two copy methods also give the same geometry to callers that merge
 * panels into larger batches.
 */
#include "tavimore/display/components/GlowPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/MissingContextError.h"
#include "engine/render/ProgramSource.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/render/VertexLayout.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/SubTexture.h"
#include "engine/ui/SliceImage.h"
#include "orvik/geom/GeomUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(GlowPanel, "com.veltrane.display.components::GlowPanel", engine::displaylist::Sprite)

using engine::render::BlendMode;
using runtime::geom::Matrix;

namespace {

// Each pixel of a panel is written once: the fragment holds the stripes
// over the gradient (premultiplied "over"), which the normal blend then lays
// over the page, the same as drawing the two layers in turn but for one
// rounding to the framebuffer's bytes instead of two. A software renderer
// pays for every blended pixel, and the HUD's windows cover much of the screen.
// The textures keep premultiplied colours, the vertices the layers' alphas.
const engine::render::ProgramSource& programSource() {
    // Built once, at first use. The attribute names must stay the same as those in
    // backgroundLayout, which describes the vertices fed to this program.
    static const engine::render::ProgramSource source =
        engine::render::ProgramSource::twoLayers("aTexCoords", "aStripesCoords");
    return source;
}

// Returns its argument, so it can guard a pointer inside the initialiser list and a null stops
// construction before the pointer is used.
template <class T>
const T& checked(const T& value, const char* what) {
    if (!value) {
        throw runtime::error::ArgumentError(std::string(what) + " must not be null");
    }
    return value;
}

// Positions over the mesh's bounds (0 … 1 across, from its top left corner)
// into the region's coordinates of the atlas page.
Matrix texCoordMatrix(const engine::texture::Texture& region, double left, double top, double meshWidth,
                      double meshHeight) {
    // A mesh without width or height gets scale 0 instead of a division by zero, so its points all
    // fall on the region's edge on that axis.
    double sx = meshWidth > 0 ? 1 / meshWidth : 0;
    double sy = meshHeight > 0 ? 1 / meshHeight : 0;
    // For a 200 × 100 mesh starting at (5, 5), the point (105, 55) becomes (0.525 − 0.025, 0.55 −
    // 0.05) = (0.5, 0.5), the region's middle. The second matrix then carries this into the atlas
    // page.
    Matrix over(sx, 0, 0, sy, -left * sx, -top * sy);
    return over.then(region.transformationMatrixToRoot());
}

}  // namespace

GlowPanel::GlowPanel(EdgeTexture frameTexture, const runtime::geom::Point& frameAnchorPoint,
                     engine::texture::TexturePtr gradientTexture, engine::texture::TexturePtr stripesTexture,
                     orvik::geom::Polygon2DPtr polygon, uint32_t color, bool flipBorder, bool renderContents,
                     double gradientAlpha, double stripesAlpha)
    : _frameTexture(std::move(frameTexture)),
      _anchorX(frameAnchorPoint.x),
      _anchorY(frameAnchorPoint.y),
      _gradientTexture(checked(gradientTexture, "gradientTexture")),
      _stripesTexture(checked(stripesTexture, "stripesTexture")),
      _polygon(checked(polygon, "polygon")),
      _color(color & 0xFFFFFF),
      _flipBorder(flipBorder),
      _renderContents(renderContents) {
    // The texture has been moved into the member by now, so the check reads the member and not the
    // parameter.
    checked(_frameTexture.texture, "frameTexture");
    orvik::geom::Rectangle2D bounds;
    _polygon->getBounds(bounds);
    // The contents are shifted by half the anchor, which leaves the other half on the far side. An
    // outline 100 wide from x = 0 with an anchor of 10 lies between 5 and 105 in a declared width
    // of 110.
    _declaredWidth = bounds.width + _anchorX;
    _declaredHeight = bounds.height + _anchorY;
    _backgroundLayer = std::make_shared<engine::displaylist::Sprite>();
    _frameLayer = std::make_shared<engine::displaylist::Sprite>();
    addChild(_backgroundLayer);
    addChild(_frameLayer);
    createBackground(gradientAlpha, stripesAlpha);
    createFrame();
    // Must follow createFrame, so that the flattened batches contain the edges; copyFrameBatched
    // reads those batches.
    _frameLayer->flatten();
}

GlowPanel::~GlowPanel() = default;

void GlowPanel::createBackground(double gradientAlpha, double stripesAlpha) {
    _gradientFill = std::make_shared<BatchableFill>();
    _stripesFill = std::make_shared<BatchableFill>();
    const double shiftX = _anchorX / 2;
    const double shiftY = _anchorY / 2;
    // Both fills receive the same points in the same order. copyBackgroundBatched relies on this,
    // since it pairs their vertices by position and takes the triangles from the gradient alone.
    // White vertices leave the textures' colours unchanged.
    for (int32_t i = 0; i < _polygon->pointCount(); ++i) {
        const orvik::geom::Point2D& p = *_polygon->getPoint2D(i);
        _gradientFill->addVertex(p.x + shiftX, p.y + shiftY, 0xFFFFFF, gradientAlpha);
        _stripesFill->addVertex(p.x + shiftX, p.y + shiftY, 0xFFFFFF, stripesAlpha);
    }
    orvik::geom::Rectangle2D bounds;
    _polygon->getBounds(bounds);
    const double meshWidth = bounds.width;
    const double meshHeight = bounds.height;

    // The gradient inset by one texel, so that its edges never blend with the page around it.
    const double gradientTexel = 1 / _gradientTexture->scale();
    auto gradient = std::make_shared<engine::texture::SubTexture>(
        _gradientTexture, runtime::geom::Rectangle(gradientTexel, gradientTexel,
                                                   _gradientTexture->width() - 2 * gradientTexel,
                                                   _gradientTexture->height() - 2 * gradientTexel));
    _gradientFill->setTexture(gradient);
    _gradientFill->setUvMatrix(texCoordMatrix(*gradient, shiftX, shiftY, meshWidth, meshHeight));

    // One texel column, one texel per point of height from the top.
    const double stripesTexel = 1 / _stripesTexture->scale();
    // Needed just for its matrix; the fill itself keeps the whole stripes texture. The column has
    // the mesh's height, so the stripes keep their spacing on taller panels instead of stretching,
    // and the fallback of 1 avoids an empty region.
    engine::texture::SubTexture column(_stripesTexture, runtime::geom::Rectangle(stripesTexel, 0, stripesTexel,
                                                                                 meshHeight > 0 ? meshHeight : 1));
    _stripesFill->setTexture(_stripesTexture);
    _stripesFill->setUvMatrix(texCoordMatrix(column, shiftX, shiftY, meshWidth, meshHeight));

    // render does not draw this layer as such. It keeps the fills in the panel's tree, from which
    // their matrices relative to the panel are taken.
    _backgroundLayer->addChild(_gradientFill);
    _backgroundLayer->addChild(_stripesFill);
}

void GlowPanel::createFrame() {
    const int32_t n = _polygon->pointCount();
    // An outline without points has no first point to read, so it gets no edges.
    if (n == 0) {
        return;
    }
    const double shiftX = _anchorX / 2;
    const double shiftY = _anchorY / 2;
    const orvik::geom::Point2D& first = *_polygon->getPoint2D(0);
    double lastX = first.x + shiftX;
    double lastY = first.y + shiftY;
    for (int32_t i = 1; i < n; ++i) {
        const orvik::geom::Point2D& p = *_polygon->getPoint2D(i);
        double x = p.x + shiftX;
        double y = p.y + shiftY;
        // Swapping start and end turns the edge image half round, which puts its outer side on the
        // inside of the outline. For points A, B, C the edges are then B to A, C to B and A to C.
        if (_flipBorder) {
            createEdge(x, y, lastX, lastY);
        } else {
            createEdge(lastX, lastY, x, y);
        }
        lastX = x;
        lastY = y;
    }
    // The loop joins neighbours only; this edge closes the outline from the last point to the
    // first.
    if (_flipBorder) {
        createEdge(first.x + shiftX, first.y + shiftY, lastX, lastY);
    } else {
        createEdge(lastX, lastY, first.x + shiftX, first.y + shiftY);
    }
}

void GlowPanel::createEdge(double startX, double startY, double endX, double endY) {
    auto edge = std::make_shared<engine::ui::ThreeSliceImage>(_frameTexture.texture, _frameTexture.firstRegion,
                                                              _frameTexture.secondRegion);
    edge->setPivotX(_anchorX);
    edge->setPivotY(_anchorY);
    // The edge extends past both corners by the anchor. From (0, 0) to (100, 0) with an anchor of
    // 10 it is 120 long and, as its pivot sits on the start, covers −10 to 110.
    edge->setWidth(orvik::geom::GeomUtil::distanceBetweenPoints(startX, startY, endX, endY) + 2 * _anchorX);
    edge->setPosition(startX, startY);
    edge->setRotation(orvik::geom::GeomUtil::angleBetweenPoints(startX, startY, endX, endY) - std::numbers::pi / 2);
    edge->setBlendMode(BlendMode::Add);
    edge->setColor(_color);
    _frameLayer->addChild(edge);
    // The edge is owned by the frame layer as well as by this list; the move comes last because
    // the lines above still use the pointer.
    _edges.push_back(std::move(edge));
}

runtime::geom::Rectangle GlowPanel::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    // Uses the size fixed at construction, so the overhanging ends of the edges do not enlarge the
    // bounds.
    FixedSizeSprite::fixedSizeBounds(*this, _declaredWidth, _declaredHeight, targetSpace, result);
    return result;
}

engine::displaylist::DisplayObject* GlowPanel::hitTest(const runtime::geom::Point& localPoint, bool forTouch) {
    // Hidden or untouchable panels are passed over for touches, but a query with forTouch false
    // still finds them.
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    // The outline decides, not the bounding box, and the answer is the panel itself, never one of
    // its layers or edges.
    return _polygon->contains(localPoint.x, localPoint.y) ? this : nullptr;
}

void GlowPanel::updateCachedContents(engine::render::Renderer& renderer) {
    std::vector<float> vertices;
    std::vector<uint16_t> indices;
    const Matrix m = _stripesFill->getTransformationMatrix(this);
    // Both start positions are 0 and the vectors are empty, so the buffers hold this panel alone
    // and the indices count from its first vertex.
    copyBackgroundBatched(0, vertices, 0, indices, &m);
    renderer.createBuffer(_vertexBuffer, engine::render::GpuHandle::Kind::VertexBuffer);
    renderer.createBuffer(_indexBuffer, engine::render::GpuHandle::Kind::IndexBuffer);
    renderer.uploadBuffer(_vertexBuffer, vertices.data(), vertices.size() * sizeof(float));
    renderer.uploadBuffer(_indexBuffer, indices.data(), indices.size() * sizeof(uint16_t));
    // Kept for the draw call, since the index vector is gone after this method.
    _indexCount = static_cast<int32_t>(indices.size());
}

void GlowPanel::render(engine::render::RenderState& state, double parentAlpha) {
    // Nothing is drawn, neither background nor frame, yet the geometry has been built, so bounds,
    // hit tests and the copy methods still work.
    if (!_renderContents) {
        return;
    }
    engine::render::Renderer& renderer = state.renderer();
    // Without a context the background is skipped, as renderBackground would throw; the frame
    // layer is still rendered.
    if (renderer.hasContext()) {
        if (!_vertexBuffer.isValidIn(renderer) || !_indexBuffer.isValidIn(renderer)) {
            updateCachedContents(renderer);
        }
        renderBackground(state, *_gradientTexture, _vertexBuffer, _indexBuffer, _indexCount);
    }
    const BlendMode before = state.blendMode();
    // The layer is rendered directly and not by its parent, so its blend mode and matrix have to
    // be applied here and restored afterwards.
    state.setBlendMode(_frameLayer->blendMode());
    state.pushMatrix();
    state.prependMatrix(_frameLayer->transformationMatrix());
    _frameLayer->render(state, parentAlpha * alpha());
    state.popMatrix();
    state.setBlendMode(before);
}

void GlowPanel::renderBackground(engine::render::RenderState& state, const engine::texture::Texture& texture,
                                 const engine::render::GpuHandle& vertexBuffer,
                                 const engine::render::GpuHandle& indexBuffer, int32_t indexCount) {
    const BlendMode before = state.blendMode();
    // Quads collected so far must be drawn first, or they would come out above this background
    // although they were submitted earlier.
    state.finishQuadBatch();
    engine::render::Renderer& renderer = state.renderer();
    if (!renderer.hasContext()) {
        throw engine::render::MissingContextError();
    }
    state.pushMatrix();
    engine::render::DrawCall call;
    call.program = state.program(PROGRAM_NAME, programSource());
    call.vertexBuffer = &vertexBuffer;
    call.layout = &backgroundLayout();
    call.indexBuffer = &indexBuffer;
    call.indexCount = indexCount;
    // The call carries one texture for both layers, so the gradient and the stripes must lie on
    // the same root texture; the stripes' coordinates are read from this page too.
    call.texture = &texture.root().gpuHandle(renderer);
    call.smoothing = engine::render::TextureSmoothing::Bilinear;
    call.repeat = false;
    call.blendMode = BlendMode::Normal;
    call.blend = engine::render::blendFactors(BlendMode::Normal, true);
    call.mvp = state.mvpMatrix();
    call.modelview = state.modelviewMatrix();
    call.label = "glow panel background";
    state.draw(call);
    state.setBlendMode(before);
    state.popMatrix();
}

const engine::render::VertexLayout& GlowPanel::backgroundLayout() noexcept {
    static const engine::render::VertexLayout layout =
        engine::render::VertexLayout::twoLayers("aTexCoords", "aStripesCoords");
    // Eight floats of four bytes each: position, the two alphas, then a coordinate pair for the
    // gradient and one for the stripes. Changing the vertex format means changing this, the
    // program and the copy loop together.
    static_assert(kBackgroundFloatsPerVertex * sizeof(float) == 32);
    return layout;
}

void GlowPanel::copyBackgroundBatched(size_t startVertexIndex, std::vector<float>& outputVertices,
                                      size_t startIndexIndex, std::vector<uint16_t>& outputIndices,
                                      const Matrix* matrix) const {
    // Both fills are the same outline, so they share their points and their
    // triangles; only the alphas and the texture coordinates differ.
    constexpr size_t inFill = BatchableFill::kFloatsPerVertex;
    constexpr size_t out = kBackgroundFloatsPerVertex;
    const std::vector<float>& gradient = _gradientFill->vertexData();
    const std::vector<float>& stripes = _stripesFill->vertexData();
    const std::vector<uint16_t>& indices = _gradientFill->indexData();
    const size_t count = gradient.size() / inFill;
    // Checked before the loop, which reads both arrays up to the gradient's count. The checks also
    // come before the outputs are resized, so an error here leaves them as they were.
    if (stripes.size() != gradient.size()) {
        throw runtime::error::Error("the glow panel's layers do not share their outline");
    }
    // startVertexIndex counts floats, not vertices, and must be a multiple of 8. A start of 32
    // means four vertices lie ahead, so a local index 2 is written as 6.
    const size_t offset = startVertexIndex / out;
    // The highest index must fit 16 bits: an offset of 65530 leaves room for 6 more vertices, the
    // last being 65535, and a seventh throws.
    if (count > 0 && offset + count > 65536) {
        throw runtime::error::RangeError("merged meshes hold at most 65536 vertices");
    }
    Matrix m;
    if (matrix) {
        m = _gradientFill->getTransformationMatrix(this).then(*matrix);
    }
    // Grows the output when needed but never shrinks it, so data already behind the written range
    // survives.
    outputVertices.resize(std::max(outputVertices.size(), startVertexIndex + count * out));
    for (size_t k = 0; k < count; ++k) {
        const float* g = gradient.data() + k * inFill;
        const float* s = stripes.data() + k * inFill;
        float* v = outputVertices.data() + startVertexIndex + k * out;
        // Without a matrix the fill's own coordinates are copied as they are.
        if (matrix) {
            v[0] = static_cast<float>(m.transformX(g[0], g[1]));
            v[1] = static_cast<float>(m.transformY(g[0], g[1]));
        } else {
            v[0] = g[0];
            v[1] = g[1];
        }
        // Both alphas come first, then the gradient's coordinates and the stripes'; the order has
        // to match backgroundLayout.
        v[2] = g[6];
        v[3] = s[6];
        v[4] = g[7];
        v[5] = g[8];
        v[6] = s[7];
        v[7] = s[8];
    }
    outputIndices.resize(std::max(outputIndices.size(), startIndexIndex + indices.size()));
    for (size_t i = 0; i < indices.size(); ++i) {
        outputIndices[startIndexIndex + i] = static_cast<uint16_t>(indices[i] + offset);
    }
}

void GlowPanel::copyFrameBatched(engine::displaylist::QuadBatch& outputBatch, const Matrix* matrix) const {
    Matrix m;
    if (matrix) {
        // From the frame layer's space to the panel's, then on by the caller's matrix. With a null
        // matrix neither step is applied.
        m = _frameLayer->getTransformationMatrix(this).then(*matrix);
    }
    for (const auto& batch : _frameLayer->flattenedBatches()) {
        outputBatch.addQuadBatch(*batch, 1, matrix ? &m : nullptr);
    }
}

void GlowPanel::dispose() {
    // The buffers belong to the panel and are no part of the display tree, so Sprite::dispose
    // cannot release them.
    _vertexBuffer.release();
    _indexBuffer.release();
    _gradientFill->dispose();
    _stripesFill->dispose();
    Sprite::dispose();
}

}  // namespace tavimore::display::components
