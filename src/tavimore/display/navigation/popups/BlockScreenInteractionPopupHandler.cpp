/*
 * Builds the input-blocking popup by asking the navigator's popup factory for it, with no data,
 * assets or texts. No listeners are attached, and apart from the alignment everything else is
 * inherited from PopupVisibilityHandler.
 */
#include "tavimore/display/navigation/popups/BlockScreenInteractionPopupHandler.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"

namespace tavimore::display::navigation::popups {

ORVIK_DEFINE_CLASS(BlockScreenInteractionPopupHandler,
                   "com.veltrane.display.navigation.popups::BlockScreenInteractionPopupHandler", PopupVisibilityHandler)

std::shared_ptr<game::ui::PopupDisplay> BlockScreenInteractionPopupHandler::createPopupDisplay() {
    return navigator()->popupFactory()->blockScreenInteractionPopup();
}

}  // namespace tavimore::display::navigation::popups
