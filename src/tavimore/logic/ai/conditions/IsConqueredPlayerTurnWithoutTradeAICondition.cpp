/*
 * Builds on the parent's evaluation and then applies the last-round trade step with Science as the
 * target.
 */
#include "tavimore/logic/ai/conditions/IsConqueredPlayerTurnWithoutTradeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(
    IsConqueredPlayerTurnWithoutTradeAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsConqueredPlayerTurnWithoutTradeAICondition",
    CanDoWithoutTradeAICondition)

IsConqueredPlayerTurnWithoutTradeAICondition::~IsConqueredPlayerTurnWithoutTradeAICondition() = default;

void IsConqueredPlayerTurnWithoutTradeAICondition::evaluate() {
    // The parent has to run first: the last-round step follows it so that its outcome is the one
    // that stands.
    CanDoWithoutTradeAICondition::evaluate();
    evaluateLastRoundTradeToward(model::ResourceType::Science());
}

}  // namespace tavimore::logic::ai::conditions
