/*
 * Passes a null asset store to the popup base, so code here must not load textures or texts
 * through _assetManager; it covers 1024 × 768.
 */
#include "tavimore/display/game/ui/popups/BlockScreenInteractionPopupDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(BlockScreenInteractionPopupDisplay,
                   "com.veltrane.display.game.ui.popups::BlockScreenInteractionPopupDisplay", PopupDisplay)

BlockScreenInteractionPopupDisplay::BlockScreenInteractionPopupDisplay()
    : PopupDisplay(nullptr, WIDTH, HEIGHT, false) {}

}  // namespace tavimore::display::game::ui::popups
