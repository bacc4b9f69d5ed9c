/*
 * Asks the owner of the attacking fleet to spread an attack's hits over planets and passes the
 * answer on. The first execute sends the request with the hit indexes and the hex;
 * executeWithResponse reads the answered request, marks the node done and pushes the resolver with
 * the assigned hits. From then on execute only returns to the previous state, so one node leads to
 * one resolution.
 */
#include "tavimore/logic/state/game/phase/combat/AssignPlanetHitsStateNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/state/game/phase/combat/PlanetHitsResolverStateNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/Fleet.h"

namespace tavimore::logic::state::game::phase::combat {

using quandrel::core::Node;
using request::combat::AssignPlanetHitsRequest;

ORVIK_DEFINE_CLASS(AssignPlanetHitsStateNode, "com.veltrane.logic.state.game.phase.combat::AssignPlanetHitsStateNode",
                   AbstractStateNode)

AssignPlanetHitsStateNode::AssignPlanetHitsStateNode(FleetPtr attackerFleet,
                                                     orvik::collection::ArrayListPtr hitIndexes,
                                                     std::shared_ptr<model::board::HexModel> battlePlaceHexModel,
                                                     std::string name)
    : AbstractStateNode(std::move(name)),
      _attackerFleet(std::move(attackerFleet)),
      _hitIndexes(hitIndexes ? std::move(hitIndexes) : orvik::collection::ArrayList::create()),
      _battlePlaceHexModel(std::move(battlePlaceHexModel)) {}

AssignPlanetHitsStateNode::~AssignPlanetHitsStateNode() = default;

runtime::Value AssignPlanetHitsStateNode::execute() {
    if (_isDone) return previousStateResult();
    // The list is not null here, since the constructor swaps a null argument for an empty list.
    // The hex travels as its idx, not as the model.
    auto request = std::make_shared<AssignPlanetHitsRequest>(_hitIndexes,
                                                             RulesSupport::present(_battlePlaceHexModel).idx());
    return sendRequestToPlayerColor(std::move(request), RulesSupport::present(_attackerFleet).ownerColor());
}

runtime::Value AssignPlanetHitsStateNode::executeWithResponse() {
    if (_isDone) return currentStateResult();
    // Set before the resolver is pushed, so that when control comes back execute leaves this node
    // instead of sending the request again.
    _isDone = true;
    auto answer = std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to a planet hit assignment is not an AssignPlanetHitsRequest");
    return pushStateResult(Node::create<PlanetHitsResolverStateNode>(answer->assignedHits(), _battlePlaceHexModel));
}

}  // namespace tavimore::logic::state::game::phase::combat
