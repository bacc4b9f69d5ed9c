/*
 * Swaps one condition in the inherited graph, the must-have hexes test, for the species' own
 * class. The other departure, fightsAncients answering false, sits inline in the class and needs
 * nothing here.
 */
#include "tavimore/logic/ai/trees/species/DuduzDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/ai/conditions/CanExploreAICondition.h"
#include "tavimore/logic/ai/conditions/IsMainActionAICondition.h"
#include "tavimore/logic/ai/conditions/species/DuduzAvailableMustHaveHexesToInfluenceAICondition.h"

namespace tavimore::logic::ai::trees::species {

ORVIK_DEFINE_CLASS(DuduzDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::DuduzDecisionTree",
                   CommonDecisionTree)

namespace ac = ai::conditions;

DuduzDecisionTree::DuduzDecisionTree() = default;

DuduzDecisionTree::~DuduzDecisionTree() = default;

std::shared_ptr<ac::AvailableMustHaveHexesToInfluenceAICondition>
DuduzDecisionTree::availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel,
                                                                   const helper::AIConfig& aiConfig) {
    // Returned as a pointer to the common condition type, so the species condition must derive
    // from it; the including of its full header is what lets the conversion compile.
    return conditionFor<ac::species::DuduzAvailableMustHaveHexesToInfluenceAICondition>(playerModel, aiConfig);
}

}  // namespace tavimore::logic::ai::trees::species
