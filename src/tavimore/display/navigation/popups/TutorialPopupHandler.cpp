/*
 * Shows a tutorial popup whose page appears only after the reveal and leaves before the close.
 * createPopupDisplay remembers the popup and its page interface, onShown puts the page up, and
 * takePageOff undoes both, ahead of the base class's work in hidePopup and dispose.
 */
#include "tavimore/display/navigation/popups/TutorialPopupHandler.h"

#include "engine/ui/Button.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/popups/ITutorialPopup.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"

namespace tavimore::display::navigation::popups {

ORVIK_DEFINE_CLASS(TutorialPopupHandler, "com.veltrane.display.navigation.popups::TutorialPopupHandler",
                   PopupVisibilityHandler)

std::shared_ptr<game::ui::PopupDisplay> TutorialPopupHandler::createPopupDisplay() {
    auto popup = navigator()->popupFactory()->tutorialPopup(navigator()->assetManager(), navigator()->localeService());
    auto* face = dynamic_cast<ITutorialPopup*>(popup.get());
    if (!face) {
        throw runtime::error::TypeError("the tutorial popup has no ITutorialPopup face");
    }
    auto continued = std::make_shared<bool>(false);
    listen(face->continueButton(), engine::ui::Button::TRIGGERED, [this, continued](engine::notice::Notice&) {
        if (*continued) return;
        *continued = true;
        // Asks the navigator to hide instead of dispatching an event of its own.
        navigator()->hideTutorialPopup(true);
    });
    // Stored only after the interface check has passed; the shared pointer keeps the object behind
    // _face alive.
    _tutorialPopup = popup;
    _face = face;
    _pageShown = false;
    return popup;
}

void TutorialPopupHandler::onShown() {
    // A hide requested during the reveal has already cleared both pointers, so the page stays off.
    if (_tutorialPopup && _face && !_pageShown) {
        _face->showTutorial(_tutorialID.value_or(std::string()));
        _pageShown = true;
    }
}

void TutorialPopupHandler::takePageOff() {
    // The page is hidden while the popup is still held, since _face points into it. A second call
    // finds nothing to do, as when a delayed hide runs again.
    if (_pageShown && _face) {
        _face->hideTutorial();
    }
    _pageShown = false;
    _tutorialPopup = nullptr;
    _face = nullptr;
}

void TutorialPopupHandler::hidePopup(bool animated) {
    takePageOff();
    PopupVisibilityHandler::hidePopup(animated);
}

void TutorialPopupHandler::dispose() {
    takePageOff();
    _tutorialID.reset();
    PopupVisibilityHandler::dispose();
}

}  // namespace tavimore::display::navigation::popups
