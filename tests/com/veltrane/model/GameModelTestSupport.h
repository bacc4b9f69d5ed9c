/*
 * Sets up games for the model tests. A vector of Seat values is turned into initialized player
 * models, and those go with the data factories into GameModelFactory, which returns the game node.
 * Factories owns the factories as shared pointers, and its species factory is built from three of
 * the others, so their declaration order matters. Randomness enters only through the generator
 * handed to the game factory, so a test controls it by a seed or by a generator of its own.
 * sectorNumbers reduces a tile list to plain integers that are easy to compare.
 */
#pragma once

// A game root's rule-data factories and seats, and standard and tutorial
// games set up from them, for the tests of the game model node, its copies
// and its set-up.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "com/veltrane/model/GameModelFactory.h"
#include "com/veltrane/model/GameModelNode.h"
#include "com/veltrane/model/influence/InfluencePatternFactory.h"
#include "com/veltrane/model/player/HumanPlayerProfile.h"
#include "com/veltrane/model/player/PlayerColor.h"
#include "com/veltrane/model/player/PlayerModel.h"
#include "com/veltrane/model/player/PlayerProfileFactory.h"
#include "com/veltrane/model/population/PopulationPatternFactory.h"
#include "com/veltrane/model/research/technology/TechnologyFactory.h"
#include "com/veltrane/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "com/veltrane/model/ship/ShipFactory.h"
#include "com/veltrane/model/ship/ShipPartFactory.h"
#include "com/veltrane/model/species/PlayerSpeciesProfile.h"
#include "com/veltrane/model/species/SpeciesFactory.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "runtime/Value.h"

namespace game_model_test_support {

using com::veltrane::model::GameModelFactory;
using com::veltrane::model::GameModelNode;
using com::veltrane::model::GameModelNodePtr;
using com::veltrane::model::player::PlayerColor;
using com::veltrane::model::player::PlayerModel;
using com::veltrane::model::player::PlayerModelPtr;

// One seat: its colour and its species' full name.
struct Seat {
    // Must not be null: playerModels dereferences it to name the player's profile after the
    // colour.
    std::shared_ptr<PlayerColor> color;
    // The key for speciesProfileForName, so it has to be a name that the species factory knows.
    std::string species;
};

// The six seats of a full table, in colour order, each with a species of
// its own start tile.
inline std::vector<Seat> fullTable() {
    using com::veltrane::model::species::SpeciesFactory;
    // firstSeats takes its seats from the front of this list, so reordering the entries changes
    // which species play in the smaller games.
    return {{PlayerColor::First(), SpeciesFactory::duduzSpecies()},
            {PlayerColor::Second(), SpeciesFactory::vedevizSpecies()},
            {PlayerColor::Third(), SpeciesFactory::rerudoSpecies()},
            {PlayerColor::Fourth(), SpeciesFactory::zidevaradSpecies()},
            {PlayerColor::Fifth(), SpeciesFactory::zadurSpecies()},
            {PlayerColor::Sixth(), SpeciesFactory::terranDirectorateSpecies()}};
}

// The first count seats of the full table; firstSeats(2) gives First with duduz and Second with
// vedeviz. Keep count at six or below, because resize fills a longer list with seats whose colour
// is null and whose species is empty.
inline std::vector<Seat> firstSeats(size_t count) {
    auto seats = fullTable();
    seats.resize(count);
    return seats;
}

// The factories a game root makes, built once per game.
struct Factories {
    // Members are initialized in the order of their declaration, whatever the order in which they
    // are used later.
    std::shared_ptr<com::veltrane::model::player::PlayerProfileFactory> profiles =
        quandrel::core::Node::create<com::veltrane::model::player::PlayerProfileFactory>();
    std::shared_ptr<com::veltrane::model::research::technology::TechnologyFactory> technologies =
        quandrel::core::Node::create<com::veltrane::model::research::technology::TechnologyFactory>();
    std::shared_ptr<com::veltrane::model::ship::ShipPartFactory> parts =
        quandrel::core::Node::create<com::veltrane::model::ship::ShipPartFactory>();
    std::shared_ptr<com::veltrane::model::ship::ShipFactory> ships =
        quandrel::core::Node::create<com::veltrane::model::ship::ShipFactory>();
    // Has to stay below technologies, parts and ships: makeSpecies dereferences all three, and a
    // member declared later would not be constructed yet.
    std::shared_ptr<com::veltrane::model::species::SpeciesFactory> species = makeSpecies(*technologies, *parts, *ships);
    std::shared_ptr<GameModelFactory> games = quandrel::core::Node::create<GameModelFactory>();

