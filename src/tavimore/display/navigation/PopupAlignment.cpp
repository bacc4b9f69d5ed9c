/*
 * Defines the five popup alignments as enum constants; their order in the list decides how they
 * compare.
 */
#include "tavimore/display/navigation/PopupAlignment.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation {

ORVIK_DEFINE_ENUM(PopupAlignment, "com.veltrane.display.navigation::PopupAlignment", (Center), (Right), (Top),
                  (Bottom), (HelpScreen))

}  // namespace tavimore::display::navigation
