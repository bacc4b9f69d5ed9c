/*
 * Asks the player to choose a technology and passes the chosen index to the same research rule the
 * Research action uses, but free of charge. It pushes no child state, so it returns to the
 * previous state as soon as the answer is applied.
 */
#include "tavimore/logic/state/game/phase/action/ResolveAncientTechnologyDiscoveryStateNode.h"

#include <utility>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"

namespace tavimore::logic::state::game::phase::action {

using request::discovery::ChooseTechnologyFromDiscoveryRequest;

ORVIK_DEFINE_CLASS(ResolveAncientTechnologyDiscoveryStateNode,
                   "com.veltrane.logic.state.game.phase.action::ResolveAncientTechnologyDiscoveryStateNode",
                   AbstractStateNode)

ResolveAncientTechnologyDiscoveryStateNode::ResolveAncientTechnologyDiscoveryStateNode(
    std::shared_ptr<model::PlayerColor> playerColor,
    std::shared_ptr<model::discovery::AncientTechnologyDiscovery> discovery, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(playerColor)), _discovery(std::move(discovery)) {}

ResolveAncientTechnologyDiscoveryStateNode::~ResolveAncientTechnologyDiscoveryStateNode() = default;

runtime::Value ResolveAncientTechnologyDiscoveryStateNode::execute() {
    // The request is built without an index; the player's choice comes back in the answer's
    // choseIndex.
    return sendRequestToPlayerColor(std::make_shared<ChooseTechnologyFromDiscoveryRequest>(), _playerColor);
}

runtime::Value ResolveAncientTechnologyDiscoveryStateNode::executeWithResponse() {
    auto answer = std::dynamic_pointer_cast<ChooseTechnologyFromDiscoveryRequest>(request());
    if (!answer) {
        // Thrown before the research rule is called, so an answer of the wrong type leaves the
        // model as it was.
        throw runtime::error::TypeError(
            "the answer to a technology discovery is not a ChooseTechnologyFromDiscoveryRequest");
    }
    // The true waives the cost, where ResearchStateNode passes false. The chosen index goes to the
    // rule as it came in the answer.
    requireGameRules()->researchTechnologyWithIdx(answer->choseIndex(), true, _playerColor, requireGameModel());
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
