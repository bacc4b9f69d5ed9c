/*
 * Keeps a growable list of shared vertices with a lazily computed bounding box, and answers hit,
 * overlap and containment queries on the closed outline. New vertices go through append, which
 * extends the box only while it is valid; otherwise the next reader recomputes it from the
 * vertices. The hit and rectangle tests use the box as a quick rejection before they walk the
 * edges. The hash and the spatial axis values come from the same box, so a stale one would affect
 * them too.
 */
#include "orvik/geom/Polygon2D.h"

#include <algorithm>
#include <limits>
#include <string>

#include "orvik/geom/shapes/PolyIterator.h"
#include "orvik/geom/shapes/crossings/EvenOdd.h"
#include "orvik/object/CloningContext.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace orvik::geom {

ORVIK_DEFINE_CLASS(Polygon2D, "orvik.geom::Polygon2D", runtime::Object,
                   .implements<shapes::Shape2D>()
                       .implements<object::Equalable>()
                       .implements<object::Hashable>()
                       .implements<object::Cloneable>()
                       .implements<collection::spatial::Spatial>())

Polygon2D::Polygon2D() : _points(std::make_shared<Storage>(MIN_LENGTH)) {}

// Checks against the vertex count, not the storage length, because slots past the count may be
// null. The reference points into the current storage, which a growing append can release; copy
// the pointer to keep it across additions.
const Point2DPtr& Polygon2D::getPoint2D(int32_t index) const {
    if (index < 0 || index >= _pointCount) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(_pointCount));
    }
    return (*_points)[static_cast<size_t>(index)];
}

void Polygon2D::add(double x, double y) {
    append(std::make_shared<Point2D>(x, y));
}

void Polygon2D::addPoint2D(const Point2DPtr& point, bool clone) {
    if (!point) throw runtime::error::ArgumentError("point must not be null");
    append(clone ? point->clone() : point);
}

void Polygon2D::append(Point2DPtr point) {
    if (_pointCount >= storageLength()) {
        // A new storage: iterators made before keep the old one.
        auto grown = std::make_shared<Storage>(std::max<size_t>(static_cast<size_t>(_pointCount) * 2, MIN_LENGTH));
        std::copy(_points->begin(), _points->begin() + _pointCount, grown->begin());
        _points = std::move(grown);
    }
    (*_points)[static_cast<size_t>(_pointCount++)] = std::move(point);
    // The count must already include the new vertex, since updateBounds takes a count of 1 to mean
    // the first one. An invalid box is left for validateBounds, which will cover this vertex.
    if (!_boundsInvalid) updateBounds(*(*_points)[static_cast<size_t>(_pointCount - 1)]);
}

void Polygon2D::reset() {
    std::fill(_points->begin(), _points->begin() + _pointCount, nullptr);
    _pointCount = 0;
    _boundsInvalid = true;
}

void Polygon2D::translate(double x, double y) {
    for (int32_t i = 0; i < _pointCount; ++i) (*_points)[static_cast<size_t>(i)]->offset(x, y);
    if (!_boundsInvalid) _bounds.offset(x, y);
}

