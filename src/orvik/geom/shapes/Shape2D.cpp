/*
 * Builds the allocating form of getBounds by passing a fresh rectangle to the overload that the
 * shapes implement.
 */
#include "orvik/geom/shapes/Shape2D.h"

#include "orvik/geom/Rectangle2D.h"
#include "runtime/ClassBuilder.h"

namespace orvik::geom::shapes {

ORVIK_DEFINE_CLASS(Shape2D, "orvik.geom.shapes::Shape2D", void)

std::shared_ptr<Rectangle2D> Shape2D::getBounds() const {
    auto result = std::make_shared<Rectangle2D>();
    getBounds(*result);
    return result;
}

}  // namespace orvik::geom::shapes
