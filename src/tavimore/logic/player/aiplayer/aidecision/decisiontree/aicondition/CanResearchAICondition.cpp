/*
 * Answers whether the current player is offered the Research action, by looking for the
 * ResearchSpeciesAbility type among the offers and keeping the reply as the result.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanResearchAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/OfferedAction.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

ORVIK_DEFINE_CLASS(CanResearchAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanResearchAICondition",
                   AICondition)

CanResearchAICondition::~CanResearchAICondition() = default;

void CanResearchAICondition::evaluate() {
    // Runs first because the base marks the condition fulfilled; the offer test below must have
    // the last word.
    AICondition::evaluate();
    // Only the offer counts here: whether a technology is worth taking or can be paid for is left
    // to other conditions.
    setResult(OfferedAction::isOffered<model::speciesability::ResearchSpeciesAbility>(
        RulesSupport::present(currentPlayerModel())));
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
