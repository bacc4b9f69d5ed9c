/*
 * Narrows the must-have exploration test to the middle positions, so inner ones alone do not make
 * exploring urgent for this species.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/RerudoCanExploreMustHaveSectorsAICondition.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species {

ORVIK_DEFINE_CLASS(
    RerudoCanExploreMustHaveSectorsAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.species::RerudoCanExploreMustHaveSectorsAICondition",
    CanExploreMustHaveSectorsAICondition)

RerudoCanExploreMustHaveSectorsAICondition::~RerudoCanExploreMustHaveSectorsAICondition() = default;

bool RerudoCanExploreMustHaveSectorsAICondition::hasHexModelsToExplore() const {
    // With two inner positions and an empty middle list this is false; a single middle position
    // makes it true. The list itself must exist, even when empty.
    return !middleHexModelsToExplore()->isEmpty();
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species
