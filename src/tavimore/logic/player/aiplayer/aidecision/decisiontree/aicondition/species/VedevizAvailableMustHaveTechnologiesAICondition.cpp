/*
 * Extends the common must-have technologies with one more name at construction, leaving the
 * evaluation itself to the base class.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/VedevizAvailableMustHaveTechnologiesAICondition.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species {

ORVIK_DEFINE_CLASS(
    VedevizAvailableMustHaveTechnologiesAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.species::VedevizAvailableMustHaveTechnologiesAICondition",
    AvailableMustHaveTechnologiesAICondition)

VedevizAvailableMustHaveTechnologiesAICondition::VedevizAvailableMustHaveTechnologiesAICondition(
    const std::shared_ptr<model::player::PlayerColor>& playerColor, const AIConfig& aiConfig)
    : AvailableMustHaveTechnologiesAICondition(playerColor, aiConfig) {
    // The base constructor has finished by now, so the common names are already listed and this
    // one follows them. The name is plain text and has to match the technology's own name exactly.
    addMustHaveTechnologyName("quantum-grid");
}

VedevizAvailableMustHaveTechnologiesAICondition::~VedevizAvailableMustHaveTechnologiesAICondition() = default;

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species
