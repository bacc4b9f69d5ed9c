/*
 * Builds the species' own research and must-have exploration branches and its orbital test for the
 * common graph. Each branch method receives the node to continue with when its tests fail and
 * returns the entry node of a small subgraph, so the caller can chain branches without knowing
 * their inside. The leaves are verdicts that name the chosen action.
 */
#include "tavimore/logic/ai/trees/species/RerudoDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/ai/conditions/CanExploreAICondition.h"
#include "tavimore/logic/ai/conditions/CanResearchAICondition.h"
#include "tavimore/logic/ai/conditions/CanResearchTechnologyWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/IsMainActionAICondition.h"
#include "tavimore/logic/ai/conditions/ShouldBuildOrbitalsAICondition.h"
#include "tavimore/logic/ai/conditions/species/RerudoAvailableTechnologiesAICondition.h"
#include "tavimore/logic/ai/conditions/species/RerudoCanExploreMustHaveSectorsAICondition.h"

namespace tavimore::logic::ai::trees::species {

ORVIK_DEFINE_CLASS(RerudoDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::RerudoDecisionTree",
                   CommonDecisionTree)

namespace ac = ai::conditions;

RerudoDecisionTree::RerudoDecisionTree() = default;

RerudoDecisionTree::~RerudoDecisionTree() = default;

// The branch is assembled from its end back to its entry, because decide needs its successor nodes
// to exist already. At run time the order is the reverse: can research, then a technology is
// available, then payment without trade.
graph::DecisionTreeNodePtr RerudoDecisionTree::researchBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                   const ChooserPtr& chooseTechnologyStrategy,
                                                                   const PlayerModel& playerModel,
                                                                   const helper::AIConfig& aiConfig) {
    // The node for the failed test comes first and the one for the passed test second: no payment
    // without a trade gives Trade, otherwise RD.
    graph::DecisionTreeNodePtr pay = decide(conditionFor<ac::CanResearchTechnologyWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::RD()));
    // Only this condition receives the technology chooser. A failure here leads to the same
    // exitNode object as a failure of the entry test, so both ways out meet again.
    graph::DecisionTreeNodePtr plan =
        decide(conditionFor<ac::species::RerudoAvailableTechnologiesAICondition>(playerModel, aiConfig,
                                                                                 chooseTechnologyStrategy),
               exitNode, pay);
    return decide(conditionFor<ac::CanResearchAICondition>(playerModel, aiConfig), exitNode, plan);
}

graph::DecisionTreeNodePtr RerudoDecisionTree::mustHaveExploreBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                          const PlayerModel& playerModel,
                                                                          const helper::AIConfig& aiConfig) {
    // One test is enough here: a failure continues at exitNode, a pass ends in Expand.
    return decide(conditionFor<ac::species::RerudoCanExploreMustHaveSectorsAICondition>(playerModel, aiConfig),
                  exitNode, verdict(VerdictType::Expand()));
}

std::shared_ptr<ac::ShouldBuildOrbitalsAICondition> RerudoDecisionTree::shouldBuildOrbitalsForPlayerModel(
    const PlayerModel& playerModel, const helper::AIConfig& aiConfig) {
    return conditionFor<ac::ShouldBuildOrbitalsAICondition>(playerModel, aiConfig, 2);
}

}  // namespace tavimore::logic::ai::trees::species
