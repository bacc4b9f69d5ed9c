#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace runtime::geom {

// The display engine's axis-aligned rectangle: compared by value, copied field
// by field; subclasses keep their class when copied through `copy`.
class Rectangle : public Object {
    ORVIK_CLASS(Rectangle)
public:
    Rectangle() = default;
    Rectangle(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}
    virtual std::shared_ptr<Rectangle> copy() const { return std::make_shared<Rectangle>(*this); }
    std::string toString() const override;

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

}  // namespace runtime::geom
