/*
 * Searches the current player's offered actions for a move ability and takes its presence as the
 * verdict.
 */
#include "tavimore/logic/ai/conditions/CanMoveAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "orvik/collection/CollectionUtil.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(CanMoveAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanMoveAICondition",
                   AICondition)

CanMoveAICondition::CanMoveAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

CanMoveAICondition::~CanMoveAICondition() = default;

void CanMoveAICondition::evaluate() {
    AICondition::evaluate();
    const auto& offered = RulesSupport::present(RulesSupport::present(currentPlayerModel()).availableActions());
    using orvik::collection::CollectionUtil;
    // Only presence counts: neither the number of moves the ability grants nor whether a ship
    // could use them is examined here. An empty list of offers gives false.
    setResult(CollectionUtil::findObjectOfClass<model::speciesability::MoveSpeciesAbility>(offered) != nullptr);
}

}  // namespace tavimore::logic::ai::conditions
