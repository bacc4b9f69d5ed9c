/*
 * Turns a tap on the battle layer into an event that names a planet by its index among the
 * defender groups. The recognizer supplies the position in layer coordinates, and tapAt() narrows
 * it down from group to readout to weapon, stopping silently at the first miss. Recognition starts
 * switched off, so nothing is reported until setEnabled(true).
 */
#include "tavimore/display/navigation/screens/game/controllers/PlanetSelectionHandler.h"

#include <utility>

#include "engine/input/GestureRecognizer.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitSelectedEvent.h"

namespace tavimore::display::navigation::screens::game::controllers {

using event::BattleControllerPlanetHitSelectedEvent;

PlanetSelectionHandler::PlanetSelectionHandler(
    BattleControllerNode& controller, std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer)
    : _controller(&controller),
      _layer(std::move(layer)),
      _tap(std::make_unique<engine::input::TapRecognizer>(_layer)),
      _hitSelectedEvent(
          std::make_shared<BattleControllerPlanetHitSelectedEvent>(BattleControllerPlanetHitSelectedEvent::SELECTED)) {
    _tap->setEnabled(false);
    _listener = _tap->addNoticeListener(engine::input::GestureNotice::RECOGNIZED, [this](engine::notice::Notice&) {
        const auto at = _tap->location(_layer.get());
        tapAt(at.x, at.y);
    });
}

PlanetSelectionHandler::~PlanetSelectionHandler() { dispose(); }

bool PlanetSelectionHandler::enabled() const noexcept { return _tap && _tap->enabled(); }

void PlanetSelectionHandler::setEnabled(bool value) {
    if (_tap) _tap->setEnabled(value);
}

// _tap serves as the disposed flag: afterwards enabled() is false and setEnabled() has no effect.
void PlanetSelectionHandler::dispose() {
    if (!_tap) return;
    _tap->removeNoticeListener(_listener);
    _tap->dispose();
    _tap.reset();
    _layer.reset();
    _controller = nullptr;
}

void PlanetSelectionHandler::tapAt(double x, double y) {
    if (!_controller || !_layer) return;
    auto group = std::dynamic_pointer_cast<::tavimore::display::game::battle::groups::BattlePlanetDisplay>(
        _layer->getGroupAt(x, y, false));
    if (!group || !group->hitDisplay()) return;
    const auto& readout = group->hitDisplay();
    // The readout tests points in its own coordinates, so the tap goes from layer to global to
    // readout space.
    const auto local = readout->globalToLocal(_layer->localToGlobal(runtime::geom::Point(x, y)));
    // The weapon only decides whether the tap counts; the event carries the group's index alone,
    // for example 2 for the third defender group.
    if (!readout->getWeaponIDAt(local.x, local.y)) return;
    const auto& groups = _layer->defenderGroups();
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i] != group) continue;
        // A listener may cause another tap to be handled while the kept event is still being
        // dispatched; the fresh one leaves the index in the outer event unchanged.
        BattleControllerPlanetHitSelectedEvent fresh(_hitSelectedEvent->type());
        auto& event = _hitSelectedEvent->isDispatching() ? fresh : *_hitSelectedEvent;
        _controller->dispatchEvent(event.resetEvent(static_cast<int32_t>(i)));
        return;
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers
