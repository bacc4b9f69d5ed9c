/*
 * Compares the science shortfall of the walk's research plan with zero and, if there is one, names
 * the resource and amount for the trade strategy.
 */
#include "tavimore/logic/ai/conditions/CanResearchTechnologyWithoutTradeAICondition.h"

#include <cstdint>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(
    CanResearchTechnologyWithoutTradeAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanResearchTechnologyWithoutTradeAICondition",
    CanDoWithoutTradeAICondition)

CanResearchTechnologyWithoutTradeAICondition::~CanResearchTechnologyWithoutTradeAICondition() = default;

void CanResearchTechnologyWithoutTradeAICondition::evaluate() {
    CanDoWithoutTradeAICondition::evaluate();
    int32_t scienceToTrade = RulesSupport::present(walkData().researchPlan()).scienceToTrade();
    // A shortfall of 3 names Science with count 3 and fails; a shortfall of 0 names nothing and is
    // fulfilled.
    if (scienceToTrade > 0) {
        setResourceTypeToTrade(model::ResourceType::Science());
        setResourcesCountToTrade(scienceToTrade);
    }
    setResult(scienceToTrade == 0);
}

}  // namespace tavimore::logic::ai::conditions
