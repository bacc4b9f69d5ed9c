/*
 * Fires one volley: the units of one ship type in the attacking fleet roll for their weapons of
 * one class. The results become Hit objects, are recorded in the game model's hit list, and their
 * indexes go to AssignHitsStateNode, which is pushed on top. When control returns, the done flag
 * sends execute back to the previous state. Since assign clears that flag, a used node can be
 * filled with new arguments and fired again.
 */
#include "tavimore/logic/state/game/phase/combat/AttackStateNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/combat/AssignHitsStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

namespace tavimore::logic::state::game::phase::combat {

using model::combat::FleetUnit;
using model::combat::Hit;
using model::ship::shippartability::ShipPartAbility;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(AttackStateNode, "com.veltrane.logic.state.game.phase.combat::AttackStateNode", AbstractStateNode)

AttackStateNode::AttackStateNode(FleetPtr defenderFleet, FleetPtr attackerFleet,
                                 std::shared_ptr<model::ship::ShipType> shipType, const runtime::ClassInfo* weaponClass,
                                 std::shared_ptr<model::board::HexModel> battlePlaceHexModel, std::string name)
    : AbstractStateNode(std::move(name)) {
    // Construction goes through assign, so a new node and a reused one start from the same state.
    assign(std::move(defenderFleet), std::move(attackerFleet), std::move(shipType), weaponClass,
           std::move(battlePlaceHexModel));
}

AttackStateNode::~AttackStateNode() = default;

void AttackStateNode::assign(FleetPtr defenderFleet, FleetPtr attackerFleet,
                             std::shared_ptr<model::ship::ShipType> shipType, const runtime::ClassInfo* weaponClass,
                             std::shared_ptr<model::board::HexModel> battlePlaceHexModel) {
    _defenderFleet = std::move(defenderFleet);
    _attackerFleet = std::move(attackerFleet);
    _shipType = std::move(shipType);
    _weaponClass = weaponClass;
    _battlePlaceHexModel = std::move(battlePlaceHexModel);
    // A reused node still carries the flag of its last volley; without this reset its execute
    // would return without rolling.
    _isDone = false;
}

runtime::Value AttackStateNode::execute() {
    if (_isDone) return previousStateResult();
    // Set before the push below, so that coming back from hit assignment ends the volley instead
    // of repeating it.
    _isDone = true;
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    auto& random = requireRandom();
    const auto& attacker = RulesSupport::present(_attackerFleet);
    auto design = gameModel->shipDesignForTypeAndPlayerColor(RulesSupport::present(_shipType), attacker.ownerColor());
    RulesSupport::present(design);
    auto weapons = design->filterWeaponAbilities();
    auto dice = orvik::collection::ArrayList::create();
    if (weapons) {
        attacker.forEachFleetUnit([&](const FleetUnit& unit) {
            // Compares pointers, not contents, so the unit and this node must refer to the same
            // ShipType object.
            if (unit.shipType() != _shipType) return;
            for (const auto& weapon : *weapons) {
                // Exactly the class asked for: a subclass of it is another weapon.
                if (!weapon || &weapon->getClass() != _weaponClass) continue;
                // Rolled only after the class check, so weapons that take no part draw nothing
                // from the generator. Three units with two matching weapons make six rolls, in
                // unit order and then weapon order.
                int32_t die = rules->roll6DieWithLogicRandom(random, gameModel);
                dice->add(runtime::Value(std::make_shared<Hit>(design, unit.ID(), _battlePlaceHexModel, weapon, die)));
            }
        });
    }
    // Reached without dice when the design has no weapon of the class or no unit of the type is
    // left. A null weapon class matches nothing and ends here too.
    if (dice->isEmpty()) return previousStateResult();
    auto hitIndexes = RulesSupport::present(gameModel->hits()).recordHits(*dice);
    return pushStateResult(
        makeState<AssignHitsStateNode>(_defenderFleet, _attackerFleet, hitIndexes, _battlePlaceHexModel));
}

}  // namespace tavimore::logic::state::game::phase::combat
