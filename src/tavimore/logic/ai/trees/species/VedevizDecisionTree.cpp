/*
 * Replaces three tests of the inherited graph with species versions: must-have technologies,
 * upkeep and must-have hexes. Each method only creates a condition for the given player model and
 * configuration; the shape of the graph and the place of each test stay with the base class.
 */
#include "tavimore/logic/ai/trees/species/VedevizDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/ai/conditions/species/VedevizAvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/species/VedevizAvailableMustHaveTechnologiesAICondition.h"
#include "tavimore/logic/ai/conditions/species/VedevizIsUpkeepToAcceptAICondition.h"

namespace tavimore::logic::ai::trees::species {

ORVIK_DEFINE_CLASS(VedevizDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::VedevizDecisionTree",
                   CommonDecisionTree)

VedevizDecisionTree::VedevizDecisionTree() = default;

VedevizDecisionTree::~VedevizDecisionTree() = default;

// Each species condition is handed back as its common base type, so it must keep deriving from
// that type or the pointer conversion no longer compiles.
std::shared_ptr<ai::conditions::AvailableMustHaveTechnologiesAICondition>
VedevizDecisionTree::availableMustHaveTechnologiesForPlayerModel(const PlayerModel& playerModel,
                                                                 const helper::AIConfig& aiConfig) {
    return conditionFor<ai::conditions::species::VedevizAvailableMustHaveTechnologiesAICondition>(playerModel, aiConfig);
}

// Changes only how the upkeep question is answered, not which nodes follow the answer.
std::shared_ptr<ai::conditions::IsUpkeepToAcceptAICondition> VedevizDecisionTree::isUpkeepToAcceptForPlayerModel(
    const PlayerModel& playerModel, const helper::AIConfig& aiConfig) {
    return conditionFor<ai::conditions::species::VedevizIsUpkeepToAcceptAICondition>(playerModel, aiConfig);
}

std::shared_ptr<ai::conditions::AvailableMustHaveHexesToInfluenceAICondition>
VedevizDecisionTree::availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel,
                                                                     const helper::AIConfig& aiConfig) {
    // No argument beyond model and configuration is passed, so whatever is special to the species
    // has to live in the condition class itself.
    return conditionFor<ai::conditions::species::VedevizAvailableMustHaveHexesToInfluenceAICondition>(playerModel,
                                                                                                   aiConfig);
}

}  // namespace tavimore::logic::ai::trees::species
