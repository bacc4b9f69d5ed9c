#include <benchmark/benchmark.h>

#include <memory>

#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "quandrel/core/Node.h"

using namespace tavimore::model;

namespace {

std::shared_ptr<species::SpeciesFactory> speciesFactory() {
    using quandrel::core::Node;
    auto technologies = Node::create<research::technology::TechnologyFactory>();
    auto parts = Node::create<ship::ShipPartFactory>();
    auto ships = Node::create<ship::ShipFactory>();
    population::PopulationPatternFactory population;
    influence::InfluencePatternFactory influence;
    research::technologytrack::TechnologyTrackPatternFactory tracks;
    return Node::create<species::SpeciesFactory>(*technologies, *parts, *ships, population, influence, tracks);
}

std::shared_ptr<player::PlayerModel> vedevizPlayer(const species::SpeciesFactory& factory) {
    auto model = std::make_shared<player::PlayerModel>();
    model->initialize(std::make_shared<player::HumanPlayerProfile>("Ann"), player::PlayerColor::Second(),
                      std::dynamic_pointer_cast<species::PlayerSpeciesProfile>(factory.speciesProfileForName("vedeviz")));
    return model;
}

}  // namespace

// What a game root does once: all thirteen profiles.
static void BM_SpeciesFactory(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(speciesFactory());
}
BENCHMARK(BM_SpeciesFactory);

// The per-player step of the battle copy that the look-ahead makes again and again.
static void BM_PlayerModelBattleCopy(benchmark::State& state) {
    auto factory = speciesFactory();
    auto model = vedevizPlayer(*factory);
    for (auto _ : state) benchmark::DoNotOptimize(model->smartPartialCopyForBattle());
}
BENCHMARK(BM_PlayerModelBattleCopy);

static void BM_PlayerModelUICopy(benchmark::State& state) {
    auto factory = speciesFactory();
    auto model = vedevizPlayer(*factory);
    for (auto _ : state) benchmark::DoNotOptimize(model->smartPartialCopyForUI());
}
BENCHMARK(BM_PlayerModelUICopy);
