/*
 * Finds the shots and enemy ships on the battle layer by walking the visible display list, then
 * drags one shot across the ships until a hit is counted. Success is read from the hits plugin,
 * not from the screen: its total of placed hits must grow after a drop. Shots already handled are
 * remembered by address across calls to dragOne(), so forget() has to be called before the next
 * salvo.
 */
#include "ShotDragger.h"
#include "VisibleWalk.h"

#include <cstddef>
#include <utility>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/displaylist/Stage.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"
#include "tavimore/display/game/battle/groups/BattleGroupDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignHitsRequestPluginNode.h"

namespace e2e {

using engine::displaylist::DisplayObject;
using runtime::geom::Point;

namespace {

bool isWithin(const DisplayObject* hit, const DisplayObject& target) {
    for (const DisplayObject* o = hit; o; o = o->parent()) {
        if (o == &target) return true;
    }
    return false;
}

}  // namespace

ShotDragger::ShotDragger(engine::displaylist::Stage& stage, Drag drag) : _stage(stage), _drag(std::move(drag)) {}

Point ShotDragger::centre(const DisplayObject& object) const {
    const auto bounds = object.getBounds(&_stage);
    return Point(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

bool ShotDragger::reachable(const DisplayObject& object, const DisplayObject& answering) const {
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->hasVisibleArea()) return false;
    }
    // Visible ancestors are not enough: the object must hang on this very stage, the one the hit
    // test runs on.
    if (object.stage() != &_stage) return false;
    const DisplayObject* hit = _stage.hitTest(centre(object), true);
    // `answering` must itself be the object hit, since a hit on one of its other children means
    // something covers the shot.
    return hit == &answering || isWithin(hit, object);
}

std::vector<ShotDragger::DisplayObjectPtr> ShotDragger::shots(
    const tavimore::display::game::battle::BattleLayerDisplay& layer) const {
    using tavimore::display::game::battle::center::ShotResultDisplay;
    std::vector<DisplayObjectPtr> found;
    walk(*layer.centerPanel(), [&](const DisplayObject& o) {
        // The shots take no touch of their own: the layer's drag handler answers for them.
        if (dynamic_cast<const ShotResultDisplay*>(&o) && o.alpha() >= 1 && reachable(o, layer)) {
            found.push_back(o.selfAs<DisplayObject>());
        }
    });
    return found;
}

std::vector<ShotDragger::DisplayObjectPtr> ShotDragger::targets(
    const tavimore::display::game::battle::BattleLayerDisplay& layer, bool attacker) {
    using tavimore::display::game::battle::ships::BattleShipDisplay;
    std::vector<DisplayObjectPtr> found;
    // The side shooting picks the other side's groups.
    for (const auto& group : attacker ? layer.defenderGroups() : layer.attackerGroups()) {
        walk(*group, [&](const DisplayObject& o) {
            const auto* ship = dynamic_cast<const BattleShipDisplay*>(&o);
            if (ship && ship->active()) found.push_back(o.selfAs<DisplayObject>());
        });
    }
    return found;
}

bool ShotDragger::dragOne(
    const std::vector<DisplayObjectPtr>& shots, const std::vector<DisplayObjectPtr>& targets,
    const tavimore::logic::player::human::plugin::combat::HumanPlayerAssignHitsRequestPluginNode& hits) {
    // Sums the hits over all units: lists of 2 and 1 give 3.
    auto placed = [&] {
        size_t n = 0;
        for (const auto& [unit, list] : hits.hitIndicesByUnitID()) n += list.size();
        return n;
    };
    for (const auto& shot : shots) {
        // Marked before the drag, so a shot that no ship takes is not tried again, and a call that
        // finds only marked shots returns false without dragging.
        if (!_tried.insert(shot.get()).second) continue;
        const Point from = centre(*shot);
        for (const auto& target : targets) {
            // Counted afresh before each drop, so only a hit placed by this one ends the search.
            const size_t before = placed();
            _drag(from, centre(*target));
            if (placed() > before) {
                _lastShot = shot;
                _lastTarget = target;
                return true;
            }
        }
    }
    return false;
}

}  // namespace e2e
