/*
 * Takes the hit indexes of a firing fleet to a HitsResolverStateNode pushed from here. If the
 * ancients fire, execute() gets the assignment from the rules and pushes at once; otherwise it
 * sends an AssignHitsRequest, and executeWithResponse() pushes with the answered hits. Both ways
 * set _isDone before the push, so a later execute() ends the state instead of assigning the same
 * hits again.
 */
#include "tavimore/logic/state/game/phase/combat/AssignHitsStateNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/state/game/phase/combat/HitsResolverStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/Fleet.h"

namespace tavimore::logic::state::game::phase::combat {

using model::PlayerColor;
using quandrel::core::Node;
using request::combat::AssignHitsRequest;

ORVIK_DEFINE_CLASS(AssignHitsStateNode, "com.veltrane.logic.state.game.phase.combat::AssignHitsStateNode",
                   AbstractStateNode)

AssignHitsStateNode::AssignHitsStateNode(FleetPtr defenderFleet, FleetPtr attackerFleet,
                                         orvik::collection::ArrayListPtr hitIndexes,
                                         std::shared_ptr<model::board::HexModel> battlePlaceHexModel, std::string name)
    : AbstractStateNode(std::move(name)) {
    // Going through assign() gives a new node and a reused one the same starting state.
    assign(std::move(defenderFleet), std::move(attackerFleet), std::move(hitIndexes), std::move(battlePlaceHexModel));
}

AssignHitsStateNode::~AssignHitsStateNode() = default;

void AssignHitsStateNode::assign(FleetPtr defenderFleet, FleetPtr attackerFleet,
                                 orvik::collection::ArrayListPtr hitIndexes,
                                 std::shared_ptr<model::board::HexModel> battlePlaceHexModel) {
    _defenderFleet = std::move(defenderFleet);
    _attackerFleet = std::move(attackerFleet);
    // A null list becomes an empty one because execute() dereferences it for the automatic
    // assignment.
    _hitIndexes = hitIndexes ? std::move(hitIndexes) : orvik::collection::ArrayList::create();
    _battlePlaceHexModel = std::move(battlePlaceHexModel);
    // A reused node still has this set from its last salvo; without the reset its next execute()
    // would return at once and the new hits would be skipped.
    _isDone = false;
}

runtime::Value AssignHitsStateNode::execute() {
    if (_isDone) return previousStateResult();
    auto gameModel = requireGameModel();
    const auto& firingColor = RulesSupport::present(_attackerFleet).ownerColor();
    if (firingColor == PlayerColor::Ancient()) {
        _isDone = true;
        auto assignment =
            requireGameRules()->autoAssignHitsWithHitIndexes(*_hitIndexes, _defenderFleet, nullptr, true, gameModel);
        // The firing fleet is passed first and the target second, the reverse of the order that
        // assign() takes.
        return pushStateResult(
            makeState<HitsResolverStateNode>(assignment, _attackerFleet, _defenderFleet, _battlePlaceHexModel));
    }
    // The target goes out as an index looked up in the model at this moment, while the resolver
    // later gets the stored fleet pointer.
    auto request = std::make_shared<AssignHitsRequest>(_hitIndexes, gameModel->fleetIndexForFleet(_defenderFleet));
    return sendRequestToPlayerColor(std::move(request), firingColor);
}

runtime::Value AssignHitsStateNode::executeWithResponse() {
    // A further answer after the hits were handed on is not applied, so no second resolver is
    // pushed for the same salvo.
    if (_isDone) return currentStateResult();
    _isDone = true;
    auto answer = std::dynamic_pointer_cast<AssignHitsRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to a hit assignment is not an AssignHitsRequest");
    return pushStateResult(
        makeState<HitsResolverStateNode>(answer->assignedHits(), _attackerFleet, _defenderFleet, _battlePlaceHexModel));
}

}  // namespace tavimore::logic::state::game::phase::combat
