/*
 * Adds a fleet colour to the hex event, leaving the hex index and the event reset to the base
 * class.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerFleetEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(BoardControllerFleetEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BoardControllerFleetEvent",
                   BoardControllerHexEvent)

BoardControllerFleetEvent::BoardControllerFleetEvent(std::string type) : BoardControllerHexEvent(std::move(type)) {}

BoardControllerFleetEvent::~BoardControllerFleetEvent() = default;

BoardControllerFleetEvent& BoardControllerFleetEvent::resetHexAndFleet(
    int32_t hexIdx, std::shared_ptr<model::PlayerColor> fleetColor) noexcept {
    _fleetColor = std::move(fleetColor);
    // Stores the index and also resets the event, so no separate reset is needed. It returns the
    // base type, hence the return of *this below to keep the fleet type for the caller.
    resetHex(hexIdx);
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
