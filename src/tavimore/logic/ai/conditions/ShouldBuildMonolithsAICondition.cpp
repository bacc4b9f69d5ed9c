/*
 * Takes its whole answer from the game model's round, through the last-round test in
 * AIConditionSupport.
 */
#include "tavimore/logic/ai/conditions/ShouldBuildMonolithsAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/AIConditionSupport.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(ShouldBuildMonolithsAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::ShouldBuildMonolithsAICondition",
                   AICondition)

ShouldBuildMonolithsAICondition::~ShouldBuildMonolithsAICondition() = default;

void ShouldBuildMonolithsAICondition::evaluate() {
    AICondition::evaluate();
    // Stock and building sites are not looked at here, so a fulfilled result says only that the
    // round is right. A null game model is the null-reference error.
    setResult(AIConditionSupport::isLastRound(RulesSupport::present(aiConfig().gameModel())));
}

}  // namespace tavimore::logic::ai::conditions
