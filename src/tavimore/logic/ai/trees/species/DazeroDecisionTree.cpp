/*
 * Feeds a single species choice into the inherited graph: the orbital test is the common condition
 * class, built through conditionFor with an extra argument.
 */
#include "tavimore/logic/ai/trees/species/DazeroDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/ai/conditions/ShouldBuildOrbitalsAICondition.h"

namespace tavimore::logic::ai::trees::species {

ORVIK_DEFINE_CLASS(DazeroDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::DazeroDecisionTree",
                   CommonDecisionTree)

DazeroDecisionTree::DazeroDecisionTree() = default;

DazeroDecisionTree::~DazeroDecisionTree() = default;

std::shared_ptr<ai::conditions::ShouldBuildOrbitalsAICondition> DazeroDecisionTree::shouldBuildOrbitalsForPlayerModel(
    const PlayerModel& playerModel, const helper::AIConfig& aiConfig) {
    // The trailing 2 is the orbital limit; a different limit needs no new condition class, only
    // another number here.
    return conditionFor<ai::conditions::ShouldBuildOrbitalsAICondition>(playerModel, aiConfig, 2);
}

}  // namespace tavimore::logic::ai::trees::species
