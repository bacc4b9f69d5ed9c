// Whole copies of a freshly set-up six-seat game through the object stream
// (plain data and JSON text) beside the JSON library's bare parse and print
// of the same document, and the two partial copies made in the computer
// players' search loops.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/model/GameModelFactory.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfileFactory.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"

using namespace tavimore::model;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;

namespace {

// The factories stay alive with the game: the game holds their profiles.
struct SixSeatGame {
    std::shared_ptr<species::SpeciesFactory> species;
    GameModelNodePtr model;
};

SixSeatGame makeGame() {
    using quandrel::core::Node;
    auto technologies = Node::create<research::technology::TechnologyFactory>();
    auto parts = Node::create<ship::ShipPartFactory>();
    auto ships = Node::create<ship::ShipFactory>();
    auto profiles = Node::create<player::PlayerProfileFactory>();
    population::PopulationPatternFactory population;
    influence::InfluencePatternFactory influence;
    research::technologytrack::TechnologyTrackPatternFactory tracks;
    auto speciesFactory =
        Node::create<species::SpeciesFactory>(*technologies, *parts, *ships, population, influence, tracks);
    const std::vector<std::string> names{"duduz", "vedeviz", "rerudo", "zidevarad", "zadur", "dazero"};
    auto players = orvik::collection::ArrayList::create();
    for (size_t i = 0; i < names.size(); ++i) {
        auto model = std::make_shared<player::PlayerModel>();
        model->initialize(std::make_shared<player::HumanPlayerProfile>("seat"), player::PlayerColor::all()[i + 1],
                          std::dynamic_pointer_cast<species::PlayerSpeciesProfile>(
                              speciesFactory->speciesProfileForName(names[i])));
        players->add(runtime::Value(model));
    }
    orvik::random::Random generator(20261226);
    auto game = Node::create<GameModelFactory>()->createStandardGameModel(players, *profiles, *technologies, *parts,
                                                                          *ships, *speciesFactory, generator);
    return {speciesFactory, game};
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
