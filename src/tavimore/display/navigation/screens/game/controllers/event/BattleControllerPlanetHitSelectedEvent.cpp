/*
 * Carries the index of a tapped planet in a reusable event, stored and reset in a single call
 * before each dispatch.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitSelectedEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(
    BattleControllerPlanetHitSelectedEvent,
    "com.veltrane.display.navigation.screens.game.controllers.event::BattleControllerPlanetHitSelectedEvent",
    BattleControllerEvent)

BattleControllerPlanetHitSelectedEvent::BattleControllerPlanetHitSelectedEvent(std::string type)
    : BattleControllerEvent(std::move(type)) {}

BattleControllerPlanetHitSelectedEvent::~BattleControllerPlanetHitSelectedEvent() = default;

// SELECTED has the same text as the ship event's type, so the type string alone does not tell a
// listener that the payload is this index and not a ship.
BattleControllerPlanetHitSelectedEvent& BattleControllerPlanetHitSelectedEvent::resetEvent(
    int32_t planetIndex) noexcept {
    _planetIndex = planetIndex;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
