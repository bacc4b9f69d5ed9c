/*
 * Defines the AIShipSetType constants through the enum macro under a registered class name; the
 * order of the names here is the declared order.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_ENUM(AIShipSetType, "com.veltrane.model.player.aiplayer.aidecision::AIShipSetType",
                  (AgainstAncients), (AgainstGDCS), (DefendSector), (AttackPlayer), (Progress))

}  // namespace tavimore::model::player::aiplayer::aidecision
