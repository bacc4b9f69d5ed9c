// Whole copies of a freshly set-up game of 2 to 6 seats through the object
// stream (plain data and JSON text) beside the JSON library's bare parse and
// print of the same document, and the two partial copies made in the
// computer players' search loops, with their allocations per copy. The copy
// of the computer players' decisions, made directly, beside the stream copy
// it replaces, of a late model: a four-seat game of random seats at its end.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/model/Catalogue.h"
#include "tavimore/model/GameModelFactory.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "orvik/collection/TypedList.h"
#include "orvik/object/DirectCopy.h"
#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "support/AllocationCounter.h"
#include "tavimore/logic/support/RandomGame.h"

using namespace tavimore::model;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;

namespace {

// The catalogue stays alive with the game: the game holds its profiles.
struct SetUpGame {
    CataloguePtr catalogue;
    GameModelNodePtr model;
    std::string text;
};

SetUpGame makeGame(size_t seats) {
    auto catalogue = Catalogue::create();
    const std::vector<std::string> names{"duduz", "vedeviz", "rerudo", "zidevarad", "zadur", "dazero"};
    auto players = orvik::collection::TypedList<player::PlayerModel>::create();
    for (size_t i = 0; i < seats; ++i) {
        auto model = std::make_shared<player::PlayerModel>();
        model->initialize(std::make_shared<player::HumanPlayerProfile>("seat"), tavimore::model::PlayerColor::all()[i + 1],
                          std::dynamic_pointer_cast<species::PlayerSpeciesProfile>(
                              catalogue->species().speciesProfileForName(names[i])));
        players->add(model);
    }
    orvik::random::Random generator(20261226);
    auto game = quandrel::core::Node::create<GameModelFactory>()->createStandardGameModel(players, *catalogue,
                                                                                          generator);
    ObjectOutputStream out;
    out.writeObject(runtime::Value(game), "gameModel");
    return {catalogue, game, out.saveToJSONString()};
}

// One game per seat count, made on first use.
const SetUpGame& game(const benchmark::State& state) {
    static std::array<std::unique_ptr<SetUpGame>, 7> games;
    const auto seats = static_cast<size_t>(state.range(0));
    if (!games.at(seats)) games[seats] = std::make_unique<SetUpGame>(makeGame(seats));
    return *games[seats];
}

// Allocations and bytes asked for per iteration.
template <class Body>
void countAllocations(benchmark::State& state, Body body) {
    const long calls = tavimore::test::allocationCount();
    const long bytes = tavimore::test::allocatedBytes();
    body();
    state.counters["allocs"] = static_cast<double>(tavimore::test::allocationCount() - calls);
    state.counters["KB"] = static_cast<double>(tavimore::test::allocatedBytes() - bytes) / 1024.0;
}

void seats(benchmark::internal::Benchmark* b) {
    b->DenseRange(2, 6)->Unit(benchmark::kMicrosecond);
}

// The measured bodies are functions of their own, so that a profile
// (valgrind --toggle-collect) can count their instructions alone; each
// destroys its copy, as a search does.
[[gnu::noinline]] bool copyThroughPlainData(const GameModelNodePtr& model) {
    ObjectOutputStream out;
    out.writeObject(runtime::Value(model), "gameModel");
    ObjectInputStream in(out.takeJsonData());
    return in.readObject("gameModel").isObject();
}

[[gnu::noinline]] bool copyThroughJSONText(const GameModelNodePtr& model) {
    ObjectOutputStream out;
    out.writeObject(runtime::Value(model), "gameModel");
    auto in = ObjectInputStream::readFromJSONString(out.saveToJSONString());
    return in->readObject("gameModel").isObject();
}

[[gnu::noinline]] size_t bareParsePrint(const std::string& text) {
    auto data = orvik::object::JsonData::parse(text);
    return data.toJSONString().size();
}

[[gnu::noinline]] bool directCopy(const GameModelNodePtr& model) {
    return orvik::object::DirectCopy::copyAs(model) != nullptr;
}

// The late model, made on first use (the game stays alive: it holds the catalogue).
const logic_test_support::RandomGame& lateGame() {
    static const auto game = [] {
        auto played = std::make_unique<logic_test_support::RandomGame>(4, 20261230, false);
        played->play();
        return played;
    }();
    return *game;
}

[[gnu::noinline]] bool partialCopyForBattle(const GameModelNode& model) {
    return GameModelNode::smartPartialCopyForBattle(model) != nullptr;
}

[[gnu::noinline]] bool partialCopyForUI(const GameModelNode& model) {
    return GameModelNode::smartPartialCopyForUI(model) != nullptr;
}

void BM_GameModelCopyPlainData(benchmark::State& state) {
    const SetUpGame& g = game(state);
    for (auto _ : state) benchmark::DoNotOptimize(copyThroughPlainData(g.model));
}
BENCHMARK(BM_GameModelCopyPlainData)->Apply(seats);

void BM_GameModelCopyJSONText(benchmark::State& state) {
    const SetUpGame& g = game(state);
    for (auto _ : state) benchmark::DoNotOptimize(copyThroughJSONText(g.model));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * g.text.size()));
}
BENCHMARK(BM_GameModelCopyJSONText)->Apply(seats);

// The baseline: the JSON library alone parses and prints the same document.
void BM_GameModelBareParsePrint(benchmark::State& state) {
    const std::string& text = game(state).text;
    for (auto _ : state) benchmark::DoNotOptimize(bareParsePrint(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GameModelBareParsePrint)->Apply(seats);

// Each copy is made and destroyed inside the loop, as in a search.
void BM_GameModelPartialCopyForBattle(benchmark::State& state) {
    const SetUpGame& g = game(state);
    for (auto _ : state) benchmark::DoNotOptimize(partialCopyForBattle(*g.model));
    countAllocations(state, [&] { benchmark::DoNotOptimize(partialCopyForBattle(*g.model)); });
}
BENCHMARK(BM_GameModelPartialCopyForBattle)->Apply(seats);

void BM_GameModelPartialCopyForUI(benchmark::State& state) {
    const SetUpGame& g = game(state);
    for (auto _ : state) benchmark::DoNotOptimize(partialCopyForUI(*g.model));
    countAllocations(state, [&] { benchmark::DoNotOptimize(partialCopyForUI(*g.model)); });
}
BENCHMARK(BM_GameModelPartialCopyForUI)->Apply(seats);

// The stream copy the decisions made before, and the direct copy they make.
void BM_LateGameModelCopyPlainData(benchmark::State& state) {
    const GameModelNodePtr& model = lateGame().model;
    for (auto _ : state) benchmark::DoNotOptimize(copyThroughPlainData(model));
    countAllocations(state, [&] { benchmark::DoNotOptimize(copyThroughPlainData(model)); });
}
BENCHMARK(BM_LateGameModelCopyPlainData)->Unit(benchmark::kMicrosecond);

void BM_LateGameModelDirectCopy(benchmark::State& state) {
    const GameModelNodePtr& model = lateGame().model;
    for (auto _ : state) benchmark::DoNotOptimize(directCopy(model));
    countAllocations(state, [&] { benchmark::DoNotOptimize(directCopy(model)); });
    // The game's length.
    state.counters["answers"] = lateGame().answers();
}
BENCHMARK(BM_LateGameModelDirectCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
