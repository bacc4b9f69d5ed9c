/*
 * Defines the eleven verdict constants that the header declares; each entry gives only a name, so
 * the default constructor is enough for them.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_ENUM(AIVerdictType, "com.veltrane.model.player.aiplayer.aidecision::AIVerdictType",
                  (Expand), (Mobilize), (Fortify), (Manage), (MakeWar), (RD), (Alliance), (Pass), (Trade), (Upgrade),
                  (Influence))

}  // namespace tavimore::model::player::aiplayer::aidecision
