// A whole six-seat game of random seats played live, the replay of its log
// (what resuming a saved game or undoing costs), and the same replay with
// the answer check turned off, whose difference is the check's cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tavimore/logic/support/RandomGame.h"

namespace {

using logic_test_support::RandomGame;

constexpr double SEED = 7004;

const std::string& recordedLog() {
    static const std::string log = [] {
        RandomGame played(6, SEED, false);
        played.play();
        return played.log();
    }();
    return log;
}

void BM_RandomGamePlayedLive(benchmark::State& state) {
    int32_t answers = 0;
    for (auto _ : state) {
        RandomGame game(6, SEED, false);
        game.play();
        answers = game.answers();
    }
    state.counters["answers"] = answers;
}
BENCHMARK(BM_RandomGamePlayedLive)->Unit(benchmark::kMillisecond);

void BM_RandomGameReplayed(benchmark::State& state) {
    const bool checked = state.range(0) != 0;
    const std::string& log = recordedLog();
    int32_t answers = 0;
    for (auto _ : state) {
        RandomGame game(6, SEED, false, log);
        for (const auto& proxy : game.proxies) proxy->setChecksAnswers(checked);
        game.play();
        answers = game.answers();
        if (!game.isOver()) state.SkipWithError("the replay did not reach the end of the game");
    }
    state.counters["answers"] = answers;
    state.counters["perAnswer"] =
        benchmark::Counter(static_cast<double>(answers), benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_RandomGameReplayed)->ArgName("checked")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
