/*
 * Defines Point's runtime class and its text form, for example "(x=1, y=2.5)".
 */
#include "runtime/geom/Point.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"

namespace runtime::geom {

ORVIK_DEFINE_CLASS(Point, "runtime.display::Point", Object)

std::string Point::toString() const {
    return "(x=" + Number::toString(x) + ", y=" + Number::toString(y) + ")";
}

}  // namespace runtime::geom
