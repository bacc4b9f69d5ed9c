/*
 * Defines the seven colour constants; the string in each entry becomes its colorName, so First
 * carries "orange" and Ancient "ancient".
 */
#include "tavimore/model/PlayerColor.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model {

ORVIK_DEFINE_ENUM(PlayerColor, "com.veltrane.model.player::PlayerColor",
                  (Ancient, "ancient"), (First, "orange"), (Second, "red"), (Third, "blue"), (Fourth, "white"),
                  (Fifth, "purple"), (Sixth, "green"))

}  // namespace tavimore::model
