/*
 * Specializes the common graph at a single point: the condition that decides on building orbitals
 * is created with a limit of two, while the branch around it stays the base class's work.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/DazeroDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ShouldBuildOrbitalsAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species {

ORVIK_DEFINE_CLASS(DazeroDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::DazeroDecisionTree",
                   CommonDecisionTree)

DazeroDecisionTree::DazeroDecisionTree() = default;

DazeroDecisionTree::~DazeroDecisionTree() = default;

std::shared_ptr<aicondition::ShouldBuildOrbitalsAICondition> DazeroDecisionTree::shouldBuildOrbitalsForPlayerModel(
    const PlayerModel& playerModel, const AIConfig& aiConfig) {
    // The 2 travels through conditionFor as an extra argument after the player and configuration.
    // RerudoDecisionTree passes the same number in its own override, so changing it here leaves
    // that species as it is.
    return conditionFor<aicondition::ShouldBuildOrbitalsAICondition>(playerModel, aiConfig, 2);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species
