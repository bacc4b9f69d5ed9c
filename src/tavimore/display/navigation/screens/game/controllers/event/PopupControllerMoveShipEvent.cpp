/*
 * Carries the ship type picked in the move popup, together with access to the controller that sent
 * it. The pick is stored by resetShipType, and the same object then goes out to the listeners.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerMoveShipEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerMoveShipEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerMoveShipEvent",
                   quandrel::event::Event)

PopupControllerMoveShipEvent::PopupControllerMoveShipEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerMoveShipEvent::~PopupControllerMoveShipEvent() = default;

PopupControllerNode* PopupControllerMoveShipEvent::controller() const noexcept {
    return targetAs<PopupControllerNode>();
}

PopupControllerMoveShipEvent& PopupControllerMoveShipEvent::resetShipType(ShipTypePtr shipType) {
    _shipType = std::move(shipType);
    // Clears the target of the last dispatch, so controller() gives null from here until the event
    // is dispatched again; the ship type is already in place.
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
