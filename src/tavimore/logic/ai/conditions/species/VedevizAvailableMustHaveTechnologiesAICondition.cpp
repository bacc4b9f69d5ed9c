/*
 * Adds one technology name to the must-have condition at construction and leaves its evaluation as
 * inherited.
 */
#include "tavimore/logic/ai/conditions/species/VedevizAvailableMustHaveTechnologiesAICondition.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::conditions::species {

ORVIK_DEFINE_CLASS(
    VedevizAvailableMustHaveTechnologiesAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.species::VedevizAvailableMustHaveTechnologiesAICondition",
    AvailableMustHaveTechnologiesAICondition)

VedevizAvailableMustHaveTechnologiesAICondition::VedevizAvailableMustHaveTechnologiesAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AvailableMustHaveTechnologiesAICondition(playerColor, aiConfig) {
    // Runs after the base constructor, so the name joins whatever the base has set up, and it is
    // in place before any evaluation can start.
    addMustHaveTechnologyName("quantum-grid");
}

VedevizAvailableMustHaveTechnologiesAICondition::~VedevizAvailableMustHaveTechnologiesAICondition() = default;

}  // namespace tavimore::logic::ai::conditions::species
