// Resuming a whole recorded local game from its two save files: the root's
// set-up and deal, reading the files and the start-up replay of every
// answer (each put through the answer check), as the menus' resume does.
#include <benchmark/benchmark.h>

#include <memory>

#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/support/LocalGame.h"

namespace {

using logic_test_support::LocalGameScene;
using logic_test_support::RandomSeatRoot;
using quandrel::core::Node;

// A scene whose folder holds a whole four-seat game of random seats.
LocalGameScene& recordedGame() {
    static LocalGameScene game;
    static const bool played = [] {
        auto root = Node::create<RandomSeatRoot>(game.storage());
        root->setSeed(7004);
        root->playerData() = logic_test_support::mixedRows(4);
        root->savePlayerData();
        game.add(root);
        game.play(*root);
        root->removeFromParent();
        return true;
    }();
    (void)played;
    return game;
}

void BM_ResumeOfAWholeRecordedGame(benchmark::State& state) {
    LocalGameScene& game = recordedGame();
    int32_t answers = 0;
    for (auto _ : state) {
        auto root = Node::create<RandomSeatRoot>(game.storage());
        root->loadSavedPlayerData();
        game.add(root);
        answers = root->recorder()->requestCount();
        if (root->states()->stateCount() != 0) state.SkipWithError("the recorded game did not reach its end");
        state.PauseTiming();
        root->removeFromParent();
        root.reset();
        state.ResumeTiming();
    }
    state.counters["answers"] = answers;
}
BENCHMARK(BM_ResumeOfAWholeRecordedGame)->Unit(benchmark::kMillisecond);

}  // namespace
