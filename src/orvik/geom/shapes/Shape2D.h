#pragma once

#include <memory>

#include "orvik/geom/shapes/PathIterator.h"
#include "runtime/ClassDecl.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace orvik::geom {
class Rectangle2D;
}

namespace orvik::geom::shapes {

// A closed figure of the plane (or a segment, which encloses nothing) with
// its hit tests and its outline. Implementations declare `using
// Shape2D::getBounds;` so that both forms of getBounds stay visible.
class Shape2D {
    ORVIK_INTERFACE(Shape2D)
public:
    virtual ~Shape2D() = default;

    // The bounding box written into result, which is returned.
    virtual Rectangle2D& getBounds(Rectangle2D& result) const = 0;
    // The bounding box as a new rectangle.
    std::shared_ptr<Rectangle2D> getBounds() const;
    virtual bool intersectsRectangle2D(const runtime::geom::Rectangle& rect) const = 0;
    virtual bool containsPoint2D(const runtime::geom::Point& point) const = 0;
    virtual bool containsRectangle2D(const runtime::geom::Rectangle& rect) const = 0;
    // The outline, each point mapped through the matrix when one is given.
    // The flatness is accepted for every shape and ignored. The iterator
    // keeps the shape alive, so the shape must be owned by a shared_ptr.
    virtual std::unique_ptr<PathIterator> getPathIterator(const runtime::geom::Matrix* matrix = nullptr,
                                                          double flatness = 0) const = 0;
};

}  // namespace orvik::geom::shapes
