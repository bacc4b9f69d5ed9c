/*
 * Decides whether monoliths are wanted from the state of the game alone, by passing the game model
 * to the shared last-round test.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ShouldBuildMonolithsAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AIConditionSupport.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

ORVIK_DEFINE_CLASS(ShouldBuildMonolithsAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::ShouldBuildMonolithsAICondition",
                   AICondition)

ShouldBuildMonolithsAICondition::~ShouldBuildMonolithsAICondition() = default;

void ShouldBuildMonolithsAICondition::evaluate() {
    // Has to precede setResult, since the base's evaluation would otherwise turn an early round's
    // false into fulfilled.
    AICondition::evaluate();
    // Neither the seat's resources nor the offer of a Build action is looked at here, so a
    // fulfilled answer does not mean that a monolith can be built.
    setResult(AIConditionSupport::isLastRound(RulesSupport::present(aiConfig().gameModel())));
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
