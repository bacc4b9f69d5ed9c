/*
 * Answers from what is already planned on the walk and plans nothing itself, so the route maps
 * have to be stored in the walk data before this condition is evaluated.
 */
#include "tavimore/logic/ai/conditions/IsAnyShipToMoveAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(IsAnyShipToMoveAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsAnyShipToMoveAICondition",
                   AICondition)

IsAnyShipToMoveAICondition::IsAnyShipToMoveAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

IsAnyShipToMoveAICondition::~IsAnyShipToMoveAICondition() = default;

void IsAnyShipToMoveAICondition::evaluate() {
    AICondition::evaluate();
    const auto& routeMaps = walkData().allRouteMaps();
    // A null list and an empty one both mean no. The maps themselves are not opened, so a list
    // holding one map without routes still gives true.
    setResult(routeMaps && !routeMaps->isEmpty());
}

}  // namespace tavimore::logic::ai::conditions
