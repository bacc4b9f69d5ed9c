/*
 * Narrows the inherited exploration check to the two nearer rings by overriding the list test that
 * the base evaluation calls.
 */
#include "tavimore/logic/ai/conditions/CanExploreMustHaveSectorsAICondition.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(
    CanExploreMustHaveSectorsAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanExploreMustHaveSectorsAICondition",
    CanExploreAICondition)

CanExploreMustHaveSectorsAICondition::~CanExploreMustHaveSectorsAICondition() = default;

// With only outer positions this is false, although the inherited count is positive.
bool CanExploreMustHaveSectorsAICondition::hasHexModelsToExplore() const {
    return !innerHexModelsToExplore()->isEmpty() || !middleHexModelsToExplore()->isEmpty();
}

}  // namespace tavimore::logic::ai::conditions
