/*
 * Defines the GameType enum and its two constants, Standard first, under a qualified class name.
 */
#include "tavimore/model/GameType.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

ORVIK_DEFINE_ENUM(GameType, "com.veltrane.model::GameType",
                  (Standard), (Supernova))

}  // namespace tavimore::model
