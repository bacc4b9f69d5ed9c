/*
 * Defines the GameOption enum and its two constants, AutoCombat first, under a qualified class
 * name.
 */
#include "tavimore/model/GameOption.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

ORVIK_DEFINE_ENUM(GameOption, "com.veltrane.model::GameOption",
                  (AutoCombat), (NoPlasmaMissiles))

}  // namespace tavimore::model
