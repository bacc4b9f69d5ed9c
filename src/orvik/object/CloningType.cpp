/*
 * Defines CloningType's three constants from one list, NullClone first, DeepClone last.
 */
#include "orvik/object/CloningType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace orvik::object {

ORVIK_DEFINE_ENUM(CloningType, "orvik.object::CloningType", (NullClone), (ShallowClone), (DeepClone))

}  // namespace orvik::object
