/*
 * Supplies Vedeviz versions of three conditions: must-have technologies, acceptable upkeep and
 * must-have hexes to influence. Each goes through a virtual hook that returns the common condition
 * type, so the base class can place it in the graph without knowing the species. No branch is
 * rebuilt here.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/species/VedevizDecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/VedevizAvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/VedevizAvailableMustHaveTechnologiesAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/VedevizIsUpkeepToAcceptAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species {

ORVIK_DEFINE_CLASS(VedevizDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::VedevizDecisionTree",
                   CommonDecisionTree)

VedevizDecisionTree::VedevizDecisionTree() = default;

VedevizDecisionTree::~VedevizDecisionTree() = default;

std::shared_ptr<aicondition::AvailableMustHaveTechnologiesAICondition>
VedevizDecisionTree::availableMustHaveTechnologiesForPlayerModel(const PlayerModel& playerModel,
                                                                 const AIConfig& aiConfig) {
    // The hook must declare the common type because an override returning a shared pointer to the
    // derived class would not compile. The derived pointer converts on return.
    return conditionFor<aicondition::species::VedevizAvailableMustHaveTechnologiesAICondition>(playerModel, aiConfig);
}

std::shared_ptr<aicondition::IsUpkeepToAcceptAICondition> VedevizDecisionTree::isUpkeepToAcceptForPlayerModel(
    const PlayerModel& playerModel, const AIConfig& aiConfig) {
    // This test belongs to the species graph only. In the upkeep phase the factory returns
    // CommonUpkeepDecisionTree, which is not a Vedeviz tree, so this override plays no part there.
    return conditionFor<aicondition::species::VedevizIsUpkeepToAcceptAICondition>(playerModel, aiConfig);
}

std::shared_ptr<aicondition::AvailableMustHaveHexesToInfluenceAICondition>
VedevizDecisionTree::availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel,
                                                                     const AIConfig& aiConfig) {
    // DuduzDecisionTree overrides the same hook with a different condition class, so a change to
    // the hook's signature has to be made in both trees.
    return conditionFor<aicondition::species::VedevizAvailableMustHaveHexesToInfluenceAICondition>(playerModel,
                                                                                                   aiConfig);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species
