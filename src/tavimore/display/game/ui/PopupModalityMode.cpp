/*
 * Defines the four constants in the header's order, which must be kept because comparison goes by
 * index.
 */
#include "tavimore/display/game/ui/PopupModalityMode.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui {

ORVIK_DEFINE_ENUM(PopupModalityMode, "com.veltrane.display.game.ui::PopupModalityMode",
                  (AllTouchesDisabled), (ActionBarTouchesEnabled), (ActionBarAndDiplomacyPanelTouchesEnabled),
                  (ItemInfo))

}  // namespace tavimore::display::game::ui
