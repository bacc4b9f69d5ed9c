/*
 * Builds the friend picker from the stored data and turns its two buttons into navigator events.
 * The base class calls createPopupDisplay when a show goes ahead; the method asks the navigator's
 * factory for the popup, finds the picker interface on it and attaches a listener to each button.
 * A press plays the click and dispatches the confirm or cancel event, and hiding the popup is left
 * to others.
 */
#include "tavimore/display/navigation/popups/SelectOnlineFriendsPopupHandler.h"

#include "engine/ui/Button.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorSelectOnlineFriendsPopupEvent.h"
#include "tavimore/display/navigation/popups/ISelectOnlineFriendsPopup.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"

namespace tavimore::display::navigation::popups {

ORVIK_DEFINE_CLASS(SelectOnlineFriendsPopupHandler,
                   "com.veltrane.display.navigation.popups::SelectOnlineFriendsPopupHandler", PopupVisibilityHandler)

using engine::ui::Button;
using events::NavigatorSelectOnlineFriendsPopupEvent;

SelectOnlineFriendsPopupHandler::SelectOnlineFriendsPopupHandler(
    TavimoreScreenNavigatorNode& navigator, std::shared_ptr<TavimoreScreenNavigatorSprite> display,
    engine::animation::AnimationClock& clock, std::shared_ptr<engine::audio::SoundManager> audioManager)
    : PopupVisibilityHandler(navigator, std::move(display), clock, std::move(audioManager)),
      _confirmEvent(
          std::make_shared<NavigatorSelectOnlineFriendsPopupEvent>(NavigatorSelectOnlineFriendsPopupEvent::CONFIRM)),
      _cancelEvent(
          std::make_shared<NavigatorSelectOnlineFriendsPopupEvent>(NavigatorSelectOnlineFriendsPopupEvent::CANCEL)) {}

// Releases the friend list, then lets the base class end the waits, the tween and the tap watch.
void SelectOnlineFriendsPopupHandler::dispose() {
    _data.reset();
    PopupVisibilityHandler::dispose();
}

std::shared_ptr<game::ui::PopupDisplay> SelectOnlineFriendsPopupHandler::createPopupDisplay() {
    // Read when the popup is built, not when the show was requested, so data set while a show
    // waits is still used. With no data set, the factory gets a null friend list and a required
    // count of 0.
    const Data data = _data.value_or(Data{});
    auto popup = navigator()->popupFactory()->selectOnlineFriendsPopup(
        navigator()->assetManager(), navigator()->localeService(), audioManager(), data.friends, data.requiredCount);
    // A plain pointer into the popup, usable only as long as the popup lives. The throw comes
    // before the base class has taken the popup place, so the place stays free.
    auto* face = dynamic_cast<ISelectOnlineFriendsPopup*>(popup.get());
    if (!face) {
        throw runtime::error::TypeError("the friend picker has no ISelectOnlineFriendsPopup face");
    }
    // Each button answers once for the popup it belongs to.
    auto confirmed = std::make_shared<bool>(false);
    // The flags are shared pointers because copies of a listener's callable must see the same
    // value, and new ones are made for each popup. They are independent: two presses on confirm
    // and one on cancel give one confirm event and one cancel event.
    auto cancelled = std::make_shared<bool>(false);
    listen(face->confirmButton(), Button::TRIGGERED, [this, face, confirmed](engine::notice::Notice&) {
        // The flag is set before the dispatch, so a press arriving while listeners run is ignored
        // too.
        if (*confirmed) return;
        *confirmed = true;
        playClick();
        // The selection is read at the moment of the press.
        dispatchOnNavigator(usable(_confirmEvent)->resetFriends(face->createSelected()));
    });
    listen(face->cancelButton(), Button::TRIGGERED, [this, cancelled](engine::notice::Notice&) {
        if (*cancelled) return;
        *cancelled = true;
        playClick();
        dispatchOnNavigator(usable(_cancelEvent)->resetFriends(nullptr));
    });
    return popup;
}

}  // namespace tavimore::display::navigation::popups
