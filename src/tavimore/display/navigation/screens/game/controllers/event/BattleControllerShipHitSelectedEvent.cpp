/*
 * Carries the selected ship and the tapped weapon's id in a reusable event, refilled and reset by
 * one call before each dispatch.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitSelectedEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(
    BattleControllerShipHitSelectedEvent,
    "com.veltrane.display.navigation.screens.game.controllers.event::BattleControllerShipHitSelectedEvent",
    BattleControllerEvent)

BattleControllerShipHitSelectedEvent::BattleControllerShipHitSelectedEvent(std::string type)
    : BattleControllerEvent(std::move(type)) {}

BattleControllerShipHitSelectedEvent::~BattleControllerShipHitSelectedEvent() = default;

// Any copy of weaponID is made while the caller builds the argument, before this noexcept body
// runs; inside there are only moves and an integer assignment. The old string is replaced, so
// listeners must copy it to keep it.
BattleControllerShipHitSelectedEvent& BattleControllerShipHitSelectedEvent::resetEvent(
    std::shared_ptr<model::PlayerColor> playerColor, std::shared_ptr<model::ship::ShipType> shipType,
    int32_t unitID, std::string weaponID) noexcept {
    _playerColor = std::move(playerColor);
    _shipType = std::move(shipType);
    _unitID = unitID;
    _weaponID = std::move(weaponID);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
