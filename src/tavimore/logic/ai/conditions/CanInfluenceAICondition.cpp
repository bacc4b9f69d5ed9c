/*
 * Bases its verdict solely on whether an influence ability is among the actions offered to the
 * current player.
 */
#include "tavimore/logic/ai/conditions/CanInfluenceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanInfluenceAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanInfluenceAICondition",
                   AICondition)

CanInfluenceAICondition::~CanInfluenceAICondition() = default;

void CanInfluenceAICondition::evaluate() {
    AICondition::evaluate();
    // Replaces the fulfilled result left by the base evaluation, so this must stay after that
    // call.
    setResult(OfferedAction::isOffered<model::speciesability::InfluenceSpeciesAbility>(
        RulesSupport::present(currentPlayerModel())));
}

}  // namespace tavimore::logic::ai::conditions
