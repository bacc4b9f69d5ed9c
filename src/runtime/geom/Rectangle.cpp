/*
 * Defines Rectangle's runtime class and its text form, which labels the size "w" and "h", unlike
 * the field names.
 */
#include "runtime/geom/Rectangle.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"

namespace runtime::geom {

ORVIK_DEFINE_CLASS(Rectangle, "runtime.display::Rectangle", Object)

std::string Rectangle::toString() const {
    return "(x=" + Number::toString(x) + ", y=" + Number::toString(y) + ", w=" + Number::toString(width) +
           ", h=" + Number::toString(height) + ")";
}

}  // namespace runtime::geom
