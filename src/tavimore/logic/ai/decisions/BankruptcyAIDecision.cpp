/*
 * Answers an upkeep the seat cannot pay by asking the influence strategy for its bankruptcy
 * requests and appending them to the inherited list.
 */
#include "tavimore/logic/ai/decisions/BankruptcyAIDecision.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/action/AIInfluenceStrategy.h"
#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::logic::ai::decisions {

ORVIK_DEFINE_CLASS(BankruptcyAIDecision, "com.veltrane.logic.player.aiplayer.aidecision::BankruptcyAIDecision",
                   AIDecision)

void BankruptcyAIDecision::compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) {
    AIDecision::compute(playerModel, aiConfig);
    // A null seat raises the runtime's null-reference error here, before a strategy is made.
    const auto& player = RulesSupport::present(playerModel);
    // ChooseActionAIDecision gets its strategy for the Influence verdict from the same factory
    // method, so a change there reaches both decisions.
    auto strategy = ai::strategies::AIStrategyFactory().aiInfluenceStrategyForSpeciesProfile(
        player.species(), aiPlayerProfileOf(player), aiConfig);
    appendComputed(strategy->bankruptcyRequests(playerModel));
}

}  // namespace tavimore::logic::ai::decisions
