/*
 * Builds the short graph used in the upkeep phase. The colonize branch is asked first, and its
 * exit leads to a test of whether upkeep can be met without trading, which ends in Pass or Trade.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/CommonUpkeepDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsUpkeepWithoutTradeAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees {

ORVIK_DEFINE_CLASS(CommonUpkeepDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree::CommonUpkeepDecisionTree",
                   CommonDecisionTree)

CommonUpkeepDecisionTree::CommonUpkeepDecisionTree() = default;

CommonUpkeepDecisionTree::~CommonUpkeepDecisionTree() = default;

void CommonUpkeepDecisionTree::initializeWithPlayerModel(const model::player::PlayerModelPtr& playerModel,
                                                         const AIConfig& aiConfig) {
    const PlayerModel& seat = RulesSupport::present(playerModel);
    // The second argument of decide is the outcome of a failed test and the third that of a passed
    // one, so swapping the two verdicts would make the seat pass exactly when it has to trade.
    DecisionTreeNodePtr upkeep =
        decide(conditionFor<aicondition::IsUpkeepWithoutTradeAICondition>(seat, aiConfig),
               verdict(VerdictType::Trade()), verdict(VerdictType::Pass()));
    // The graph is built from its end: the upkeep test must exist before the colonize branch,
    // which takes it as its exit node.
    setRootNode(colonizeBranchWithExitNode(upkeep, seat, aiConfig));
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees
