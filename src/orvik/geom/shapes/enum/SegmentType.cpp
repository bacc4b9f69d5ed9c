/*
 * Defines SegmentType's five constants from one list, running MoveTo, LineTo, QuadTo, CubicTo,
 * Close.
 */
#include "orvik/geom/shapes/enum/SegmentType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace orvik::geom::shapes::enum_ {

ORVIK_DEFINE_ENUM(SegmentType, "orvik.geom.shapes.enum::SegmentType", (MoveTo), (LineTo), (QuadTo), (CubicTo),
                  (Close))

}  // namespace orvik::geom::shapes::enum_
