/*
 * Sets a true result when the seat's species still has a colony ship and the Colonize action is
 * offered to the player.
 */
#include "tavimore/logic/ai/conditions/CanColonizeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanColonizeAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanColonizeAICondition",
                   AICondition)

CanColonizeAICondition::~CanColonizeAICondition() = default;

void CanColonizeAICondition::evaluate() {
    AICondition::evaluate();
    const auto& player = RulesSupport::present(currentPlayerModel());
    // The count is tested first, so with 0 colony ships the offer is not looked up at all; one
    // ship is enough. No target is searched for here, so true says nothing about where to
    // colonize.
    setResult(RulesSupport::present(player.species()).colonyShips() > 0 &&
              OfferedAction::isOffered<model::speciesability::coreability::ColonizeSpeciesAbility>(player));
}

}  // namespace tavimore::logic::ai::conditions
