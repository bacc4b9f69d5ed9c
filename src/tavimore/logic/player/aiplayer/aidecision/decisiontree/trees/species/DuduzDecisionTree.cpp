/*
 * Swaps one condition of the common graph, the test for must-have hexes to influence, for a Duduz
 * version. The base class keeps building the graph and receives the replacement through a virtual
 * hook.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/DuduzDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanExploreAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsMainActionAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/DuduzAvailableMustHaveHexesToInfluenceAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species {

// The registered name is a separate string and does not mirror the C++ namespace: it has no
// "trees" level. Renaming the namespace therefore does not change it.
ORVIK_DEFINE_CLASS(DuduzDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::DuduzDecisionTree",
                   CommonDecisionTree)

namespace ac = aicondition;

DuduzDecisionTree::DuduzDecisionTree() = default;

DuduzDecisionTree::~DuduzDecisionTree() = default;

std::shared_ptr<ac::AvailableMustHaveHexesToInfluenceAICondition>
DuduzDecisionTree::availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel,
                                                                   const AIConfig& aiConfig) {
    // The species condition is returned as a pointer to the common condition type, so it must stay
    // derived from that type, and its full definition has to be included for the conversion to
    // compile.
    return conditionFor<ac::species::DuduzAvailableMustHaveHexesToInfluenceAICondition>(playerModel, aiConfig);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species
