/*
 * Holds four corners with position, colour and alpha, and answers bounds, hit tests and drawing
 * from them. Setters store cleaned values, with colours masked to 24 bits and alphas kept in 0 …
 * 1, so later steps can use them directly. Drawing hands the quad to a batch together with the
 * results of two virtual calls, which is how a subclass supplies a texture without overriding
 * render().
 */
#include "engine/displaylist/Quad.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/displaylist/QuadBatch.h"
#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace engine::displaylist {

ORVIK_DEFINE_CLASS(Quad, "engine.displaylist::Quad", DisplayObject)

using runtime::geom::Point;
using runtime::geom::Rectangle;

namespace {

double clampAlpha(double a) {
    // A NaN passes neither comparison and differs from itself, so it ends as 0.
    return a > 1 ? 1 : (a < 0 ? 0 : (a == a ? a : 0));
}

// Twice the signed area of the triangle a, b, p: the sign tells on which side of the line a-b the
// point lies, and 0 means on it.
double cross(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// A point is inside when it is not on different sides of the edges, whichever way the corners
// turn. For (0, 0), (32, 0), (0, 32) the point (8, 8) gives 256, 512, 256 and hits; (40, 8) gives
// 256, -512, 1280 and misses. Points on an edge count as hits.
bool inTriangle(const Quad::Vertex& a, const Quad::Vertex& b, const Quad::Vertex& c, double x, double y) {
    // Without this test, three equal corners would give zeros for every point and so be hit
    // everywhere.
    if (cross(a.x, a.y, b.x, b.y, c.x, c.y) == 0) {
        return false;
    }
    double d1 = cross(a.x, a.y, b.x, b.y, x, y);
    double d2 = cross(b.x, b.y, c.x, c.y, x, y);
    double d3 = cross(c.x, c.y, a.x, a.y, x, y);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

}  // namespace

Quad::Quad(double width, double height, uint32_t color) {
    // Coordinates not set here keep their default of 0.
    _vertices[1].x = width;
    _vertices[2].y = height;
    _vertices[3].x = width;
    _vertices[3].y = height;
    setColor(color);
}

Quad::Vertex& Quad::vertex(int32_t index) {
    if (index < 0 || index > 3) {
        throw runtime::error::RangeError("invalid vertex index: " + std::to_string(index));
    }
    return _vertices[static_cast<size_t>(index)];
}

void Quad::setColor(uint32_t color) noexcept {
    for (auto& v : _vertices) {
        v.color = color & 0xFFFFFF;
    }
}

uint32_t Quad::vertexColor(int32_t i) const {
    // The cast only reuses the range check of vertex(); nothing is written.
    return const_cast<Quad*>(this)->vertex(i).color;
}

void Quad::setVertexColor(int32_t i, uint32_t color) {
    vertex(i).color = color & 0xFFFFFF;
}

double Quad::vertexAlpha(int32_t i) const {
    return const_cast<Quad*>(this)->vertex(i).alpha;
}

void Quad::setVertexAlpha(int32_t i, double alpha) {
    vertex(i).alpha = clampAlpha(alpha);
}

Point Quad::vertexPosition(int32_t i) const {
    const Vertex& v = const_cast<Quad*>(this)->vertex(i);
    return Point(v.x, v.y);
}

void Quad::setVertexPosition(int32_t i, double x, double y) {
    Vertex& v = vertex(i);
    v.x = x;
    v.y = y;
}

bool Quad::tinted() const noexcept {
    for (const auto& v : _vertices) {
        if (v.color != 0xFFFFFF || v.alpha != 1) {
            return true;
        }
    }
    return false;
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Matrix m = getTransformationMatrix(targetSpace);
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    // The corners themselves are transformed, not a local box, so the result fits a rotated or
    // distorted quad tightly.
    for (const auto& v : _vertices) {
        double px = m.transformX(v.x, v.y);
        double py = m.transformY(v.x, v.y);
        minX = std::min(minX, px);
        maxX = std::max(maxX, px);
        minY = std::min(minY, py);
        maxY = std::max(maxY, py);
    }
    return Rectangle(minX, minY, maxX - minX, maxY - minY);
}

DisplayObject* Quad::hitTest(const Point& p, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    if (inTriangle(_vertices[0], _vertices[1], _vertices[2], p.x, p.y) ||
        inTriangle(_vertices[1], _vertices[3], _vertices[2], p.x, p.y)) {
        return this;
    }
    return nullptr;
}

void Quad::render(render::RenderState& state, double parentAlpha) {
    state.batchQuad(*this, parentAlpha, quadTexture(), quadSmoothing());
}

void Quad::compileInto(std::vector<std::shared_ptr<QuadBatch>>& batches, const runtime::geom::Matrix& matrix,
                       double parentAlpha, render::BlendMode blendMode) const {
    QuadBatch::appendQuad(batches, *this, parentAlpha, quadTexture(), quadSmoothing(), matrix, blendMode);
}

}  // namespace engine::displaylist
