/*
 * Times three model operations: building a species factory from a catalogue, and taking the battle
 * copy and the UI copy of one player's model. The catalogue and the player are made before the
 * timing loop, so only the factory or the copy is measured. Both copy benchmarks start from the
 * same player setup, which makes their figures comparable.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "tavimore/model/Catalogue.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "quandrel/core/Node.h"

using namespace tavimore::model;

namespace {

std::shared_ptr<species::SpeciesFactory> speciesFactory(const Catalogue& catalogue) {
    return quandrel::core::Node::create<species::SpeciesFactory>(
        catalogue.technologies(), catalogue.shipParts(), catalogue.ships(), catalogue.populationPatterns(),
        catalogue.influencePatterns(), catalogue.technologyTrackPatterns());
}

std::shared_ptr<player::PlayerModel> vedevizPlayer(const species::SpeciesFactory& factory) {
    auto model = std::make_shared<player::PlayerModel>();
    // If the named profile is not a PlayerSpeciesProfile, the dynamic cast gives null and
    // initialize receives that null.
    model->initialize(std::make_shared<player::HumanPlayerProfile>("Ann"), tavimore::model::PlayerColor::Second(),
                      std::dynamic_pointer_cast<species::PlayerSpeciesProfile>(factory.speciesProfileForName("vedeviz")));
    return model;
}

}  // namespace

// What a game root does once: all thirteen profiles.
static void BM_SpeciesFactory(benchmark::State& state) {
    auto catalogue = Catalogue::create();
    // The returned pointer is a temporary dropped at the end of each pass, so its release is timed
    // along with the creation.
    for (auto _ : state) benchmark::DoNotOptimize(speciesFactory(*catalogue));
}
BENCHMARK(BM_SpeciesFactory);

// The per-player step of the battle copy that the look-ahead makes again and again.
static void BM_PlayerModelBattleCopy(benchmark::State& state) {
    auto catalogue = Catalogue::create();
    auto model = vedevizPlayer(catalogue->species());
    for (auto _ : state) benchmark::DoNotOptimize(model->smartPartialCopyForBattle());
}
BENCHMARK(BM_PlayerModelBattleCopy);

static void BM_PlayerModelUICopy(benchmark::State& state) {
    auto catalogue = Catalogue::create();
    auto model = vedevizPlayer(catalogue->species());
    for (auto _ : state) benchmark::DoNotOptimize(model->smartPartialCopyForUI());
}
BENCHMARK(BM_PlayerModelUICopy);
