// The clean-up strategy: freed cubes go back to the least wanted tracks
// that can take them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/cleanup/AICleanupPopulationStrategy.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/player/AICharacter.h"

namespace {

using namespace strategy_test_support;
using logic_test_support::AIScenario;
using tavimore::logic::ai::strategies::cleanup::AICleanupPopulationStrategy;
using tavimore::logic::request::cleanup::CleanupPopulationRequest;
using tavimore::model::player::AICharacter;
using TypePtr = std::shared_ptr<ResourceType>;
using Targets = std::vector<std::pair<TypePtr, int32_t>>;

// Asks the clean-up strategy where a number of freed population and orbital cubes should go and
// compares its answer with a request built by cleanup(). The strategy is called with the two
// counts directly, without a route of conditions. The expected tracks are not fixed in the tests:
// order() gets the seat's ranking from the scenario's helper, so the tests hold whichever resource
// ranks last.
std::shared_ptr<CleanupPopulationRequest> cleanup(int32_t population, int32_t orbitals, const Targets& targets) {
    auto request = std::make_shared<CleanupPopulationRequest>(population, orbitals);
    for (const auto& [type, count] : targets) request->populationTargets()->set(type, count);
    return request;
}

struct Cleanup : ::testing::Test {
    AIScenario s;
    AICleanupPopulationStrategy strategy{AICharacter::Medium(), s.config()};

    // Most wanted first, as the helper orders them for the seat.
    std::vector<TypePtr> order() const {
        // The helper sorts a TypedList, so the resource types are copied into one first.
        auto all = orvik::collection::TypedList<ResourceType>::create();
        for (const auto& type : ResourceType::all()) all->add(type);
        std::vector<TypePtr> result;
        auto sorted = s.helper()->sortResourceTypes(*all, PlayerColor::First(), s.config());
        for (const auto& type : *sorted) result.push_back(type);
        return result;
    }
    AIStrategy::RequestsPtr requests(int32_t population, int32_t orbitals) {
        return strategy.requests(population, orbitals, s.player(PlayerColor::First()));
    }
};

}  // namespace

TEST_F(Cleanup, AWildCubeGoesBackToTheLeastWantedTrack) {
    auto sorted = order();
    // Guards the fixed indexes below; sorted[2] is the last and so the least wanted track.
    ASSERT_EQ(sorted.size(), 3u);
    expectRequests(*requests(1, 0), {cleanup(1, 0, {{sorted[2], 1}})});
}

TEST_F(Cleanup, ATrackThatCannotTakeACubePassesItOn) {
    auto sorted = order();
    // An income index of -1 leaves the least wanted track unable to take the cube, so it goes one
    // place up the ranking, to sorted[1].
    s.seat(PlayerColor::First()).incomeIndex(sorted[2], -1);
    expectRequests(*requests(1, 0), {cleanup(1, 0, {{sorted[1], 1}})});
}

TEST_F(Cleanup, TheTargetsAreTheHelpersOverTheSeatsOrder) {
    auto all = orvik::collection::TypedList<ResourceType>::create();
    // The list is filled in the seat's ranking, not in the order of ResourceType::all(), because
    // the helper is to be given the same order as the strategy uses.
    for (const auto& type : order()) all->add(type);
    // Covers both kinds of cube together, then orbitals alone, then population alone.
    for (auto [population, orbitals] : std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {0, 2}, {3, 0}}) {
        auto targets = s.helper()->populationTargetsWithPopulationCount(population, orbitals, *all,
                                                                       s.player(PlayerColor::First()), s.config());
        Targets expected;
        for (const auto& type : ResourceType::all()) {
            // Types without a target are left out, so the expected request sets only the tracks
            // the helper chose.
            if (targets->has(type)) expected.emplace_back(type, targets->valueFor(type));
        }
        SCOPED_TRACE(::testing::Message() << population << " and " << orbitals);
        expectRequests(*requests(population, orbitals), {cleanup(population, orbitals, expected)});
    }
}

// With nothing to place, a request is still returned, with both counts 0 and no targets.
TEST_F(Cleanup, NoCubesNoTargets) { expectRequests(*requests(0, 0), {cleanup(0, 0, {})}); }
