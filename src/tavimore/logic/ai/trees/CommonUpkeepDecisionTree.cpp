/*
 * Builds the small graph for upkeep by putting the colonize branch in front of a single money
 * test. The money test is made first because the colonize branch takes it as its exit node and
 * falls through to it.
 */
#include "tavimore/logic/ai/trees/CommonUpkeepDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/IsUpkeepWithoutTradeAICondition.h"

namespace tavimore::logic::ai::trees {

ORVIK_DEFINE_CLASS(CommonUpkeepDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree::CommonUpkeepDecisionTree",
                   CommonDecisionTree)

CommonUpkeepDecisionTree::CommonUpkeepDecisionTree() = default;

CommonUpkeepDecisionTree::~CommonUpkeepDecisionTree() = default;

void CommonUpkeepDecisionTree::initializeWithPlayerModel(const model::player::PlayerModelPtr& playerModel,
                                                         const helper::AIConfig& aiConfig) {
    // A null player model fails here, before any node is made.
    const PlayerModel& seat = RulesSupport::present(playerModel);
    // Fulfilled means upkeep can be met without trade, so the verdict is Pass; unfulfilled gives
    // Trade.
    graph::DecisionTreeNodePtr upkeep =
        decide(conditionFor<ai::conditions::IsUpkeepWithoutTradeAICondition>(seat, aiConfig),
               verdict(VerdictType::Trade()), verdict(VerdictType::Pass()));
    setRootNode(colonizeBranchWithExitNode(upkeep, seat, aiConfig));
}

}  // namespace tavimore::logic::ai::trees
