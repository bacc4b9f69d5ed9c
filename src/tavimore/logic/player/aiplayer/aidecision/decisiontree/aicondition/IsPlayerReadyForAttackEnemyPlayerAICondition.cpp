/*
 * Holds back attacks on other players in the early game by comparing the game model's current
 * round with a fixed first round.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsPlayerReadyForAttackEnemyPlayerAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

ORVIK_DEFINE_CLASS(IsPlayerReadyForAttackEnemyPlayerAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsPlayerReadyForAttackEnemyPlayerAICondition",
                   AICondition)

IsPlayerReadyForAttackEnemyPlayerAICondition::IsPlayerReadyForAttackEnemyPlayerAICondition(
    const std::shared_ptr<model::player::PlayerColor>& playerColor, const AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

IsPlayerReadyForAttackEnemyPlayerAICondition::~IsPlayerReadyForAttackEnemyPlayerAICondition() = default;

void IsPlayerReadyForAttackEnemyPlayerAICondition::evaluate() {
    // The base's evaluation marks the condition fulfilled, so it has to come before the round
    // test.
    AICondition::evaluate();
    // Rounds 1 and 2 give false, round 3 and those after it give true. The seat's ships and
    // resources play no part, and the start is one round later than that of
    // IsPlayerReadyForStartUpgradeAICondition.
    setResult(RulesSupport::present(aiConfig().gameModel()).currentRound() >= 3);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
