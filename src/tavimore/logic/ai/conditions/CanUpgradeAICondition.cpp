/*
 * Lets the condition hold exactly when an upgrade ability is among the current player's offered
 * actions.
 */
#include "tavimore/logic/ai/conditions/CanUpgradeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanUpgradeAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanUpgradeAICondition",
                   AICondition)

CanUpgradeAICondition::~CanUpgradeAICondition() = default;

void CanUpgradeAICondition::evaluate() {
    AICondition::evaluate();
    // Asks only about the offer; whether any ship part is worth changing is not considered here.
    setResult(OfferedAction::isOffered<model::speciesability::UpgradeSpeciesAbility>(
        RulesSupport::present(currentPlayerModel())));
}

}  // namespace tavimore::logic::ai::conditions
