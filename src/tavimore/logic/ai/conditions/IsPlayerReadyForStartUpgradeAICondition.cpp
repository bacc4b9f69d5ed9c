/*
 * Holds upgrades back during the opening round by looking at the round counter and nothing else
 * about the seat.
 */
#include "tavimore/logic/ai/conditions/IsPlayerReadyForStartUpgradeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(IsPlayerReadyForStartUpgradeAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsPlayerReadyForStartUpgradeAICondition",
                   AICondition)

IsPlayerReadyForStartUpgradeAICondition::~IsPlayerReadyForStartUpgradeAICondition() = default;

void IsPlayerReadyForStartUpgradeAICondition::evaluate() {
    AICondition::evaluate();
    // The counter is 0 in the first round, which gives false; from 1 on the result is true.
    setResult(RulesSupport::present(aiConfig().gameModel()).currentRound() > 0);
}

}  // namespace tavimore::logic::ai::conditions
