/*
 * Builds the help picture popup through the navigator's factory, passing on its assets and texts.
 * The base MenuPopupFactory throws for this popup, so a factory that overrides helpScreenPopup has
 * to be installed before the popup is created.
 */
#include "tavimore/display/navigation/popups/HelpScreenPopupHandler.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"

namespace tavimore::display::navigation::popups {

ORVIK_DEFINE_CLASS(HelpScreenPopupHandler, "com.veltrane.display.navigation.popups::HelpScreenPopupHandler",
                   PopupVisibilityHandler)

std::shared_ptr<game::ui::PopupDisplay> HelpScreenPopupHandler::createPopupDisplay() {
    return navigator()->popupFactory()->helpScreenPopup(navigator()->assetManager(), navigator()->localeService());
}

}  // namespace tavimore::display::navigation::popups
