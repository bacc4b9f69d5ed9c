/*
 * Defines WindingRule's two constants from one list, EvenOdd before NonZero.
 */
#include "orvik/geom/shapes/enum/WindingRule.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace orvik::geom::shapes::enum_ {

ORVIK_DEFINE_ENUM(WindingRule, "orvik.geom.shapes.enum::WindingRule", (EvenOdd), (NonZero))

}  // namespace orvik::geom::shapes::enum_
