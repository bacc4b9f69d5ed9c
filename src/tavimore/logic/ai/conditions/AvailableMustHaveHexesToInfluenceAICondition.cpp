/*
 * Narrows the inherited choice of influence hexes to the more rewarding ones by replacing a single
 * hook; ranking, limits and storage stay with the base class.
 */
#include "tavimore/logic/ai/conditions/AvailableMustHaveHexesToInfluenceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(
    AvailableMustHaveHexesToInfluenceAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::AvailableMustHaveHexesToInfluenceAICondition",
    AvailableHexesToInfluenceAICondition)

AvailableMustHaveHexesToInfluenceAICondition::~AvailableMustHaveHexesToInfluenceAICondition() = default;

bool AvailableMustHaveHexesToInfluenceAICondition::isValuableHexModelToInfluence(
    const std::shared_ptr<model::board::HexModel>& hexModel, const model::player::PlayerModelPtr& playerModel,
    const helper::AIConfig& aiConfig) const {
    const auto& gameModel = RulesSupport::present(aiConfig.gameModel());
    // One free place passes the base hook but not this one. The seat's own ships are not tested
    // here, as the inherited evaluate has skipped such sectors before asking.
    return placesToOccupy(hexModel, playerModel, aiConfig) >= 2 && gameModel.currentRound() != gameModel.maximalRound();
}

}  // namespace tavimore::logic::ai::conditions
