#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/geom/Point.h"

namespace runtime::geom {

// The display engine's axis-aligned rectangle: compared by value, copied field
// by field; subclasses keep their class when copied through `copy`.
//
// A rectangle holds the points of [left, right) x [top, bottom): the left and
// top edges belong to it, the right and bottom ones do not. One without a
// positive width and height (NaN included) is empty: it holds no point and
// overlaps nothing, and rectangles that only touch do not overlap.
class Rectangle : public Object {
    ORVIK_CLASS(Rectangle)
public:
    Rectangle() = default;
    Rectangle(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}
    virtual std::shared_ptr<Rectangle> copy() const { return std::make_shared<Rectangle>(*this); }
    std::string toString() const override;

    double left() const noexcept { return x; }
    double top() const noexcept { return y; }
    double right() const noexcept { return x + width; }
    double bottom() const noexcept { return y + height; }

    void setTo(double newX, double newY, double newWidth, double newHeight) noexcept {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }
    void setEmpty() noexcept { setTo(0, 0, 0, 0); }
    bool isEmpty() const noexcept { return !(width > 0 && height > 0); }
    void offset(double dx, double dy) noexcept {
        x += dx;
        y += dy;
    }
    bool contains(double px, double py) const noexcept {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    bool containsPoint(const Point& point) const noexcept { return contains(point.x, point.y); }
    // Whether the other rectangle lies within this one's edges; an empty
    // rectangle contains nothing.
    bool containsRect(const Rectangle& r) const noexcept {
        return !isEmpty() && r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
    }
    // Whether the two share an area of positive width and height.
    bool intersects(const Rectangle& r) const noexcept {
        return !isEmpty() && !r.isEmpty() && r.x < x + width && x < r.x + r.width && r.y < y + height &&
               y < r.y + r.height;
    }

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace runtime::geom
