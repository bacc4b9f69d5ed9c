/*
 * Defines the three AICharacter constants, Beginner, Medium and Hard, and registers their class's
 * runtime name.
 */
#include "tavimore/model/player/AICharacter.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_ENUM(AICharacter, "com.veltrane.model.player::AICharacter",
                  (Beginner), (Medium), (Hard))

}  // namespace tavimore::model::player
