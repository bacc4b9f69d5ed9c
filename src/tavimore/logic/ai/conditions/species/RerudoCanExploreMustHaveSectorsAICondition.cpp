/*
 * Replaces the inherited test for explorable hexes with one that looks at the middle positions
 * alone.
 */
#include "tavimore/logic/ai/conditions/species/RerudoCanExploreMustHaveSectorsAICondition.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::conditions::species {

ORVIK_DEFINE_CLASS(
    RerudoCanExploreMustHaveSectorsAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.species::RerudoCanExploreMustHaveSectorsAICondition",
    CanExploreMustHaveSectorsAICondition)

RerudoCanExploreMustHaveSectorsAICondition::~RerudoCanExploreMustHaveSectorsAICondition() = default;

bool RerudoCanExploreMustHaveSectorsAICondition::hasHexModelsToExplore() const {
    // A single middle hex is enough. The base version is not consulted, so hexes elsewhere cannot
    // make this true.
    return !middleHexModelsToExplore()->isEmpty();
}

}  // namespace tavimore::logic::ai::conditions::species
