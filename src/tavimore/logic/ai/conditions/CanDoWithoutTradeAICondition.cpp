/*
 * Holds the last-round trade check that conditions built on this class share, and the names they
 * leave for a trade are written through its protected setters.
 */
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(
    CanDoWithoutTradeAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanDoWithoutTradeAICondition", AICondition)

CanDoWithoutTradeAICondition::~CanDoWithoutTradeAICondition() = default;

void CanDoWithoutTradeAICondition::evaluateLastRoundTradeToward(
    const std::shared_ptr<model::ResourceType>& resourceType) {
    // Outside the last round the method returns without touching result or names, so the caller's
    // earlier base evaluation decides.
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    if (gameModel.currentRound() != gameModel.maximalRound()) return;
    int32_t count = RulesSupport::present(aiConfig().gameRules())
                        .maximalResourcesToObtainByTradeForResourceType(
                            resourceType, RulesSupport::present(currentPlayerModel()).color(), aiConfig().gameModel());
    // Type and count are named even when the count is 0 and the result is therefore fulfilled.
    setResourceTypeToTrade(resourceType);
    setResourcesCountToTrade(count);
    setResult(count == 0);
}

}  // namespace tavimore::logic::ai::conditions
