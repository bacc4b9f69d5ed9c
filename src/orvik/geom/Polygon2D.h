#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/collection/spatial/Spatial.h"
#include "orvik/geom/Point2D.h"
#include "orvik/geom/Rectangle2D.h"
#include "orvik/geom/shapes/Shape2D.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::geom {

namespace shapes::crossings {
class EvenOdd;
}

// A closed polygon with cached bounds, tested by the even-odd rule: of an
// axis-aligned outline the left and top edges lie inside, the right and
// bottom ones outside.
//
// The polygon owns the vertices it makes; one appended with
// addPoint2D(point, false) stays shared with the caller. getPoint2D hands out
// the stored vertex itself: whoever moves vertices through it calls
// invalidate() afterwards. Appends and translate keep valid bounds valid.
class Polygon2D : public runtime::Object,
                  public shapes::Shape2D,
                  public object::Equalable,
                  public object::Hashable,
                  public object::Cloneable,
                  public collection::spatial::Spatial {
    ORVIK_CLASS(Polygon2D)
public:
    // Vertex slots of a new polygon; a full storage grows to twice the count.
    static constexpr int32_t MIN_LENGTH = 4;

    Polygon2D();

    int32_t pointCount() const noexcept { return _pointCount; }
    // The stored vertex; a range error outside [0, pointCount).
    const Point2DPtr& getPoint2D(int32_t index) const;
    void add(double x, double y);
    // Appends a copy of the point, or with clone false the point itself (an
    // argument error for none).
    void addPoint2D(const Point2DPtr& point, bool clone = true);
    // No vertex; the storage keeps its length.
    void reset();
    void invalidate() noexcept { _boundsInvalid = true; }
    void translate(double x, double y);
    // The number of vertex slots.
    int32_t storageLength() const noexcept { return static_cast<int32_t>(_points->size()); }

    using Shape2D::getBounds;
    Rectangle2D& getBounds(Rectangle2D& result) const override;
    bool contains(double x, double y) const;
    bool containsPoint2D(const runtime::geom::Point& point) const override { return contains(point.x, point.y); }
    // Whether the polygon's area and the rectangle overlap.
    bool intersectsRect(double x, double y, double w, double h) const;
    bool intersectsRectangle2D(const runtime::geom::Rectangle& r) const override {
        return intersectsRect(r.x, r.y, r.width, r.height);
    }
    // Whether the rectangle lies inside the polygon's area.
    bool containsRect(double x, double y, double w, double h) const;
    bool containsRectangle2D(const runtime::geom::Rectangle& r) const override {
        return containsRect(r.x, r.y, r.width, r.height);
    }
    // MoveTo the first vertex, LineTo each further one, Close (even-odd
    // rule); nothing for a polygon without vertices; Close again past the end.
    std::unique_ptr<shapes::PathIterator> getPathIterator(const runtime::geom::Matrix* matrix = nullptr,
                                                          double flatness = 0) const override;

    // The same vertex cycle in the same direction from any start; only the
    // first vertex matching the other's first is tried as the start.
    bool equals(const runtime::Value& other) const override;
    // The hash of the bounds.
    int32_t hashCode() const override;
    // A copy with its own storage, vertices and bounds.
    runtime::ObjectPtr clone(object::CloningContext* context) const override;

    int32_t indexCount() const override { return 2; }
    double minValue(int32_t axis) const override;
    double maxValue(int32_t axis) const override;

private:
    using Storage = std::vector<Point2DPtr>;

    void append(Point2DPtr point);
    void validateBounds() const;
    void updateBounds(const Point2D& point);
    const Rectangle2D& bounds() const;
    // Feeds every edge to the counter; false when one reaches into its rectangle.
    bool feedEdges(shapes::crossings::EvenOdd& crossings) const;

    // Shared with the path iterators made over it; replaced when it grows.
    std::shared_ptr<Storage> _points;
    int32_t _pointCount = 0;
    mutable Rectangle2D _bounds;
    mutable bool _boundsInvalid = true;
};

using Polygon2DPtr = std::shared_ptr<Polygon2D>;

}  // namespace orvik::geom
