/*
 * Connects the create-online-game popup to the navigator. createPopupDisplay builds the popup from
 * the stored data, reaches its buttons and values through ICreateOnlineGamePopup, and turns
 * presses into events. The chosen count and access travel in the changed event alone, while
 * confirm and cancel carry no values. A listener therefore has to remember the last changed event
 * in order to act on a confirm.
 */
#include "tavimore/display/navigation/popups/CreateOnlineGamePopupHandler.h"

#include "engine/ui/Button.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorConfirmationPopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorCreateOnlineGamePopupEvent.h"
#include "tavimore/display/navigation/popups/ICreateOnlineGamePopup.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"

namespace tavimore::display::navigation::popups {

ORVIK_DEFINE_CLASS(CreateOnlineGamePopupHandler, "com.veltrane.display.navigation.popups::CreateOnlineGamePopupHandler",
                   PopupVisibilityHandler)

using engine::ui::Button;
using events::NavigatorConfirmationPopupEvent;
using events::NavigatorCreateOnlineGamePopupEvent;

// The three events are created once and reused for every dispatch, so a listener that wants to
// keep the values should copy them, not the event.
CreateOnlineGamePopupHandler::CreateOnlineGamePopupHandler(TavimoreScreenNavigatorNode& navigator,
                                                           std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                                                           engine::animation::AnimationClock& clock,
                                                           std::shared_ptr<engine::audio::SoundManager> audioManager)
    : PopupVisibilityHandler(navigator, std::move(display), clock, std::move(audioManager)),
      _changedEvent(std::make_shared<NavigatorCreateOnlineGamePopupEvent>()),
      _confirmEvent(std::make_shared<NavigatorConfirmationPopupEvent>(NavigatorConfirmationPopupEvent::CONFIRM)),
      _cancelEvent(std::make_shared<NavigatorConfirmationPopupEvent>(NavigatorConfirmationPopupEvent::CANCEL)) {}

void CreateOnlineGamePopupHandler::dispose() {
    _data.reset();
    PopupVisibilityHandler::dispose();
}

std::shared_ptr<game::ui::PopupDisplay> CreateOnlineGamePopupHandler::createPopupDisplay() {
    // Without data the defaults apply, 2 players and public access; setData with 4 and false makes
    // the factory receive 4 and false. Presses are not written back to _data, so a popup built
    // again from the same data starts from the same values.
    const Data data = _data.value_or(Data{});
    auto popup = navigator()->popupFactory()->createOnlineGamePopup(
        navigator()->assetManager(), navigator()->localeService(), data.playerCount, data.publicAccess);
    // PopupDisplay is not itself tied to the interface, so the cast checks the object's real type.
    // The listeners keep this raw pointer and not the shared one, so they do not hold the popup
    // alive, but they may run only while it exists.
    auto* face = dynamic_cast<ICreateOnlineGamePopup*>(popup.get());
    // A null popup from the factory ends here too, since dynamic_cast of a null pointer gives
    // null.
    if (!face) {
        throw runtime::error::TypeError("the create-online-game popup has no ICreateOnlineGamePopup face");
    }
    // Reads the popup at the time of the call, not the values it was built with. This relies on
    // the popup updating itself before these listeners hear the press, as the interface requires;
    // otherwise the event would carry the previous count or access.
    auto changed = [this, face] {
        dispatchOnNavigator(usable(_changedEvent)->resetCreateEvent(face->selectedCount(), face->publicAccess()));
    };
    // The lambda is copied into each listener, so it stays valid after createPopupDisplay returns.
    listen(face->playerCountButton(), Button::TRIGGERED, [this, changed](engine::notice::Notice&) {
        playClick();
        changed();
    });
    listen(face->accessButton(), Button::TRIGGERED, [this, changed](engine::notice::Notice&) {
        playClick();
        changed();
    });
    listen(face->confirmButton(), Button::TRIGGERED, [this](engine::notice::Notice&) {
        playClick();
        dispatchOnNavigator(usable(_confirmEvent)->resetEvent());
    });
    listen(face->cancelButton(), Button::TRIGGERED, [this](engine::notice::Notice&) {
        playClick();
        dispatchOnNavigator(usable(_cancelEvent)->resetEvent());
    });
    // Before the reveal, so a listener knows the starting values at once.
    changed();
    // Listeners of the first changed event have already run by now, before the caller has the
    // popup in hand.
    return popup;
}

}  // namespace tavimore::display::navigation::popups
