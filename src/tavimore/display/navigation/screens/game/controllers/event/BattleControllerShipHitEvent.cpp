/*
 * Carries a shot and its target ship in a reusable event, with the payload replaced and the event
 * state reset in one step.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(BattleControllerShipHitEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BattleControllerShipHitEvent",
                   BattleControllerEvent)

BattleControllerShipHitEvent::BattleControllerShipHitEvent(std::string type) : BattleControllerEvent(std::move(type)) {}

BattleControllerShipHitEvent::~BattleControllerShipHitEvent() = default;

// All three values are replaced together, so no owner from an earlier target can be paired with a
// new unit ID. Without a target the caller passes a null colour and -1.
BattleControllerShipHitEvent& BattleControllerShipHitEvent::resetEvent(
    int32_t hitIndex, std::shared_ptr<model::PlayerColor> destinationColor, int32_t unitID) noexcept {
    _hitIndex = hitIndex;
    _destinationColor = std::move(destinationColor);
    _unitID = unitID;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
