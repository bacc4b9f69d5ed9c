/*
 * Follows one dragged shot from pick-up to drop. makeCopy and dropCopy, inherited from the base,
 * supply the hit index that ties the steps together; a negative index sends no event. While the
 * controller is present, a drag that was picked up closes with either an assigned or a cancelled
 * event, all sent through dispatch.
 */
#include "tavimore/display/navigation/screens/game/controllers/ShipShotDragHandler.h"

#include <utility>

#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleRules.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/species/SpeciesProfile.h"

namespace tavimore::display::navigation::screens::game::controllers {

using event::BattleControllerShipHitEvent;

ShipShotDragHandler::ShipShotDragHandler(BattleControllerNode& controller,
                                         std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer)
    : BaseShotDragHandler(controller, std::move(layer)),
      _pickedUpEvent(std::make_shared<BattleControllerShipHitEvent>(BattleControllerShipHitEvent::PICKED_UP)),
      _assignedEvent(std::make_shared<BattleControllerShipHitEvent>(BattleControllerShipHitEvent::ASSIGNED)),
      _canceledEvent(std::make_shared<BattleControllerShipHitEvent>(BattleControllerShipHitEvent::CANCELED)) {}

ShipShotDragHandler::~ShipShotDragHandler() = default;

// Reuses the kept event unless it is already being dispatched, when a fresh one of the same type
// protects the values its listeners are reading. Pick-up and cancel pass a null colour and unit
// -1, as no ship is involved.
void ShipShotDragHandler::dispatch(const std::shared_ptr<BattleControllerShipHitEvent>& kept, int32_t hitIndex,
                                   const std::shared_ptr<model::PlayerColor>& color, int32_t unitID) {
    if (!_controller) return;
    if (kept->isDispatching()) {
        BattleControllerShipHitEvent fresh(kept->type());
        _controller->dispatchEvent(fresh.resetEvent(hitIndex, color, unitID));
        return;
    }
    _controller->dispatchEvent(kept->resetEvent(hitIndex, color, unitID));
}

void ShipShotDragHandler::dragBegan(double x, double y) {
    const int32_t hitIndex = makeCopy(x, y);
    if (hitIndex >= 0) dispatch(_pickedUpEvent, hitIndex, nullptr, -1);
}

void ShipShotDragHandler::dragChanged(double x, double y) { moveCopy(x, y); }

void ShipShotDragHandler::dragCanceled(double, double) {
    const int32_t hitIndex = dropCopy();
    if (hitIndex >= 0) dispatch(_canceledEvent, hitIndex, nullptr, -1);
}

// The copy is dropped before the other checks, so it goes away on each path out of here, including
// the early return.
void ShipShotDragHandler::dragEnded(double x, double y) {
    const int32_t hitIndex = dropCopy();
    if (hitIndex < 0 || !_controller) return;
    const bool attacker = _layer->isAttackerAt(x, y);
    auto ship = _layer->getShipAt(x, y, attacker);
    std::shared_ptr<model::combat::FleetUnit> unit;
    auto fleet = _controller->sideFleet(attacker);
    // The number in the ship's display name is the key into the fleet of the side under the drop
    // point. A drop beside the ships, a side without a fleet and a number the fleet doesn't know
    // all leave unit null and cancel the shot.
    if (ship && fleet) unit = fleet->fleetUnit(BattleControllerNode::hitIndexOfName(ship->name()));
    if (!unit) {
        dispatch(_canceledEvent, hitIndex, nullptr, -1);
        return;
    }
    const auto color = _controller->sideColor(attacker);
    // The design is that of the target's side for the unit's type, so the same shot can hit one
    // side's ship and miss the other's.
    const auto& design = _controller->profileForColor(color)->shipDesignForType(*unit->shipType());
    auto model = _controller->gameModel();
    auto hit = model->hits()->hitForIndex(hitIndex);
    // The rules are asked last, once both the hit and the design are known to exist. If either is
    // missing, the drop counts as a miss and is cancelled.
    if (hit && design && _controller->rules()->isHit(hit, design, model)) {
        dispatch(_assignedEvent, hitIndex, color, unit->ID());
    } else {
        dispatch(_canceledEvent, hitIndex, nullptr, -1);
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers
