/*
 * Runs one trade as a request and its answer: execute() sends an empty TradeRequest to the seat of
 * _playerColor, and executeWithResponse() reads the answered request and hands its types and count
 * to the rules, which work on the game model. Both ways out of the answer return
 * previousStateResult(), so one answer leads to at most one trade.
 */
#include "tavimore/logic/state/game/phase/action/TradeStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic::state::game::phase::action {

using logic::request::action::TradeRequest;

ORVIK_DEFINE_CLASS(TradeStateNode, "com.veltrane.logic.state.game.phase.action::TradeStateNode", AbstractStateNode)

TradeStateNode::TradeStateNode(
    std::shared_ptr<model::PlayerColor> newPlayerColor,
    std::shared_ptr<model::speciesability::coreability::TradeSpeciesAbility> newTradeSpeciesAbility, std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(newPlayerColor)),
      _tradeSpeciesAbility(std::move(newTradeSpeciesAbility)) {}

TradeStateNode::~TradeStateNode() = default;

runtime::Value TradeStateNode::execute() {
    return sendRequestToPlayerColor(std::make_shared<TradeRequest>(), _playerColor);
}

runtime::Value TradeStateNode::executeWithResponse() {
    // The cast yields null for a request of another class, so the result goes through present()
    // before a field is read.
    auto answered = std::dynamic_pointer_cast<TradeRequest>(request());
    const TradeRequest& answer = RulesSupport::present(answered);
    // A request without a source is a trade of nothing (the computer seats
    // send one when nothing can be traded); the rules would take the missing
    // resource for a null.
    if (!answer.sourceResource()) return previousStateResult();
    // Only the source type was tested above; the destination and the count go on as answered. The
    // count is in units of the source resource, not of what is received.
    requireGameRules()->tradeFromToResourceType(answer.sourceResource(), answer.destResource(),
                                                answer.sourceResourcesCount(), _playerColor, requireGameModel());
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
