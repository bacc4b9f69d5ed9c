/*
 * Answers whether the current player is offered the Influence action, by asking OfferedAction
 * about the InfluenceSpeciesAbility type and storing the reply as the condition's result.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanInfluenceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/OfferedAction.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

ORVIK_DEFINE_CLASS(CanInfluenceAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanInfluenceAICondition",
                   AICondition)

CanInfluenceAICondition::~CanInfluenceAICondition() = default;

void CanInfluenceAICondition::evaluate() {
    // The base evaluation leaves the condition fulfilled, so it runs before setResult and not
    // after it, where it could overwrite the answer.
    AICondition::evaluate();
    // The player model is fetched on each evaluation and not held by this class.
    setResult(OfferedAction::isOffered<model::speciesability::InfluenceSpeciesAbility>(
        RulesSupport::present(currentPlayerModel())));
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
