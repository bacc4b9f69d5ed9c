/*
 * Defines the two structure constants; their order here is the order of every per-structure array.
 */
#include "tavimore/model/structure/SpaceStructureType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::structure {

ORVIK_DEFINE_ENUM(SpaceStructureType, "com.veltrane.model.structure::SpaceStructureType",
                  (Monolith), (Orbital))

}  // namespace tavimore::model::structure
