/*
 * Runs the inherited no-trade evaluation and then the last-round money step, using one fixed
 * resource type for the upkeep tree.
 */
#include "tavimore/logic/ai/conditions/IsUpkeepWithoutTradeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(
    IsUpkeepWithoutTradeAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsUpkeepWithoutTradeAICondition",
    CanDoWithoutTradeAICondition)

IsUpkeepWithoutTradeAICondition::~IsUpkeepWithoutTradeAICondition() = default;

void IsUpkeepWithoutTradeAICondition::evaluate() {
    CanDoWithoutTradeAICondition::evaluate();
    // Kept after the base evaluation, so whatever this step decides for the last round is the
    // final word.
    evaluateLastRoundTradeToward(model::ResourceType::Money());
}

}  // namespace tavimore::logic::ai::conditions
