/*
 * Carries a ship's owner, type and unit ID in a reusable event whose payload is replaced as a
 * whole before each dispatch.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(BattleControllerShipEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BattleControllerShipEvent",
                   BattleControllerEvent)

BattleControllerShipEvent::BattleControllerShipEvent(std::string type) : BattleControllerEvent(std::move(type)) {}

BattleControllerShipEvent::~BattleControllerShipEvent() = default;

BattleControllerShipEvent& BattleControllerShipEvent::resetEvent(
    std::shared_ptr<model::PlayerColor> playerColor, std::shared_ptr<model::ship::ShipType> shipType,
    int32_t unitID) noexcept {
    // The pointers arrive by value and are moved in, so the event shares ownership of both objects
    // until the next resetEvent, even after listeners have returned.
    _playerColor = std::move(playerColor);
    _shipType = std::move(shipType);
    _unitID = unitID;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
