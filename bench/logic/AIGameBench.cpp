// Whole four-seat games of computer seats of each level, decided in place,
// with the time of each decision (the model copy and the decision's
// computation): median and worst, in milliseconds. Each level plays once with
// the provider's direct copy of the model and once ("ThroughTheStream") with
// a copy through an object stream document; the games are the same.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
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

// Four seats of one level.
std::vector<AIGame::Seat> tableOf(const std::shared_ptr<AICharacter>& level) {
    // All four seats hold the same AICharacter object and differ only in colour and species, so a
    // run measures a single level.
    return {{PlayerColor::First(), SpeciesFactory::terranDirectorateSpecies(), level},
            {PlayerColor::Second(), SpeciesFactory::duduzSpecies(), level},
            {PlayerColor::Third(), SpeciesFactory::zadurSpecies(), level},
            {PlayerColor::Fourth(), SpeciesFactory::dazeroSpecies(), level}};
}

// Every pass builds a new game from the same arguments, so both copy modes start from the same
// input. The times per decision come from the game, while the library's own clock also covers
// building the game and storing those times.
void playWholeGames(benchmark::State& state, const std::shared_ptr<AICharacter>& level, bool streamCopy = false) {
    std::vector<double> seconds;
    int32_t answers = 0;
    for (auto _ : state) {
        AIGame game(tableOf(level), 4711, false);
        // Has to come before play(), which runs the whole game in one call.
        game.setStreamCopy(streamCopy);
        game.play();
        seconds.insert(seconds.end(), game.decisionSeconds().begin(), game.decisionSeconds().end());
        // Overwritten on each pass, not summed, so the counter shows the answers of the last game.
        answers = game.answers();
    }
    // The median below is read by index and the worst from the back, so both need ascending order.
    // Sorting after the loop keeps its cost out of the measured time.
    orvik::collection::CollectionUtil::sortVector(seconds,
                                                  [](double a, double b) { return a < b ? -1 : a > b ? 1 : 0; });
    state.counters["decisions"] = static_cast<double>(seconds.size()) / static_cast<double>(state.iterations());
    state.counters["answers"] = answers;
    // With an even count this takes the upper of the two middle values: of 4 times, index 2, the
    // third smallest. The factor turns seconds into milliseconds, 0.0125 into 12.5, and an empty
    // vector gives 0 instead of being indexed.
    state.counters["median_ms"] = seconds.empty() ? 0 : seconds[seconds.size() / 2] * 1000;
    state.counters["worst_ms"] = seconds.empty() ? 0 : seconds.back() * 1000;
}

void BM_WholeHardGameOfFourComputerSeats(benchmark::State& state) {
    playWholeGames(state, AICharacter::Hard());
}
// The fixed count stops the library from repeating a long game to gather more time, so the
// decisions counter is the count of one game.
BENCHMARK(BM_WholeHardGameOfFourComputerSeats)->Unit(benchmark::kSecond)->Iterations(1);

void BM_WholeMediumGameOfFourComputerSeats(benchmark::State& state) {
    playWholeGames(state, AICharacter::Medium());
}
BENCHMARK(BM_WholeMediumGameOfFourComputerSeats)->Unit(benchmark::kSecond)->Iterations(1);

void BM_WholeBeginnerGameOfFourComputerSeats(benchmark::State& state) {
    playWholeGames(state, AICharacter::Beginner());
}
BENCHMARK(BM_WholeBeginnerGameOfFourComputerSeats)->Unit(benchmark::kSecond)->Iterations(1);

void BM_WholeHardGameOfFourComputerSeatsThroughTheStream(benchmark::State& state) {
    playWholeGames(state, AICharacter::Hard(), true);
}
BENCHMARK(BM_WholeHardGameOfFourComputerSeatsThroughTheStream)->Unit(benchmark::kSecond)->Iterations(1);

void BM_WholeMediumGameOfFourComputerSeatsThroughTheStream(benchmark::State& state) {
    playWholeGames(state, AICharacter::Medium(), true);
}
BENCHMARK(BM_WholeMediumGameOfFourComputerSeatsThroughTheStream)->Unit(benchmark::kSecond)->Iterations(1);

void BM_WholeBeginnerGameOfFourComputerSeatsThroughTheStream(benchmark::State& state) {
    playWholeGames(state, AICharacter::Beginner(), true);
}
BENCHMARK(BM_WholeBeginnerGameOfFourComputerSeatsThroughTheStream)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