    // A new player model per seat, in the order given.
    orvik::collection::ArrayListPtr playerModels(const std::vector<Seat>& seats) const {
        auto list = std::make_shared<orvik::collection::ArrayList>();
        for (const Seat& seat : seats) {
            // The lookup result is narrowed to a player's species profile. The cast gives null for
            // a profile of another kind, and the null would go on into initialize.
            auto profile = std::dynamic_pointer_cast<com::veltrane::model::species::PlayerSpeciesProfile>(
                species->speciesProfileForName(seat.species));
            auto model = std::make_shared<PlayerModel>();
            // Every seat gets a human profile, named by the colour's identifier, so names differ
            // as long as the colours do.
            model->initialize(std::make_shared<com::veltrane::model::player::HumanPlayerProfile>(seat.color->toString()),
                              seat.color, profile);
            list->add(runtime::Value(model));
        }
        return list;
    }

    // For tests that need the generator afterwards: it is taken by reference, so the caller sees
    // whatever state the set-up leaves it in.
    GameModelNodePtr standard(const orvik::collection::ArrayListPtr& players, orvik::random::Random& generator) {
        return games->createStandardGameModel(players, *profiles, *technologies, *parts, *ships, *species, generator);
    }
    // Builds new player models and a new generator on each call, so two calls with equal seats and
    // seed start from the same random state without sharing players.
    GameModelNodePtr standard(const std::vector<Seat>& seats, double seed = 12345) {
        orvik::random::Random generator(seed);
        return standard(playerModels(seats), generator);
    }
    // Has no default seed; the caller must bring the generator.
    GameModelNodePtr tutorial(const std::vector<Seat>& seats, orvik::random::Random& generator) {
        return games->createTutorialGameModel(playerModels(seats), *profiles, *technologies, *parts, *ships, *species,
                                              generator);
    }

private:
    static std::shared_ptr<com::veltrane::model::species::SpeciesFactory> makeSpecies(
        const com::veltrane::model::research::technology::TechnologyFactory& technologies,
        const com::veltrane::model::ship::ShipPartFactory& parts,
        const com::veltrane::model::ship::ShipFactory& ships) {
        // These three pattern factories are locals that end with this call, unlike the technology,
        // part and ship factories, which are members of Factories.
        com::veltrane::model::population::PopulationPatternFactory population;
        com::veltrane::model::influence::InfluencePatternFactory influence;
        com::veltrane::model::research::technologytrack::TechnologyTrackPatternFactory tracks;
        return quandrel::core::Node::create<com::veltrane::model::species::SpeciesFactory>(
            technologies, parts, ships, population, influence, tracks);
    }
};

// The sector numbers of a list of tiles, in order.
inline std::vector<int32_t> sectorNumbers(const orvik::collection::ArrayList& sectors) {
    // Keeps duplicates and the list's order, so a comparison also checks the order of the tiles.
    // Each element must be a Sector, since the result of the cast is dereferenced at once.
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < sectors.size(); ++i) {
        numbers.push_back(sectors.get(i).cast<com::veltrane::model::board::sector::Sector>()->sectorNumber());
    }
    return numbers;
}

}  // namespace game_model_test_support
