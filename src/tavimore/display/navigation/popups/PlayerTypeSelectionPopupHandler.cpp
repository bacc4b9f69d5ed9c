/*
 * Connects the seat-type picker to the navigator. createPopupDisplay builds the picker for the
 * stored player index and name, then gives its five buttons listeners made by one helper, which
 * differ only in the type and level they report. Each press refills the single selected event and
 * dispatches it; a listener tells the cases apart by which fields are set.
 */
#include "tavimore/display/navigation/popups/PlayerTypeSelectionPopupHandler.h"

#include "engine/ui/Button.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorPlayerTypeSelectedPopupEvent.h"
#include "tavimore/display/navigation/popups/IPlayerTypeSelectionPopup.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"
#include "tavimore/model/player/AICharacter.h"

namespace tavimore::display::navigation::popups {

ORVIK_DEFINE_CLASS(PlayerTypeSelectionPopupHandler,
                   "com.veltrane.display.navigation.popups::PlayerTypeSelectionPopupHandler", PopupVisibilityHandler)

using engine::ui::Button;
using events::NavigatorPlayerTypeSelectedPopupEvent;
using model::player::AICharacter;

// One event serves all five buttons, which works because resetPlayerData replaces its whole
// payload.
PlayerTypeSelectionPopupHandler::PlayerTypeSelectionPopupHandler(
    TavimoreScreenNavigatorNode& navigator, std::shared_ptr<TavimoreScreenNavigatorSprite> display,
    engine::animation::AnimationClock& clock, std::shared_ptr<engine::audio::SoundManager> audioManager)
    : PopupVisibilityHandler(navigator, std::move(display), clock, std::move(audioManager)),
      _selectedEvent(std::make_shared<NavigatorPlayerTypeSelectedPopupEvent>()) {}

// The stored index and name go first, then the base does its own clean-up; the event object stays
// until the handler is destroyed.
void PlayerTypeSelectionPopupHandler::dispose() {
    _data.reset();
    PopupVisibilityHandler::dispose();
}

std::shared_ptr<game::ui::PopupDisplay> PlayerTypeSelectionPopupHandler::createPopupDisplay() {
    const Data data = _data.value_or(Data{});
    auto popup = navigator()->popupFactory()->playerTypeSelectionPopup(
        data.playerIndex, data.playerName, navigator()->assetManager(), navigator()->localeService());
    // The cast fails for a popup without the interface and also for a null one, so both end in the
    // TypeError and no button is touched. The listeners keep the raw pointer, which is valid only
    // as long as the popup.
    auto* face = dynamic_cast<IPlayerTypeSelectionPopup*>(popup.get());
    if (!face) {
        throw runtime::error::TypeError("the seat-type picker has no IPlayerTypeSelectionPopup face");
    }
    // Makes the listener for one button. The level comes in by reference but is captured by value,
    // so the listener owns its own shared pointer even when the argument was a temporary. The type
    // is captured as a bare pointer, so its string must outlive the listener.
    auto seat = [this, face](const char* type, const std::shared_ptr<AICharacter>& level) {
        return [this, face, type, level](engine::notice::Notice&) {
            std::optional<std::string> name;
            std::optional<std::string> kind;
            // A null type means "no player": name and kind stay empty. The test is also needed
            // because a std::string must not be built from a null pointer.
            if (type) {
                // The name is read at the press, so text typed after the picker opened is
                // included.
                name = face->playerName();
                kind = type;
            }
            dispatchOnNavigator(usable(_selectedEvent)->resetPlayerData(name, kind, level));
        };
    };
    listen(face->humanButton(), Button::TRIGGERED, seat(HUMAN, nullptr));
    // The easy button reports the level Beginner: a press sends the current name, AI and that
    // level. The human button sends a name and HUMAN with a null level.
    listen(face->aiEasyButton(), Button::TRIGGERED, seat(AI, AICharacter::Beginner()));
    listen(face->aiNormalButton(), Button::TRIGGERED, seat(AI, AICharacter::Medium()));
    listen(face->aiHardButton(), Button::TRIGGERED, seat(AI, AICharacter::Hard()));
    // Sends two empty optionals and a null level.
    listen(face->noneButton(), Button::TRIGGERED, seat(nullptr, nullptr));
    return popup;
}

}  // namespace tavimore::display::navigation::popups
