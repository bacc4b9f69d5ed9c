/*
 * Routes recognised taps on the battle layer through tapAt, which first asks the layer which side
 * the point belongs to and then dispatches at most one event on the controller. The colour, type
 * and unit stored by setSelected decide which branch the next tap takes, and they fill the weapon
 * and deselection events. The three event objects are reused from tap to tap, with a local one
 * standing in while the kept one is still being dispatched. After dispose, taps and setEnabled
 * have no effect.
 */
#include "tavimore/display/navigation/screens/game/controllers/ShipSelectionHandler.h"

#include <utility>

#include "engine/input/GestureRecognizer.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitSelectedEvent.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::navigation::screens::game::controllers {

using event::BattleControllerShipEvent;
using event::BattleControllerShipHitSelectedEvent;
using ::tavimore::display::game::battle::groups::BattleFleetDisplay;

// The recogniser is built from the member _layer, not from the parameter, which has already been
// moved from. This relies on _layer being declared before _tap in the class.
ShipSelectionHandler::ShipSelectionHandler(BattleControllerNode& controller,
                                           std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer)
    : _controller(&controller),
      _layer(std::move(layer)),
      _tap(std::make_unique<engine::input::TapRecognizer>(_layer)),
      _selectedEvent(std::make_shared<BattleControllerShipEvent>(BattleControllerShipEvent::SELECTED)),
      _deselectedEvent(std::make_shared<BattleControllerShipEvent>(BattleControllerShipEvent::DESELECTED)),
      _hitSelectedEvent(
          std::make_shared<BattleControllerShipHitSelectedEvent>(BattleControllerShipHitSelectedEvent::SELECTED)) {
    _tap->setEnabled(false);
    // The callback captures this, so the listener id is kept for dispose to unhook it. The
    // location is asked for relative to the layer, the space tapAt works in.
    _listener = _tap->addNoticeListener(engine::input::GestureNotice::RECOGNIZED, [this](engine::notice::Notice&) {
        const auto at = _tap->location(_layer.get());
        tapAt(at.x, at.y);
    });
}

// Defined here because _tap is a unique_ptr to a type that the header only forward-declares.
ShipSelectionHandler::~ShipSelectionHandler() { dispose(); }

bool ShipSelectionHandler::enabled() const noexcept { return _tap && _tap->enabled(); }

void ShipSelectionHandler::setEnabled(bool value) {
    if (_tap) _tap->setEnabled(value);
}

// Stores the values and dispatches nothing. A colour without a type, or a type without a colour,
// still counts as a selection, since both must be null for selection mode.
void ShipSelectionHandler::setSelected(std::shared_ptr<model::PlayerColor> color,
                                       std::shared_ptr<model::ship::ShipType> shipType, int32_t unitID) {
    _selectedColor = std::move(color);
    _selectedShipType = std::move(shipType);
    _selectedUnitID = unitID;
}

// A null _tap marks the handler as disposed, so the destructor may run after an explicit call. The
// listener id is used while the recogniser still exists.
void ShipSelectionHandler::dispose() {
    if (!_tap) return;
    _tap->removeNoticeListener(_listener);
    _tap->dispose();
    _tap.reset();
    _layer.reset();
    _controller = nullptr;
}

void ShipSelectionHandler::tapAt(double x, double y) {
    if (!_controller || !_layer) return;
    const bool attacker = _layer->isAttackerAt(x, y);
    if (selectionModeEnabled()) {
        auto ship = _layer->getShipAt(x, y, attacker);
        if (!ship) return;
        // The tapped ship carries no type of its own here: the type comes from the name of the
        // fleet group around it, the unit number from the ship's own name. A ship outside such a
        // group is ignored.
        auto* group = BattleFleetDisplay::enclosing(*ship);
        if (!group) return;
        const auto& shipType = model::ship::ShipType::getShipTypeForName(group->name());
        const int32_t unitID = BattleControllerNode::hitIndexOfName(ship->name());
        const auto color = _controller->sideColor(attacker);
        // Resetting an event in mid-dispatch would change its values under the listeners still to
        // be called, so a nested tap gets its own event.
        if (_selectedEvent->isDispatching()) {
            BattleControllerShipEvent fresh(_selectedEvent->type());
            _controller->dispatchEvent(fresh.resetEvent(color, shipType, unitID));
        } else {
            _controller->dispatchEvent(_selectedEvent->resetEvent(color, shipType, unitID));
        }
        return;
    }
    // The cast gives null both for no group and for a group of another kind; either way the tap
    // ends as a deselection.
    auto group = std::dynamic_pointer_cast<BattleFleetDisplay>(_layer->getGroupAt(x, y, attacker));
    if (group && group->selectedHitDisplay()) {
        const auto& readout = group->selectedHitDisplay();
        const auto local = readout->globalToLocal(_layer->localToGlobal(runtime::geom::Point(x, y)));
        // Tests whether a weapon was found, not its value, so a weapon ID of 0 still counts.
        if (auto weaponID = readout->getWeaponIDAt(local.x, local.y)) {
            BattleControllerShipHitSelectedEvent fresh(_hitSelectedEvent->type());
            auto& event = _hitSelectedEvent->isDispatching() ? fresh : *_hitSelectedEvent;
            _controller->dispatchEvent(event.resetEvent(_selectedColor, _selectedShipType, _selectedUnitID, *weaponID));
            return;
        }
    }
    BattleControllerShipEvent fresh(_deselectedEvent->type());
    auto& event = _deselectedEvent->isDispatching() ? fresh : *_deselectedEvent;
    _controller->dispatchEvent(event.resetEvent(_selectedColor, _selectedShipType, _selectedUnitID));
}

}  // namespace tavimore::display::navigation::screens::game::controllers