void Polygon2D::validateBounds() const {
    if (_pointCount == 0) {
        _bounds.setEmpty();
    } else {
        double minX = std::numeric_limits<double>::max();
        double minY = minX;
        double maxX = -minX;
        double maxY = -minX;
        for (int32_t i = 0; i < _pointCount; ++i) {
            const Point2D& p = *(*_points)[static_cast<size_t>(i)];
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        _bounds.setTo(minX, minY, maxX - minX, maxY - minY);
    }
    _boundsInvalid = false;
}

void Polygon2D::updateBounds(const Point2D& p) {
    // A query on an empty polygon leaves a valid empty box. The first vertex replaces it, so that
    // its position is not merged in.
    if (_pointCount == 1) {
        _bounds.setTo(p.x, p.y, 0, 0);
        return;
    }
    if (p.x < _bounds.x) {
        // The size grows before the origin moves, because the difference needs the old origin.
        // With x 2, width 3 and a vertex at 0, the width becomes 5 and x 0, so the right edge
        // stays at 5.
        _bounds.width += _bounds.x - p.x;
        _bounds.x = p.x;
    } else {
        _bounds.width = std::max(_bounds.width, p.x - _bounds.x);
    }
    if (p.y < _bounds.y) {
        _bounds.height += _bounds.y - p.y;
        _bounds.y = p.y;
    } else {
        _bounds.height = std::max(_bounds.height, p.y - _bounds.y);
    }
}

const Rectangle2D& Polygon2D::bounds() const {
    if (_boundsInvalid) validateBounds();
    return _bounds;
}

Rectangle2D& Polygon2D::getBounds(Rectangle2D& result) const {
    return bounds().getBounds(result);
}

bool Polygon2D::contains(double x, double y) const {
    if (_pointCount < 3 || !bounds().contains(x, y)) return false;
    const Storage& points = *_points;
    int32_t hits = 0;
    const Point2D* last = points[static_cast<size_t>(_pointCount - 1)].get();
    // Counts the edges crossed by a ray from the point towards larger x; an odd count means
    // inside. For the square (0,0), (4,0), (4,4), (0,4) and the point (0, 2), the left edge is
    // skipped by x >= c.x and only the right one counts, so hits is 1 and the left border is
    // inside.
    for (int32_t i = 0; i < _pointCount; ++i) {
        const Point2D& c = *points[static_cast<size_t>(i)];
        const Point2D& p = *last;
        last = &c;
        double leftX;
        if (c.x < p.x) {
            if (x >= p.x) continue;
            leftX = c.x;
        } else {
            if (x >= c.x) continue;
            leftX = p.x;
        }
        const Point2D& upper = c.y < p.y ? c : p;
        const Point2D& lower = c.y < p.y ? p : c;
        // Taking in the upper end but not the lower makes a vertex where the outline runs on
        // downwards count once. Horizontal edges fail this test as well, which keeps the divisor
        // below from being zero.
        if (!(upper.y <= y && y < lower.y)) continue;
        if (x < leftX || (x - upper.x) < (y - upper.y) / (p.y - c.y) * (p.x - c.x)) ++hits;
    }
    return (hits & 1) != 0;
}

bool Polygon2D::feedEdges(shapes::crossings::EvenOdd& crossings) const {
    const Storage& points = *_points;
    // Starting from the last vertex includes the closing edge. The index needs at least one
    // vertex, which both callers check first.
    const Point2D* last = points[static_cast<size_t>(_pointCount - 1)].get();
    for (int32_t i = 0; i < _pointCount; ++i) {
        const Point2D& c = *points[static_cast<size_t>(i)];
        if (crossings.accumulateLine(last->x, last->y, c.x, c.y)) return false;
        last = &c;
    }
    return true;
}

bool Polygon2D::intersectsRect(double x, double y, double w, double h) const {
    if (_pointCount == 0 || !bounds().intersectsRect(x, y, w, h)) return false;
    shapes::crossings::EvenOdd crossings(x, y, x + w, y + h);
    // With no edge reaching into the rectangle, recorded spans mean it lies inside.
    return !feedEdges(crossings) || !crossings.isEmpty();
}

bool Polygon2D::containsRect(double x, double y, double w, double h) const {
    if (_pointCount == 0 || !bounds().intersectsRect(x, y, w, h)) return false;
    shapes::crossings::EvenOdd crossings(x, y, x + w, y + h);
    // A rectangle that sticks out can pass the box test above; it fails here, through an edge
    // reaching in or spans that leave part of its height uncovered.
    return feedEdges(crossings) && crossings.covers(y, y + h);
}

std::unique_ptr<shapes::PathIterator> Polygon2D::getPathIterator(const runtime::geom::Matrix* matrix, double) const {
    return std::make_unique<shapes::PolyIterator>(_points, _pointCount, matrix);
}

bool Polygon2D::equals(const runtime::Value& other) const {
    auto that = other.as<Polygon2D>();
    if (!that || that->_pointCount != _pointCount) return false;
    if (_pointCount == 0) return true;
    const Storage& mine = *_points;
    const Storage& theirs = *that->_points;
    auto same = [](const Point2D& a, const Point2D& b) { return a.x == b.x && a.y == b.y; };
    int32_t start = 0;
    while (start < _pointCount && !same(*mine[static_cast<size_t>(start)], *theirs[0])) ++start;
    if (start == _pointCount) return false;
    for (int32_t i = 0; i < _pointCount; ++i) {
        // The modulo wraps round the cycle: with A, B, C here and B, C, A there, start is 1 and
        // the last step compares A with slot (2 + 1) % 3 = 0.
        if (!same(*theirs[static_cast<size_t>(i)], *mine[static_cast<size_t>((i + start) % _pointCount)])) {
            return false;
        }
    }
    return true;
}

// Different outlines with the same box share a hash, so equals has to decide. Adding or moving
// vertices can change it.
int32_t Polygon2D::hashCode() const {
    return bounds().hashCode();
}

runtime::ObjectPtr Polygon2D::clone(object::CloningContext* context) const {
    runtime::Value me(self());
    if (context && context->isBeingCloned(me)) {
        return context->fetchClone(me).object();
    }
    std::shared_ptr<Polygon2D> copy;
    if (context && context->isCloneRegistered(me)) {
        copy = context->fetchClone(me).cast<Polygon2D>();
    } else {
        copy = std::make_shared<Polygon2D>();
        if (context) context->registerClone(me, runtime::Value(copy));
    }
    // The slot count is kept, and vertices shared with a caller are copied as well, so moving the
    // copy leaves the source in place.
    auto storage = std::make_shared<Storage>(_points->size());
    for (int32_t i = 0; i < _pointCount; ++i) {
        (*storage)[static_cast<size_t>(i)] = (*_points)[static_cast<size_t>(i)]->clone();
    }
    copy->_points = std::move(storage);
    copy->_pointCount = _pointCount;
    copy->_bounds.setTo(_bounds.x, _bounds.y, _bounds.width, _bounds.height);
    copy->_boundsInvalid = _boundsInvalid;
    return copy;
}

double Polygon2D::minValue(int32_t axis) const {
    return bounds().minValue(axis);
}

double Polygon2D::maxValue(int32_t axis) const {
    return bounds().maxValue(axis);
}

}  // namespace orvik::geom
