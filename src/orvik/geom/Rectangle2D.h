#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/spatial/Spatial.h"
#include "orvik/geom/shapes/Shape2D.h"
#include "orvik/object/Hashable.h"
#include "runtime/ClassDecl.h"
#include "runtime/geom/Rectangle.h"

namespace orvik::geom {

class Line2D;

// The axis-aligned rectangle of the geometry and its bounds type. Equality,
// containment and overlap are the plain rectangle's (left and top edges
// inside, right and bottom outside, empty rectangles overlap nothing); the
// segment test and outcodes count every edge as inside.
class Rectangle2D : public runtime::geom::Rectangle,
                    public shapes::Shape2D,
                    public object::Hashable,
                    public collection::spatial::Spatial {
    ORVIK_CLASS(Rectangle2D)
public:
    // Outcode bits.
    static constexpr int32_t OUT_LEFT = 1;
    static constexpr int32_t OUT_TOP = 2;
    static constexpr int32_t OUT_RIGHT = 4;
    static constexpr int32_t OUT_BOTTOM = 8;

    Rectangle2D() = default;
    Rectangle2D(double x, double y, double width, double height) : Rectangle(x, y, width, height) {}

    using Shape2D::getBounds;
    Rectangle2D& getBounds(Rectangle2D& result) const override;
    bool intersectsRect(double rx, double ry, double rw, double rh) const noexcept;
    bool intersectsRectangle2D(const runtime::geom::Rectangle& rect) const override { return intersects(rect); }
    // Whether the segment meets the closed rectangle (never an empty one).
    bool intersectsLine(double x1, double y1, double x2, double y2) const noexcept;
    bool intersectsLine2D(const Line2D& line) const noexcept;
    bool containsPoint2D(const runtime::geom::Point& point) const override { return containsPoint(point); }
    bool containsRectangle2D(const runtime::geom::Rectangle& rect) const override { return containsRect(rect); }
    // Grows to the smallest box holding the rectangle and the point; an empty
    // rectangle counts by its position, so (0, 0, 0, 0) grows from the origin.
    void add(double px, double py) noexcept;
    void addPoint2D(const runtime::geom::Point& point) noexcept { add(point.x, point.y); }
    // MoveTo top-left, LineTo top-right, bottom-right, bottom-left, Close (non-zero rule).
    std::unique_ptr<shapes::PathIterator> getPathIterator(const runtime::geom::Matrix* matrix = nullptr,
                                                          double flatness = 0) const override;

    std::shared_ptr<runtime::geom::Rectangle> copy() const override { return clone(); }
    std::shared_ptr<Rectangle2D> clone() const { return std::make_shared<Rectangle2D>(*this); }
    // (height << 24) | (width << 16) | (y << 8) | x over the 32-bit integer parts.
    int32_t hashCode() const override;

    int32_t indexCount() const override { return 2; }
    double minValue(int32_t axis) const override { return axis == 0 ? x : y; }
    double maxValue(int32_t axis) const override { return axis == 0 ? x + width : y + height; }

    // The OUT_ bits of a point; a side without positive extent sets both of its bits.
    int32_t outCode(double px, double py) const noexcept;
};

using Rectangle2DPtr = std::shared_ptr<Rectangle2D>;

}  // namespace orvik::geom
