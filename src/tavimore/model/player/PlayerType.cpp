/*
 * Defines the three player kinds; the order written here is the order of the constants.
 */
#include "tavimore/model/player/PlayerType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_ENUM(PlayerType, "com.veltrane.model.player::PlayerType",
                  (AI), (Human), (Network))

}  // namespace tavimore::model::player
