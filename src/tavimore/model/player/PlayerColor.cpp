/*
 * Defines the seven PlayerColor constants in index order, each paired with a text: First goes with
 * "orange", Ancient with "ancient".
 */
#include "tavimore/model/player/PlayerColor.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_ENUM(PlayerColor, "com.veltrane.model.player::PlayerColor",
                  (Ancient, "ancient"), (First, "orange"), (Second, "red"), (Third, "blue"), (Fourth, "white"),
                  (Fifth, "purple"), (Sixth, "green"))

}  // namespace tavimore::model::player
