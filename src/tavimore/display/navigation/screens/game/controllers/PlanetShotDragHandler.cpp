/*
 * Turns the three outcomes of dragging a shot (picked up, assigned to a planet, cancelled) into
 * events on the controller. The base class's copy helpers carry the shot's index through the drag:
 * a negative index means no shot is in hand, and then nothing is reported. One event object per
 * outcome is made up front and refilled for each report.
 */
#include "tavimore/display/navigation/screens/game/controllers/PlanetShotDragHandler.h"

#include <utility>

#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerPlanetHitEvent.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::display::navigation::screens::game::controllers {

using event::BattleControllerPlanetHitEvent;

PlanetShotDragHandler::PlanetShotDragHandler(
    BattleControllerNode& controller, std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer)
    : BaseShotDragHandler(controller, std::move(layer)),
      _pickedUpEvent(std::make_shared<BattleControllerPlanetHitEvent>(BattleControllerPlanetHitEvent::PICKED_UP)),
      _assignedEvent(std::make_shared<BattleControllerPlanetHitEvent>(BattleControllerPlanetHitEvent::ASSIGNED)),
      _canceledEvent(std::make_shared<BattleControllerPlanetHitEvent>(BattleControllerPlanetHitEvent::CANCELED)) {}

PlanetShotDragHandler::~PlanetShotDragHandler() = default;

void PlanetShotDragHandler::dispatch(const std::shared_ptr<BattleControllerPlanetHitEvent>& kept, int32_t hitIndex,
                                     const std::shared_ptr<model::PlayerColor>& color, int32_t planetIndex) {
    if (!_controller) return;
    // A listener may cause another report of the same outcome while the kept event is still out.
    // Refilling it then would change the values under the listeners yet to run, so a temporary
    // event of the same type is sent instead.
    if (kept->isDispatching()) {
        BattleControllerPlanetHitEvent fresh(kept->type());
        _controller->dispatchEvent(fresh.resetEvent(hitIndex, color, planetIndex));
        return;
    }
    _controller->dispatchEvent(kept->resetEvent(hitIndex, color, planetIndex));
}

void PlanetShotDragHandler::dragBegan(double x, double y) {
    const int32_t hitIndex = makeCopy(x, y);
    if (hitIndex >= 0) dispatch(_pickedUpEvent, hitIndex, nullptr, -1);
}

void PlanetShotDragHandler::dragChanged(double x, double y) { moveCopy(x, y); }

void PlanetShotDragHandler::dragCanceled(double, double) {
    const int32_t hitIndex = dropCopy();
    if (hitIndex >= 0) dispatch(_canceledEvent, hitIndex, nullptr, -1);
}

void PlanetShotDragHandler::dragEnded(double x, double y) {
    // The copy is dropped before the target is tested, so it is gone on every path below.
    const int32_t hitIndex = dropCopy();
    if (hitIndex < 0 || !_controller) return;
    // Tested first, so a drop on the attacker cancels whatever group lies there.
    if (_layer->isAttackerAt(x, y)) {
        dispatch(_canceledEvent, hitIndex, nullptr, -1);
        return;
    }
    auto group = _layer->getGroupAt(x, y, false);
    if (std::dynamic_pointer_cast<::tavimore::display::game::battle::groups::BattlePlanetDisplay>(group)) {
        const auto& groups = _layer->defenderGroups();
        // The index counts all defender groups, not just planets: a planet third in the list is
        // reported as 2.
        for (size_t i = 0; i < groups.size(); ++i) {
            if (groups[i] == group) {
                dispatch(_assignedEvent, hitIndex, _controller->sideColor(false), static_cast<int32_t>(i));
                return;
            }
        }
    }
    // Reached for empty space, for a group that is no planet, and for a planet not among the
    // defender's groups.
    dispatch(_canceledEvent, hitIndex, nullptr, -1);
}

}  // namespace tavimore::display::navigation::screens::game::controllers
