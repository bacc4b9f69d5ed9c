/*
 * Decides by the game's round counter alone; fleets, technologies and neighbours play no part. The
 * answer is therefore the same for every seat in the same round, and once true it stays true as
 * long as the counter rises.
 */
#include "tavimore/logic/ai/conditions/IsPlayerReadyForAttackEnemyPlayerAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(IsPlayerReadyForAttackEnemyPlayerAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsPlayerReadyForAttackEnemyPlayerAICondition",
                   AICondition)

IsPlayerReadyForAttackEnemyPlayerAICondition::IsPlayerReadyForAttackEnemyPlayerAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

IsPlayerReadyForAttackEnemyPlayerAICondition::~IsPlayerReadyForAttackEnemyPlayerAICondition() = default;

void IsPlayerReadyForAttackEnemyPlayerAICondition::evaluate() {
    AICondition::evaluate();
    // The counter starts at 0, so 2 is the third round and still gives false, while 3 gives true.
    setResult(RulesSupport::present(aiConfig().gameModel()).currentRound() >= 3);
}

}  // namespace tavimore::logic::ai::conditions
