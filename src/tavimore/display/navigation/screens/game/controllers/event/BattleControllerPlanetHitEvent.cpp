/*
 * Carries a dragged shot's payload in a reusable event: one call swaps in all three values and
 * readies the object for its next dispatch.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(BattleControllerPlanetHitEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BattleControllerPlanetHitEvent",
                   BattleControllerEvent)

BattleControllerPlanetHitEvent::BattleControllerPlanetHitEvent(std::string type)
    : BattleControllerEvent(std::move(type)) {}

BattleControllerPlanetHitEvent::~BattleControllerPlanetHitEvent() = default;

// Every call overwrites all three fields, so a sender with no planet assigned has to pass a null
// colour and -1 itself; reset alone would leave the former payload in place.
BattleControllerPlanetHitEvent& BattleControllerPlanetHitEvent::resetEvent(
    int32_t hitIndex, std::shared_ptr<model::PlayerColor> destinationColor, int32_t planetIndex) noexcept {
    _hitIndex = hitIndex;
    _destinationColor = std::move(destinationColor);
    _planetIndex = planetIndex;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
