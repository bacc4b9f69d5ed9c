/*
 * Asks the rules for two action lists, the seat's current pool and its full list, and answers
 * whether they are equal. Both are asked for the same colour and the same game model, so a
 * difference comes from the seat's situation and not from the inputs.
 */
#include "tavimore/logic/ai/conditions/IsActionPhaseAICondition.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(IsActionPhaseAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsActionPhaseAICondition",
                   AICondition)

IsActionPhaseAICondition::~IsActionPhaseAICondition() = default;

void IsActionPhaseAICondition::evaluate() {
    AICondition::evaluate();
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    const auto& color = RulesSupport::present(currentPlayerModel()).color();
    // If the full list held six actions and the pool just two of them, the lists would differ and
    // the result would be false.
    auto pool = rules.actionsPoolForPlayerColor(color, aiConfig().gameModel());
    auto actions = rules.actionsForPlayerColor(color, aiConfig().gameModel());
    // Element by element: actions compare by kind and factor.
    setResult(RulesSupport::present(pool).equals(runtime::Value(actions)));
}

}  // namespace tavimore::logic::ai::conditions
