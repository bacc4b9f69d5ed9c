/*
 * Answers a discovery choice for a computer seat by handing the work to a strategy. The stored
 * count is the only input the decision keeps; model, rules and helper arrive with each compute
 * call. That call runs the base computation, picks the strategy by species and player profile, and
 * appends the requests it returns.
 */
#include "tavimore/logic/ai/decisions/DiscoveryAIDecision.h"

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/discovery/AIDiscoveryStrategy.h"
#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::logic::ai::decisions {

ORVIK_DEFINE_CLASS(DiscoveryAIDecision, "com.veltrane.logic.player.aiplayer.aidecision::DiscoveryAIDecision",
                   AIDecision)

const orvik::record::FieldTable<DiscoveryAIDecision>& DiscoveryAIDecision::fields() {
    static const orvik::record::FieldTable<DiscoveryAIDecision> table =
        orvik::record::FieldTable<DiscoveryAIDecision>()
            .inherit(AIDecision::fields())
            .intField("discoveriesCount", &DiscoveryAIDecision::_discoveriesCount, -1);
    return table;
}

DiscoveryAIDecision::DiscoveryAIDecision() { fields().setDefaults(*this); }

// Delegating first fills the inherited fields with their defaults too; the argument then replaces
// the default of -1.
DiscoveryAIDecision::DiscoveryAIDecision(int32_t discoveriesCount) : DiscoveryAIDecision() {
    _discoveriesCount = discoveriesCount;
}

DiscoveryAIDecision::~DiscoveryAIDecision() = default;

void DiscoveryAIDecision::compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) {
    AIDecision::compute(playerModel, aiConfig);
    const auto& player = RulesSupport::present(playerModel);
    // The strategy is obtained anew for each computation, so none is kept between calls.
    auto strategy = ai::strategies::AIStrategyFactory().aiDiscoveryStrategyForSpeciesProfile(
        player.species(), aiPlayerProfileOf(player), aiConfig);
    appendComputed(strategy->requests(playerModel, _discoveriesCount));
}

}  // namespace tavimore::logic::ai::decisions
