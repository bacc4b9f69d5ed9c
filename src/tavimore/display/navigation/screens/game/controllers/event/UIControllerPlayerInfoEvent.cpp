/*
 * Carries a player colour on top of the UI controller event; a sender refills one object through
 * resetPlayerColor and can dispatch the returned reference at once.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerPlayerInfoEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(UIControllerPlayerInfoEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::UIControllerPlayerInfoEvent",
                   UIControllerEvent)

UIControllerPlayerInfoEvent::UIControllerPlayerInfoEvent(std::string type) : UIControllerEvent(std::move(type)) {}

UIControllerPlayerInfoEvent::~UIControllerPlayerInfoEvent() = default;

UIControllerPlayerInfoEvent& UIControllerPlayerInfoEvent::resetPlayerColor(
    std::shared_ptr<model::PlayerColor> color) {
    // The event shares ownership, so the colour stays alive until the next call replaces it; null
    // is stored like a colour.
    _playerColor = std::move(color);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
