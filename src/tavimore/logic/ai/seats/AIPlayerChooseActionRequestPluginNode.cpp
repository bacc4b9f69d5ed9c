/*
 * Answers the choice of an action with an index: a computed answer brings its index along, while
 * the fallback looks one up in the player model's available actions. The base template reaches
 * these steps through createDecision, copyAnswer and fallBack.
 */
#include "tavimore/logic/ai/seats/AIPlayerChooseActionRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/seats/AIPlayerNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::logic::ai::seats {

using request::action::ChooseActionRequest;

ORVIK_DEFINE_CLASS(AIPlayerChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerChooseActionRequestPluginNode", AIConcurrencyPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerChooseActionRequestPluginNode>());
                   }))

AIPlayerChooseActionRequestPluginNode::AIPlayerChooseActionRequestPluginNode(std::string name)
    : AIRequestPluginNode(std::move(name)) {}

AIPlayerChooseActionRequestPluginNode::~AIPlayerChooseActionRequestPluginNode() = default;

std::shared_ptr<ai::decisions::ChooseActionAIDecision> AIPlayerChooseActionRequestPluginNode::decisionFor(
    const ChooseActionRequest&) {
    // The request itself goes unread, as both factories come from the seat. The plugin must
    // therefore sit under an AIPlayerNode when a decision is made.
    const AIPlayerNode& seat = requireAIPlayer();
    return std::make_shared<ai::decisions::ChooseActionAIDecision>(seat.aiShipSetFactory(),
                                                                seat.aiUpgradeScheduleFactory());
}

void AIPlayerChooseActionRequestPluginNode::copyAnswerFields(const ChooseActionRequest& head,
                                                             ChooseActionRequest& live) {
    live.setChoseActionIndex(head.choseActionIndex());
}

void AIPlayerChooseActionRequestPluginNode::setFallback(ChooseActionRequest& live) {
    const auto& offered = RulesSupport::present(RulesSupport::present(playerModel()).availableActions());
    // The last position stands unless the loop finds a pass. With three actions and a pass at
    // position 1 the answer is 1; without a pass it is 2. An empty list skips the loop and leaves
    // -1.
    int32_t index = offered.size() - 1;
    for (int32_t i = 0; i < offered.size(); ++i) {
        // The cast also matches classes derived from PassSpeciesAbility, and the first match ends
        // the search.
        if (std::dynamic_pointer_cast<model::speciesability::coreability::PassSpeciesAbility>(offered.at(i))) {
            index = i;
            break;
        }
    }
    live.setChoseActionIndex(index);
}

}  // namespace tavimore::logic::ai::seats
