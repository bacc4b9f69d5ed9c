// A whole four-seat game of Hard computer seats, decided in place, with the
// time of each decision (the model copy and the decision's computation):
// median and worst, in milliseconds.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "tavimore/logic/support/AIGame.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace {

using logic_test_support::AIGame;
using tavimore::model::player::AICharacter;
using tavimore::model::PlayerColor;
using tavimore::model::species::SpeciesFactory;

std::vector<AIGame::Seat> hardTable() {
    return {{PlayerColor::First(), SpeciesFactory::terranDirectorateSpecies(), AICharacter::Hard()},
            {PlayerColor::Second(), SpeciesFactory::duduzSpecies(), AICharacter::Hard()},
            {PlayerColor::Third(), SpeciesFactory::zadurSpecies(), AICharacter::Hard()},
            {PlayerColor::Fourth(), SpeciesFactory::dazeroSpecies(), AICharacter::Hard()}};
}

void BM_WholeHardGameOfFourComputerSeats(benchmark::State& state) {
    std::vector<double> seconds;
    int32_t answers = 0;
    for (auto _ : state) {
        AIGame game(hardTable(), 4711, false);
        game.play();
        seconds.insert(seconds.end(), game.decisionSeconds().begin(), game.decisionSeconds().end());
        answers = game.answers();
    }
    orvik::collection::CollectionUtil::sortVector(seconds,
                                                  [](double a, double b) { return a < b ? -1 : a > b ? 1 : 0; });
    state.counters["decisions"] = static_cast<double>(seconds.size()) / static_cast<double>(state.iterations());
    state.counters["answers"] = answers;
    state.counters["median_ms"] = seconds.empty() ? 0 : seconds[seconds.size() / 2] * 1000;
    state.counters["worst_ms"] = seconds.empty() ? 0 : seconds.back() * 1000;
}
BENCHMARK(BM_WholeHardGameOfFourComputerSeats)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
