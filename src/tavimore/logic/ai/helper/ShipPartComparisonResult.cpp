/*
 * Defines the four outcomes of comparing two ship parts as enum constants, listed in the order the
 * header declares them.
 */
#include "tavimore/logic/ai/helper/ShipPartComparisonResult.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::helper {

ORVIK_DEFINE_ENUM(ShipPartComparisonResult, "com.veltrane.logic.player.aiplayer.aihelper::ShipPartComparisonResult",
                  (Different), (Ascending), (Same), (Descending))

}  // namespace tavimore::logic::ai::helper
