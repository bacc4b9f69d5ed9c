/*
 * Has the helper collect the sectors the seat owns and answers true when there are none. The list
 * is built anew on each evaluation, so a seat that wins a sector back stops counting as conquered.
 */
#include "tavimore/logic/ai/conditions/IsPlayerConqueredAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(
    IsPlayerConqueredAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsPlayerConqueredAICondition", AICondition)

IsPlayerConqueredAICondition::~IsPlayerConqueredAICondition() = default;

void IsPlayerConqueredAICondition::evaluate() {
    AICondition::evaluate();
    auto sectors =
        RulesSupport::present(aiConfig().aiHelper()).playerOwnedSectorsForPlayerModel(currentPlayerModel(), aiConfig());
    // A null list is not taken as an empty one; it has to be present before it is asked.
    setResult(RulesSupport::present(sectors).isEmpty());
}

}  // namespace tavimore::logic::ai::conditions
