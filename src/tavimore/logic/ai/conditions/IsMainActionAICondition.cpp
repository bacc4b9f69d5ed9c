/*
 * Compares the actions the seat is offered now with the core actions the rules give for its
 * colour, and answers true when the two differ.
 */
#include "tavimore/logic/ai/conditions/IsMainActionAICondition.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(IsMainActionAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsMainActionAICondition",
                   AICondition)

IsMainActionAICondition::~IsMainActionAICondition() = default;

void IsMainActionAICondition::evaluate() {
    AICondition::evaluate();
    const auto& player = RulesSupport::present(currentPlayerModel());
    auto core =
        RulesSupport::present(aiConfig().gameRules()).coreActionsForPlayerColor(player.color(), aiConfig().gameModel());
    // Tested by inequality, not by length. If the core list is diplomacy, trade, colonise and
    // pass, an offer of those four plus one more gives true, while exactly those four give false.
    setResult(!RulesSupport::present(player.availableActions()).equals(runtime::Value(core)));
}

}  // namespace tavimore::logic::ai::conditions
