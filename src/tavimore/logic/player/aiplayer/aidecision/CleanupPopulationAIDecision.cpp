/*
 * Answers a population cleanup by handing two stored counts to a species strategy and appending
 * the requests it returns. One field table describes both counts on top of the base's fields, and
 * the constructors take their defaults from it. The counts therefore have to be in place before
 * compute runs.
 */
#include "tavimore/logic/player/aiplayer/aidecision/CleanupPopulationAIDecision.h"

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/AIStrategyFactory.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/cleanup/AICleanupPopulationStrategy.h"
#include "tavimore/logic/player/aiplayer/aihelper/AIConfig.h"

namespace tavimore::logic::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(CleanupPopulationAIDecision,
                   "com.veltrane.logic.player.aiplayer.aidecision::CleanupPopulationAIDecision", AIDecision)

const orvik::record::FieldTable<CleanupPopulationAIDecision>& CleanupPopulationAIDecision::fields() {
    // Built once, on the first call, and shared by every instance. The base's fields go in first,
    // so the defaults cover them too.
    static const orvik::record::FieldTable<CleanupPopulationAIDecision> table =
        orvik::record::FieldTable<CleanupPopulationAIDecision>()
            .inherit(AIDecision::fields())
            .intField("populationCount", &CleanupPopulationAIDecision::_populationCount, -1)
            .intField("orbitalCount", &CleanupPopulationAIDecision::_orbitalCount, -1);
    return table;
}

CleanupPopulationAIDecision::CleanupPopulationAIDecision() { fields().setDefaults(*this); }

// Delegates first so that the table's defaults are applied before the arguments. With (2, 1) both
// counts are briefly -1 and end as 2 and 1; in the other order the defaults would wipe the
// arguments.
CleanupPopulationAIDecision::CleanupPopulationAIDecision(int32_t populationCount, int32_t orbitalCount)
    : CleanupPopulationAIDecision() {
    _populationCount = populationCount;
    _orbitalCount = orbitalCount;
}

CleanupPopulationAIDecision::~CleanupPopulationAIDecision() = default;

void CleanupPopulationAIDecision::compute(const model::player::PlayerModelPtr& playerModel, const AIConfig& aiConfig) {
    AIDecision::compute(playerModel, aiConfig);
    const auto& player = RulesSupport::present(playerModel);
    auto strategy = aistrategy::AIStrategyFactory().aiCleanupPopulationStrategyForSpeciesProfile(
        player.species(), aiPlayerProfileOf(player), aiConfig);
    // Both counts are passed exactly as stored.
    appendComputed(strategy->requests(_populationCount, _orbitalCount, playerModel));
}

}  // namespace tavimore::logic::player::aiplayer::aidecision
