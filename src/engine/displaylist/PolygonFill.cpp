/*
 * Turns a list of coloured points into a triangle mesh and draws it with buffers of its own. Edits
 * touch only the point list or the matrix and mark the mesh stale; validate() rebuilds it when the
 * mesh is next read or drawn. Two flags carry the state onward: _meshValid says that the arrays
 * match the points, _uploaded that the buffers match the arrays. Bounds and hit tests work from
 * the points directly and need no mesh.
 */
#include "engine/displaylist/PolygonFill.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/displaylist/Triangulator.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/texture/ConcreteTexture.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace engine::displaylist {

ORVIK_DEFINE_CLASS(PolygonFill, "engine.displaylist::PolygonFill", DisplayObject)

PolygonFill::PolygonFill() = default;

PolygonFill::~PolygonFill() = default;

void PolygonFill::addVertex(double x, double y, uint32_t color, double alpha) {
    // Indices are 16 bits wide: with 65535 points the highest index is 65534.
    if (_points.size() >= 65535) {
        throw runtime::error::RangeError("a polygon fill holds at most 65535 points");
    }
    // The comparisons are arranged so that a NaN alpha fails both and becomes 0.
    _points.push_back(Point{x, y, color & 0xFFFFFF, alpha > 1 ? 1 : (alpha > 0 ? alpha : 0)});
    _meshValid = false;
}

void PolygonFill::clear() {
    _points.clear();
    _meshValid = false;
}

runtime::geom::Point PolygonFill::vertexPosition(int32_t index) const {
    if (index < 0 || index >= numVertices()) {
        throw runtime::error::RangeError("invalid vertex index: " + std::to_string(index));
    }
    const Point& p = _points[static_cast<size_t>(index)];
    return runtime::geom::Point(p.x, p.y);
}

// The mesh stays valid here, because its u, v come from the matrix and the points alone.
void PolygonFill::setTexture(texture::TexturePtr texture) {
    _texture = std::move(texture);
}

void PolygonFill::setUvMatrix(const runtime::geom::Matrix& m) {
    _uvMatrix = m;
    _meshValid = false;
}

// Points keep their order, so the floats of point 3 start at 27 and the triangle indices fit both
// lists. A colour of 0xFF8000 becomes 1, 0.502, 0. The valid flag is set last: if triangulation
// throws, the next call builds again.
void PolygonFill::validate() const {
    if (_meshValid) {
        return;
    }
    _vertexData.clear();
    _indexData.clear();
    std::vector<double> xy;
    xy.reserve(_points.size() * 2);
    for (const Point& p : _points) {
        xy.push_back(p.x);
        xy.push_back(p.y);
        _vertexData.insert(_vertexData.end(),
                           {static_cast<float>(p.x), static_cast<float>(p.y), 0.0f,
                            static_cast<float>(((p.color >> 16) & 0xFF) / 255.0),
                            static_cast<float>(((p.color >> 8) & 0xFF) / 255.0),
                            static_cast<float>((p.color & 0xFF) / 255.0), static_cast<float>(p.alpha),
                            static_cast<float>(_uvMatrix.transformX(p.x, p.y)),
                            static_cast<float>(_uvMatrix.transformY(p.x, p.y))});
    }
    Triangulator::triangulate(xy, _indexData);
    _meshValid = true;
    // A rebuilt mesh has to be sent again. This flag is not mutable, unlike the mesh members,
    // hence the cast.
    const_cast<PolygonFill*>(this)->_uploaded = false;
}

const std::vector<float>& PolygonFill::vertexData() const {
    validate();
    return _vertexData;
}

const std::vector<uint16_t>& PolygonFill::indexData() const {
    validate();
    return _indexData;
}

runtime::geom::Rectangle PolygonFill::getBounds(const DisplayObject* targetSpace) const {
    if (_points.empty()) {
        return DisplayObject::getBounds(targetSpace);
    }
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    // The box starts inside out, so the first point replaces all four limits.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Point& p : _points) {
        double x = m.transformX(p.x, p.y);
        double y = m.transformY(p.x, p.y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return runtime::geom::Rectangle(minX, minY, maxX - minX, maxY - minY);
}

DisplayObject* PolygonFill::hitTest(const runtime::geom::Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    bool in = false;
    // Each edge runs from point j to point i, starting with the closing edge from the last point
    // to the first. Without points j wraps around, but the loop body does not run.
    for (size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++) {
        const Point& a = _points[i];
        const Point& b = _points[j];
        // Counts edges crossed by a ray going right. The first test also keeps the divisor from
        // being zero. In a square from (0, 0) to (10, 10), the point (5, 5) passes the left edge
        // (5 < 0 fails) and crosses the right one (5 < 10), so one flip leaves it inside.
        if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in ? this : nullptr;
}

void PolygonFill::render(render::RenderState& state, double parentAlpha) {
    validate();
    if (_indexData.empty()) {
        return;
    }
    render::Renderer& renderer = state.renderer();
    // Quads queued earlier must be drawn before this direct call, or they would end up on top of
    // the fill.
    state.finishQuadBatch();
    if (!renderer.hasContext()) {
        return;
    }
    // The buffers are made as a pair even if only one is unusable, and new ones hold no data, so
    // both uploads must follow.
    if (!_vertexBuffer.isValidIn(renderer) || !_indexBuffer.isValidIn(renderer)) {
        renderer.createBuffer(_vertexBuffer, render::GpuHandle::Kind::VertexBuffer);
        renderer.createBuffer(_indexBuffer, render::GpuHandle::Kind::IndexBuffer);
        _uploaded = false;
    }
    if (!_uploaded) {
        renderer.uploadBuffer(_vertexBuffer, _vertexData.data(), _vertexData.size() * sizeof(float));
        renderer.uploadBuffer(_indexBuffer, _indexData.data(), _indexData.size() * sizeof(uint16_t));
        _uploaded = true;
    }
    render::DrawCall call;
    call.program = state.meshProgram(_texture != nullptr);
    call.vertexBuffer = &_vertexBuffer;
    call.layout = &render::VertexLayout::mesh();
    call.indexBuffer = &_indexBuffer;
    call.indexCount = static_cast<int32_t>(_indexData.size());
    if (_texture) {
        call.texture = &_texture->root().gpuHandle(renderer);
        call.smoothing = _smoothing;
        call.repeat = _texture->root().repeat();
    }
    call.blendMode = state.blendMode();
    call.blend = render::blendFactors(call.blendMode, true);
    call.mvp = state.mvpMatrix();
    float a = static_cast<float>(parentAlpha * alpha());
    call.alpha = {a, a, a, a};
    call.modelview = state.modelviewMatrix();
    call.label = "fill";
    state.draw(call);
}

void PolygonFill::compileInto(std::vector<std::shared_ptr<QuadBatch>>&, const runtime::geom::Matrix&, double,
                              render::BlendMode) const {
    throw runtime::error::ArgumentError("a polygon fill cannot be flattened");
}

// Points and mesh arrays stay; with the flag cleared, a later render uploads them again.
void PolygonFill::dispose() {
    _vertexBuffer.release();
    _indexBuffer.release();
    _uploaded = false;
    DisplayObject::dispose();
}

}  // namespace engine::displaylist
