/*
 * Builds the single request that says which resources the freed population goes back to. The full
 * set of resource types is sorted for the player's colour by the AI helper, the helper then works
 * out the targets from that order, and the targets travel in the request beside the two counts.
 * The choice of targets rests with the helper; the code here fixes the order of the steps and the
 * null checks.
 */
#include "tavimore/logic/ai/strategies/cleanup/AICleanupPopulationStrategy.h"

#include <utility>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"

namespace tavimore::logic::ai::strategies::cleanup {

using model::ResourceType;
using request::cleanup::CleanupPopulationRequest;

ORVIK_DEFINE_CLASS(AICleanupPopulationStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.cleanup::AICleanupPopulationStrategy",
                   AIStrategy)

AICleanupPopulationStrategy::AICleanupPopulationStrategy(model::player::AICharacterPtr aiCharacter,
                                                         const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AICleanupPopulationStrategy::~AICleanupPopulationStrategy() = default;

AIStrategy::RequestsPtr AICleanupPopulationStrategy::requests(int32_t populationCount, int32_t orbitalCount,
                                                              const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    // The helper is needed on every call, even when both counts are 0, so a configuration without
    // one is the null-reference error.
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    auto all = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& type : ResourceType::all()) all->add(type);
    // The sort must come first, because its result is the order from which the targets are worked
    // out.
    auto sorted = helper.sortResourceTypes(*all, player.color(), aiConfig());
    auto targets = helper.populationTargetsWithPopulationCount(populationCount, orbitalCount,
                                                               RulesSupport::present(sorted), playerModel, aiConfig());
    auto result = Requests::create();
    // The request gets the same two counts the targets were computed from; changing them in one
    // place only would make counts and targets disagree.
    result->add(cleanupPopulationRequestWithPopulationCount(populationCount, orbitalCount, std::move(targets)));
    return result;
}

request::cleanup::CleanupPopulationRequestPtr AICleanupPopulationStrategy::cleanupPopulationRequestWithPopulationCount(
    int32_t populationCount, int32_t orbitalCount, PopulationTargetsPtr populationTargets) {
    auto request = std::make_shared<CleanupPopulationRequest>(populationCount, orbitalCount);
    // A direct caller may pass null; the request then carries an empty map, so its readers meet a
    // map in either case.
    if (!populationTargets) {
        populationTargets = orvik::collection::TypedMap<std::shared_ptr<ResourceType>, int32_t>::create();
    }
    request->setPopulationTargets(std::move(populationTargets));
    return request;
}

}  // namespace tavimore::logic::ai::strategies::cleanup
