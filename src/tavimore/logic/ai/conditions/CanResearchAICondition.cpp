/*
 * Takes the offer of a research ability to the current player as the whole test for this
 * condition.
 */
#include "tavimore/logic/ai/conditions/CanResearchAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanResearchAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanResearchAICondition",
                   AICondition)

CanResearchAICondition::~CanResearchAICondition() = default;

void CanResearchAICondition::evaluate() {
    // Comes before the offer check because the base evaluation leaves a result that the check must
    // overwrite.
    AICondition::evaluate();
    setResult(OfferedAction::isOffered<model::speciesability::ResearchSpeciesAbility>(
        RulesSupport::present(currentPlayerModel())));
}

}  // namespace tavimore::logic::ai::conditions
