/*
 * Carries two cube counts from the seat to the cleanup strategy, which decides where the cubes go.
 * The counts are stored through the field table, so they survive the trip to the worker, and
 * compute passes them on as they are.
 */
#include "tavimore/logic/ai/decisions/CleanupPopulationAIDecision.h"

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/cleanup/AICleanupPopulationStrategy.h"
#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::logic::ai::decisions {

ORVIK_DEFINE_CLASS(CleanupPopulationAIDecision,
                   "com.veltrane.logic.player.aiplayer.aidecision::CleanupPopulationAIDecision", AIDecision)

const orvik::record::FieldTable<CleanupPopulationAIDecision>& CleanupPopulationAIDecision::fields() {
    // Both counts default to -1, which keeps a count that was never given apart from a real count
    // of 0.
    static const orvik::record::FieldTable<CleanupPopulationAIDecision> table =
        orvik::record::FieldTable<CleanupPopulationAIDecision>()
            .inherit(AIDecision::fields())
            .intField("populationCount", &CleanupPopulationAIDecision::_populationCount, -1)
            .intField("orbitalCount", &CleanupPopulationAIDecision::_orbitalCount, -1);
    return table;
}

// The two integers have no other initializer; without this call they would hold indeterminate
// values.
CleanupPopulationAIDecision::CleanupPopulationAIDecision() { fields().setDefaults(*this); }

CleanupPopulationAIDecision::CleanupPopulationAIDecision(int32_t populationCount, int32_t orbitalCount)
    : CleanupPopulationAIDecision() {
    // Runs after the delegated constructor, so the arguments replace the -1 defaults.
    _populationCount = populationCount;
    _orbitalCount = orbitalCount;
}

CleanupPopulationAIDecision::~CleanupPopulationAIDecision() = default;

void CleanupPopulationAIDecision::compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) {
    AIDecision::compute(playerModel, aiConfig);
    const auto& player = RulesSupport::present(playerModel);
    auto strategy = ai::strategies::AIStrategyFactory().aiCleanupPopulationStrategyForSpeciesProfile(
        player.species(), aiPlayerProfileOf(player), aiConfig);
    // The population count goes first and the orbital count second; both are plain integers, so
    // the compiler would not notice a swap.
    appendComputed(strategy->requests(_populationCount, _orbitalCount, playerModel));
}

}  // namespace tavimore::logic::ai::decisions
