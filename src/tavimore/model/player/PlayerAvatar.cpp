/*
 * Defines the single PlayerAvatar constant, Beginner, and registers the class under its runtime
 * name.
 */
#include "tavimore/model/player/PlayerAvatar.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_ENUM(PlayerAvatar, "com.veltrane.model.player::PlayerAvatar",
                  (Beginner))

}  // namespace tavimore::model::player
