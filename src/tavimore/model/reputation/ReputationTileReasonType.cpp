/*
 * Defines the seven reasons by name alone; their order here is the declared order of the
 * constants.
 */
#include "tavimore/model/reputation/ReputationTileReasonType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

ORVIK_DEFINE_ENUM(ReputationTileReasonType, "com.veltrane.model.reputation::ReputationTileReasonType",
                  (Battle), (Interceptor), (Starbase), (Cruiser), (Dreadnought), (Ancient), (GCDS))

}  // namespace tavimore::model::reputation
