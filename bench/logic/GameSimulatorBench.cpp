// The computer opponents' battle estimates, which they ask for hundreds to
// thousands of times per decision: ten simulated battles of a mid-game fight,
// through the simulator and through the helper's win chance (one more
// partial copy, the fleets added and the threshold), beside the same estimate
// on a new simulator per battle.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "orvik/random/Random.h"
#include "support/AllocationCounter.h"
#include "tavimore/logic/gamesimulator/GameSimulator.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/model/combat/Fleet.h"

using namespace logic_test_support::scenario;
using namespace logic_test_support::battle;
using logic_test_support::AIScenario;
using tavimore::logic::gamesimulator::GameSimulator;
using tavimore::model::combat::Fleet;

namespace {

// The allocations of the measured loop, per iteration.
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state)
        : _state(state), _start(tavimore::test::allocationCount()) {}
    ~AllocationsPerIteration() {
        _state.counters["allocs"] = benchmark::Counter(
            static_cast<double>(tavimore::test::allocationCount() - _start) /
            static_cast<double>(_state.iterations()));
    }

private:
    benchmark::State& _state;
    const long _start;
};

// First attacks with upgraded designs: 3 Interceptors, 2 Cruisers and a
// Dreadnought against Second's 2 Interceptors, 2 Cruisers, a Dreadnought and
// a Starbase, on an unowned tile next to First's home.
struct MidGameFight {
    MidGameFight() {
        s.lay(0, {.number = 1}).owner(PlayerColor::First());
        hex = s.next(0, F());
        const auto& model = *s.model();
        for (const auto& color : {PlayerColor::First(), PlayerColor::Second()}) {
            setDesign(model, color, ShipType::Interceptor(),
                      {cannon(1), computer(1), hull(0), drive(2), initiative(3)});
            setDesign(model, color, ShipType::Cruiser(),
                      {cannon(2), computer(1), shield(1), hull(1), hull(1), drive(1), initiative(2)});
            setDesign(model, color, ShipType::Dreadnought(),
                      {cannon(1), cannon(1), missile(2), computer(2), shield(1), hull(2), hull(1), drive(1),
                       initiative(1)});
            setDesign(model, color, ShipType::Starbase(), {cannon(2), computer(1), hull(2), initiative(4)});
        }
        s.lay(hex, {.number = 102})
            .ships(PlayerColor::Second(), ShipType::Interceptor(), 2)
            .ships(PlayerColor::Second(), ShipType::Cruiser(), 2)
            .ships(PlayerColor::Second(), ShipType::Dreadnought(), 1)
            .ships(PlayerColor::Second(), ShipType::Starbase(), 1)
            .ships(PlayerColor::First(), ShipType::Interceptor(), 3)
            .ships(PlayerColor::First(), ShipType::Cruiser(), 2)
            .ships(PlayerColor::First(), ShipType::Dreadnought(), 1);
    }

    AIScenario s;
    int32_t hex = 0;
};

// Ten simulated battles of the mid-game fight, the rule data and the
// simulator made as asked.
void estimateTheMidGameFight(benchmark::State& state, GameSimulator::RuleData ruleData, GameSimulator::Roots roots) {
    MidGameFight fight;
    AllocationsPerIteration allocations(state);
    int64_t wins = 0;
    for (auto _ : state) {
        int32_t win = 0;
        int32_t lost = 0;
        orvik::random::Random random(123456);
        GameSimulator::simulateBattles(fight.s.hex(fight.hex), PlayerColor::First(), 10, win, lost, false,
                                       fight.s.config(), random, ruleData, roots);
        wins += win;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["wins_of_10"] =
        benchmark::Counter(static_cast<double>(wins) / static_cast<double>(state.iterations()));
}

void BM_BattleEstimateOfAMidGameFight(benchmark::State& state) {
    estimateTheMidGameFight(state, GameSimulator::RuleData::Shared, GameSimulator::Roots::Reused);
}
BENCHMARK(BM_BattleEstimateOfAMidGameFight)->Unit(benchmark::kMicrosecond);

// The same estimate building the rule data anew for every battle.
void BM_BattleEstimateOfAMidGameFightWithFreshRuleData(benchmark::State& state) {
    estimateTheMidGameFight(state, GameSimulator::RuleData::Fresh, GameSimulator::Roots::Reused);
}
BENCHMARK(BM_BattleEstimateOfAMidGameFightWithFreshRuleData)->Unit(benchmark::kMicrosecond);

// The same estimate building a new simulator for every battle.
void BM_BattleEstimateOfAMidGameFightWithARootPerBattle(benchmark::State& state) {
    estimateTheMidGameFight(state, GameSimulator::RuleData::Shared, GameSimulator::Roots::PerRun);
}
BENCHMARK(BM_BattleEstimateOfAMidGameFightWithARootPerBattle)->Unit(benchmark::kMicrosecond);

// The helper's win chance of a Cruiser joining First's fleet there.
void BM_WinChanceOfAMidGameFight(benchmark::State& state) {
    MidGameFight fight;
    auto joining = std::make_shared<Fleet>();
    joining->initializeWithPlayerColor(PlayerColor::First());
    joining->addFleetUnit(ShipType::Cruiser());
    auto fleets = orvik::collection::TypedList<Fleet>::create();
    fleets->add(joining);
    double chance = 0;
    for (auto _ : state) {
        bool sufficient = fight.s.helper()->isSufficientFleetOnHexModel(fight.s.hex(fight.hex), PlayerColor::First(),
                                                                        fleets, chance, false, fight.s.config());
        benchmark::DoNotOptimize(sufficient);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["win_chance"] = benchmark::Counter(chance);
}
BENCHMARK(BM_WinChanceOfAMidGameFight)->Unit(benchmark::kMicrosecond);

}  // namespace
