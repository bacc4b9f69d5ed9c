/*
 * Picks the action an AI player takes on its turn. createDecision equips the decision with two
 * factories owned by the AI player's node, and copyAnswer transfers the chosen index to the live
 * request. fallBack instead searches the player's available actions itself. In both cases the
 * answer is a single index, not an action object.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerChooseActionRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/AIPlayerNode.h"
#include "tavimore/logic/player/aiplayer/aidecision/ChooseActionAIDecision.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::logic::player::aiplayer {

using request::action::ChooseActionRequest;

ORVIK_DEFINE_CLASS(AIPlayerChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerChooseActionRequestPluginNode",
                   AIConcurrencyPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AIPlayerChooseActionRequestPluginNode>());
                   }))

AIPlayerChooseActionRequestPluginNode::AIPlayerChooseActionRequestPluginNode(std::string name)
    : AIConcurrencyPluginNode(std::move(name)) {}

AIPlayerChooseActionRequestPluginNode::~AIPlayerChooseActionRequestPluginNode() = default;

bool AIPlayerChooseActionRequestPluginNode::canHandleRequest(const RequestPtr& request) {
    return std::dynamic_pointer_cast<ChooseActionRequest>(request) != nullptr;
}

std::shared_ptr<ChooseActionRequest> AIPlayerChooseActionRequestPluginNode::chooseActionRequest() const {
    return std::dynamic_pointer_cast<ChooseActionRequest>(request());
}

aidecision::AIDecisionPtr AIPlayerChooseActionRequestPluginNode::createDecision(
    const quandrel::arbiter::request::Request&) {
    // The factories come from the parent AI player, so the node must be attached to one before a
    // decision can be created.
    const AIPlayerNode& seat = requireAIPlayer();
    return std::make_shared<aidecision::ChooseActionAIDecision>(seat.aiShipSetFactory(),
                                                                seat.aiUpgradeScheduleFactory());
}

void AIPlayerChooseActionRequestPluginNode::copyAnswer(const quandrel::arbiter::request::Request& head,
                                                       quandrel::arbiter::request::Request& live) {
    // Only the index is copied, so it keeps its meaning only while the prepared and the live
    // request refer to the same order of actions.
    dynamic_cast<ChooseActionRequest&>(live).setChoseActionIndex(
        dynamic_cast<const ChooseActionRequest&>(head).choseActionIndex());
}

void AIPlayerChooseActionRequestPluginNode::fallBack(quandrel::arbiter::request::Request& live) {
    const auto& offered = RulesSupport::present(RulesSupport::present(playerModel()).availableActions());
    // Starts at the last action, which stands if the loop finds no pass. With three actions and a
    // pass at position 1 the result is 1; with no pass it is 2. An empty list skips the loop and
    // leaves -1.
    int32_t index = offered.size() - 1;
    for (int32_t i = 0; i < offered.size(); ++i) {
        // The cast also accepts classes derived from the pass ability, and a null entry simply
        // does not match.
        if (std::dynamic_pointer_cast<model::speciesability::coreability::PassSpeciesAbility>(offered.at(i))) {
            index = i;
            // Stopping here makes the first pass win if several are offered.
            break;
        }
    }
    dynamic_cast<ChooseActionRequest&>(live).setChoseActionIndex(index);
}

}  // namespace tavimore::logic::player::aiplayer
