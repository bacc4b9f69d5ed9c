/*
 * Derives its answer from the seat's action history, counting the entries that belong to the
 * Upgrade ability class. It keeps no flag of its own, so the answer is right for the round only
 * because the history starts empty in each one. With no entry the result is false; with one, two
 * or more it is true.
 */
#include "tavimore/logic/ai/conditions/IsAnyUpgradeDoneInRoundAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(IsAnyUpgradeDoneInRoundAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsAnyUpgradeDoneInRoundAICondition",
                   AICondition)

IsAnyUpgradeDoneInRoundAICondition::~IsAnyUpgradeDoneInRoundAICondition() = default;

void IsAnyUpgradeDoneInRoundAICondition::evaluate() {
    AICondition::evaluate();
    // The history is emptied as each round begins.
    setResult(RulesSupport::present(currentPlayerModel())
                  .countOfActionsInHistoryFor(model::speciesability::UpgradeSpeciesAbility::staticClass()) > 0);
}

}  // namespace tavimore::logic::ai::conditions
