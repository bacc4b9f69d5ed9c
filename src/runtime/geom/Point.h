#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace runtime::geom {

// The display engine's 2D point: compared by value, copied field by field.
// Subclasses (the geometry package's points) keep their class when copied
// through `copy`.
class Point : public Object {
    ORVIK_CLASS(Point)
public:
    Point() = default;
    Point(double x, double y) : x(x), y(y) {}
    // A new point of the same class with the same fields.
    virtual std::shared_ptr<Point> copy() const { return std::make_shared<Point>(*this); }
    std::string toString() const override;

    void setTo(double newX, double newY) noexcept {
        x = newX;
        y = newY;
    }
    void offset(double dx, double dy) noexcept {
        x += dx;
        y += dy;
    }

    double x = 0;
    double y = 0;
};

}  // namespace runtime::geom
