/*
 * Turns the confirmation popup's two notices into events on the navigator. The texts set through
 * setData are read when createPopupDisplay runs, which builds the popup through the navigator's
 * factory and attaches the listeners. The two event objects are made once and reset before each
 * dispatch.
 */
#include "tavimore/display/navigation/popups/ConfirmationPopupHandler.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorConfirmationPopupEvent.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"

namespace tavimore::display::navigation::popups {

ORVIK_DEFINE_CLASS(ConfirmationPopupHandler, "com.veltrane.display.navigation.popups::ConfirmationPopupHandler",
                   PopupVisibilityHandler)

using events::NavigatorConfirmationPopupEvent;

ConfirmationPopupHandler::ConfirmationPopupHandler(TavimoreScreenNavigatorNode& navigator,
                                                   std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                                                   engine::animation::AnimationClock& clock,
                                                   std::shared_ptr<engine::audio::SoundManager> audioManager)
    : PopupVisibilityHandler(navigator, std::move(display), clock, std::move(audioManager)),
      _confirmEvent(std::make_shared<NavigatorConfirmationPopupEvent>(NavigatorConfirmationPopupEvent::CONFIRM)),
      _cancelEvent(std::make_shared<NavigatorConfirmationPopupEvent>(NavigatorConfirmationPopupEvent::CANCEL)) {}

// Drops the texts and leaves the rest to the base. The two event objects are not released here;
// they go with the handler.
void ConfirmationPopupHandler::dispose() {
    _data.reset();
    PopupVisibilityHandler::dispose();
}

std::shared_ptr<game::ui::PopupDisplay> ConfirmationPopupHandler::createPopupDisplay() {
    // With no data set, the popup is still built, with four empty strings.
    const Data data = _data.value_or(Data{});
    auto popup = navigator()->popupFactory()->confirmationPopup(data.title, data.text, data.confirm, data.cancel,
                                                                navigator()->assetManager());
    // The popup is dereferenced without a null test, so a factory has to return a popup or throw.
    // The listener captures this, so it must not be called after the handler is gone.
    listen(*popup, CONFIRM_NOTICE,
           [this](engine::notice::Notice&) { dispatchOnNavigator(usable(_confirmEvent)->resetEvent()); });
    listen(*popup, CANCEL_NOTICE,
           [this](engine::notice::Notice&) { dispatchOnNavigator(usable(_cancelEvent)->resetEvent()); });
    return popup;
}

}  // namespace tavimore::display::navigation::popups
