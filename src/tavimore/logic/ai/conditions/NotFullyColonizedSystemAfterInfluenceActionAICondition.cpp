/*
 * Puts a colony ship count in front of the inherited colonisation search. Only a surplus lets the
 * search run; otherwise the outcome is reset here without calling any base evaluate.
 */
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAfterInfluenceActionAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(
    NotFullyColonizedSystemAfterInfluenceActionAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::NotFullyColonizedSystemAfterInfluenceActionAICondition",
    NotFullyColonizedSystemAICondition)

NotFullyColonizedSystemAfterInfluenceActionAICondition::~NotFullyColonizedSystemAfterInfluenceActionAICondition() =
    default;

void NotFullyColonizedSystemAfterInfluenceActionAICondition::evaluate() {
    const auto& player = RulesSupport::present(currentPlayerModel());
    // Strictly more is needed: with a maximum of 3, holding 3 ships refuses and holding 4 runs the
    // search.
    if (player.currentColonyShips() > player.maximalColonyShips()) {
        NotFullyColonizedSystemAICondition::evaluate();
        return;
    }
    // Deliberately not marked evaluated: the graph may ask again later in the walk.
    clearPotentialColonizations();
    // With the list already dropped, records from an earlier surplus cannot linger beside this
    // refusal.
    setResult(false);
}

}  // namespace tavimore::logic::ai::conditions
