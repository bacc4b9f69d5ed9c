/*
 * Turns the dice of one salvo into damage on the units of the target fleet, then hands over to the
 * casualties state. The constructor fills its fields through assign, which also clears the done
 * flag, so one object can serve several salvos in turn. The first execute does all the work and
 * pushes the next state; the second, when control comes back, only leaves. The dice are read from
 * the game model and the assignment holds just their indexes, so the hits there must still be
 * those of this salvo when execute runs.
 */
#include "tavimore/logic/state/game/phase/combat/HitsResolverStateNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/combat/CasualtiesStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

namespace tavimore::logic::state::game::phase::combat {

using orvik::collection::TypedMap;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(HitsResolverStateNode, "com.veltrane.logic.state.game.phase.combat::HitsResolverStateNode",
                   AbstractStateNode)

HitsResolverStateNode::HitsResolverStateNode(const HitAssignmentPtr& assignedHits, FleetPtr attackerFleet,
                                             FleetPtr fleetTarget,
                                             std::shared_ptr<model::board::HexModel> battlePlaceHexModel,
                                             std::string name)
    : AbstractStateNode(std::move(name)) {
    assign(assignedHits, std::move(attackerFleet), std::move(fleetTarget), std::move(battlePlaceHexModel));
}

HitsResolverStateNode::~HitsResolverStateNode() = default;

void HitsResolverStateNode::assign(const HitAssignmentPtr& assignedHits, FleetPtr attackerFleet, FleetPtr fleetTarget,
                                   std::shared_ptr<model::board::HexModel> battlePlaceHexModel) {
    // A new map, never the old one cleared: whoever read the old one keeps it as it was.
    auto copy = TypedMap<int32_t, int32_t>::create();
    if (assignedHits) {
        assignedHits->forEach([&copy](const int32_t& hitIndex, const int32_t& unitID) { copy->set(hitIndex, unitID); });
    }
    _assignedHits = std::move(copy);
    _attackerFleet = std::move(attackerFleet);
    _fleetTarget = std::move(fleetTarget);
    _battlePlaceHexModel = std::move(battlePlaceHexModel);
    // Without this reset a state handed out again would leave at its first execute and apply no
    // damage.
    _isDone = false;
}

runtime::Value HitsResolverStateNode::execute() {
    if (_isDone) return previousStateResult();
    _isDone = true;
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    const auto& hits = RulesSupport::present(gameModel->hits());
    auto& target = RulesSupport::present(_fleetTarget);
    _assignedHits->forEach([&](const int32_t& hitIndex, const int32_t& unitID) {
        auto unit = target.fleetUnit(unitID);
        if (!unit) return;
        auto hit = hits.hitForIndex(hitIndex);
        // The design is the target owner's for the type of this unit, so the same roll may hit one
        // unit and miss another.
        auto design = gameModel->shipDesignForTypeAndPlayerColor(RulesSupport::present(unit->shipType()),
                                                                 target.ownerColor());
        if (!rules->isHit(hit, design, gameModel)) return;
        const auto* weapon =
            runtime::objectCast<const model::ship::shippartability::WeaponShipPartAbility>(hit->weapon().get());
        // Damage adds to what the unit already carries: a unit at 1 that takes a hit of 2 stands
        // at 3. No unit is removed here, however high its damage goes.
        unit->setDamages(model::ModelUtil::addInt(unit->damages(), RulesSupport::present(weapon).damages()));
    });
    // Pushed even when no die hit, so the casualties step follows every salvo.
    return pushStateResult(makeState<CasualtiesStateNode>(RulesSupport::present(_attackerFleet).ownerColor(),
                                                          _fleetTarget, _battlePlaceHexModel));
}

}  // namespace tavimore::logic::state::game::phase::combat
