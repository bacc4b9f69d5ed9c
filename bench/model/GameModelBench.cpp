// Whole copies of a freshly set-up six-seat game through the object stream
// (plain data and JSON text) beside the JSON library's bare parse and print
// of the same document, and the two partial copies made in the computer
// players' search loops.
#include <benchmark/benchmark.h>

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
#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"

using namespace tavimore::model;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;

namespace {

// The catalogue stays alive with the game: the game holds its profiles.
struct SixSeatGame {
    CataloguePtr catalogue;
    GameModelNodePtr model;
};

SixSeatGame makeGame() {
    auto catalogue = Catalogue::create();
    const std::vector<std::string> names{"duduz", "vedeviz", "rerudo", "zidevarad", "zadur", "dazero"};
    auto players = orvik::collection::TypedList<player::PlayerModel>::create();
    for (size_t i = 0; i < names.size(); ++i) {
        auto model = std::make_shared<player::PlayerModel>();
        model->initialize(std::make_shared<player::HumanPlayerProfile>("seat"), player::PlayerColor::all()[i + 1],
                          std::dynamic_pointer_cast<species::PlayerSpeciesProfile>(
                              catalogue->species().speciesProfileForName(names[i])));
        players->add(model);
    }
    orvik::random::Random generator(20261226);
    auto game = quandrel::core::Node::create<GameModelFactory>()->createStandardGameModel(players, *catalogue,
                                                                                          generator);
    return {catalogue, game};
}

const SixSeatGame& game() {
    static const SixSeatGame g = makeGame();
    return g;
}

const std::string& gameText() {
    static const std::string text = [] {
        ObjectOutputStream out;
        out.writeObject(runtime::Value(game().model), "gameModel");
        return out.saveToJSONString();
    }();
    return text;
}

void BM_GameModelCopyPlainData(benchmark::State& state) {
    for (auto _ : state) {
        ObjectOutputStream out;
        out.writeObject(runtime::Value(game().model), "gameModel");
        ObjectInputStream in(out.takeJsonData());
        benchmark::DoNotOptimize(in.readObject("gameModel"));
    }
}
BENCHMARK(BM_GameModelCopyPlainData)->Unit(benchmark::kMicrosecond);

void BM_GameModelCopyJSONText(benchmark::State& state) {
    for (auto _ : state) {
        ObjectOutputStream out;
        out.writeObject(runtime::Value(game().model), "gameModel");
        auto in = ObjectInputStream::readFromJSONString(out.saveToJSONString());
        benchmark::DoNotOptimize(in->readObject("gameModel"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * gameText().size()));
}
BENCHMARK(BM_GameModelCopyJSONText)->Unit(benchmark::kMicrosecond);

// The baseline: the JSON library alone parses and prints the same document.
void BM_GameModelBareParsePrint(benchmark::State& state) {
    const std::string& text = gameText();
    for (auto _ : state) {
        auto data = orvik::object::JsonData::parse(text);
        benchmark::DoNotOptimize(data.toJSONString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_GameModelBareParsePrint)->Unit(benchmark::kMicrosecond);

void BM_GameModelPartialCopyForBattle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameModelNode::smartPartialCopyForBattle(*game().model));
}
BENCHMARK(BM_GameModelPartialCopyForBattle)->Unit(benchmark::kMicrosecond);

void BM_GameModelPartialCopyForUI(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameModelNode::smartPartialCopyForUI(*game().model));
}
BENCHMARK(BM_GameModelPartialCopyForUI)->Unit(benchmark::kMicrosecond);

}  // namespace
