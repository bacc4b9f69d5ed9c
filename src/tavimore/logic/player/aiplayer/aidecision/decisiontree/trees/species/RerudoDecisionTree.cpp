/*
 * Replaces two branches and one condition of the common graph for the Rerudo. The research branch
 * chains three tests towards a trade or research verdict, the must-have exploration branch is a
 * single test, and the orbitals condition gets its own limit. Both branches receive an exit node
 * from the caller and lead there when they have nothing to do, which is how they link to the rest
 * of the graph.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/RerudoDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanExploreAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanResearchAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanResearchTechnologyWithoutTradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsMainActionAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ShouldBuildOrbitalsAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/RerudoAvailableTechnologiesAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/RerudoCanExploreMustHaveSectorsAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species {

ORVIK_DEFINE_CLASS(RerudoDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::RerudoDecisionTree",
                   CommonDecisionTree)

namespace ac = aicondition;

RerudoDecisionTree::RerudoDecisionTree() = default;

RerudoDecisionTree::~RerudoDecisionTree() = default;

// Nodes are created from the last question to the first, because each decide call needs its
// successors ready. The walk runs the other way: can the seat research, is there a technology to
// choose, can it be had without trading. The same exit node is used for a "no" to either of the
// first two questions, so it has two ways in from this branch.
DecisionTreeNodePtr RerudoDecisionTree::researchBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                   const ChooserPtr& chooseTechnologyStrategy,
                                                                   const PlayerModel& playerModel,
                                                                   const AIConfig& aiConfig) {
    // By now research is settled and only the means are open, so neither outcome leads to the
    // exit: Trade when the technology cannot be had without trading, RD when it can.
    DecisionTreeNodePtr pay = decide(conditionFor<ac::CanResearchTechnologyWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::RD()));
    // The strategy passed in by the caller reaches this condition alone; the other two tests in
    // the branch do not depend on it.
    DecisionTreeNodePtr plan =
        decide(conditionFor<ac::species::RerudoAvailableTechnologiesAICondition>(playerModel, aiConfig,
                                                                                 chooseTechnologyStrategy),
               exitNode, pay);
    // This first test guards the others: a seat that cannot research leaves at once and the
    // technology choice is not reached. For example, yes, yes, no ends in Trade, while yes, no
    // ends at the exit node.
    return decide(conditionFor<ac::CanResearchAICondition>(playerModel, aiConfig), exitNode, plan);
}

DecisionTreeNodePtr RerudoDecisionTree::mustHaveExploreBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                          const PlayerModel& playerModel,
                                                                          const AIConfig& aiConfig) {
    // The exit node stands in the place of the failed test and Expand in that of the passed one,
    // the same order as in the research branch.
    return decide(conditionFor<ac::species::RerudoCanExploreMustHaveSectorsAICondition>(playerModel, aiConfig),
                  exitNode, verdict(VerdictType::Expand()));
}

std::shared_ptr<ac::ShouldBuildOrbitalsAICondition> RerudoDecisionTree::shouldBuildOrbitalsForPlayerModel(
    const PlayerModel& playerModel, const AIConfig& aiConfig) {
    // The limit of two orbitals is an argument of the shared condition class, so no Rerudo version
    // of that class is needed.
    return conditionFor<ac::ShouldBuildOrbitalsAICondition>(playerModel, aiConfig, 2);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species
