#pragma once

// A game root's rule-data factories and seats, and standard and tutorial
// games set up from them, for the tests of the game model node, its copies
// and its set-up.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tavimore/model/GameModelFactory.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfileFactory.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "runtime/Value.h"

namespace game_model_test_support {

using tavimore::model::GameModelFactory;
using tavimore::model::GameModelNode;
using tavimore::model::GameModelNodePtr;
using tavimore::model::player::PlayerColor;
using tavimore::model::player::PlayerModel;
using tavimore::model::player::PlayerModelPtr;

// One seat: its colour and its species' full name.
struct Seat {
    std::shared_ptr<PlayerColor> color;
    std::string species;
};

// The six seats of a full table, in colour order, each with a species of
// its own start tile.
inline std::vector<Seat> fullTable() {
    using tavimore::model::species::SpeciesFactory;
    return {{PlayerColor::First(), SpeciesFactory::duduzSpecies()},
            {PlayerColor::Second(), SpeciesFactory::vedevizSpecies()},
            {PlayerColor::Third(), SpeciesFactory::rerudoSpecies()},
            {PlayerColor::Fourth(), SpeciesFactory::zidevaradSpecies()},
            {PlayerColor::Fifth(), SpeciesFactory::zadurSpecies()},
            {PlayerColor::Sixth(), SpeciesFactory::terranDirectorateSpecies()}};
}

inline std::vector<Seat> firstSeats(size_t count) {
    auto seats = fullTable();
    seats.resize(count);
    return seats;
}

// The factories a game root makes, built once per game.
struct Factories {
    std::shared_ptr<tavimore::model::player::PlayerProfileFactory> profiles =
        quandrel::core::Node::create<tavimore::model::player::PlayerProfileFactory>();
    std::shared_ptr<tavimore::model::research::technology::TechnologyFactory> technologies =
        quandrel::core::Node::create<tavimore::model::research::technology::TechnologyFactory>();
    std::shared_ptr<tavimore::model::ship::ShipPartFactory> parts =
        quandrel::core::Node::create<tavimore::model::ship::ShipPartFactory>();
    std::shared_ptr<tavimore::model::ship::ShipFactory> ships =
        quandrel::core::Node::create<tavimore::model::ship::ShipFactory>();
    std::shared_ptr<tavimore::model::species::SpeciesFactory> species = makeSpecies(*technologies, *parts, *ships);
    std::shared_ptr<GameModelFactory> games = quandrel::core::Node::create<GameModelFactory>();

    // A new player model per seat, in the order given.
    orvik::collection::ArrayListPtr playerModels(const std::vector<Seat>& seats) const {
        auto list = orvik::collection::ArrayList::create();
        for (const Seat& seat : seats) {
            auto profile = std::dynamic_pointer_cast<tavimore::model::species::PlayerSpeciesProfile>(
                species->speciesProfileForName(seat.species));
            auto model = std::make_shared<PlayerModel>();
            model->initialize(std::make_shared<tavimore::model::player::HumanPlayerProfile>(seat.color->toString()),
                              seat.color, profile);
            list->add(runtime::Value(model));
        }
        return list;
    }

    GameModelNodePtr standard(const orvik::collection::ArrayListPtr& players, orvik::random::Random& generator) {
        return games->createStandardGameModel(players, *profiles, *technologies, *parts, *ships, *species, generator);
    }
    GameModelNodePtr standard(const std::vector<Seat>& seats, double seed = 12345) {
        orvik::random::Random generator(seed);
        return standard(playerModels(seats), generator);
    }
    GameModelNodePtr tutorial(const std::vector<Seat>& seats, orvik::random::Random& generator) {
        return games->createTutorialGameModel(playerModels(seats), *profiles, *technologies, *parts, *ships, *species,
                                              generator);
    }

private:
    static std::shared_ptr<tavimore::model::species::SpeciesFactory> makeSpecies(
        const tavimore::model::research::technology::TechnologyFactory& technologies,
        const tavimore::model::ship::ShipPartFactory& parts,
        const tavimore::model::ship::ShipFactory& ships) {
        tavimore::model::population::PopulationPatternFactory population;
        tavimore::model::influence::InfluencePatternFactory influence;
        tavimore::model::research::technologytrack::TechnologyTrackPatternFactory tracks;
        return quandrel::core::Node::create<tavimore::model::species::SpeciesFactory>(
            technologies, parts, ships, population, influence, tracks);
    }
};

// The sector numbers of a list of tiles, in order.
inline std::vector<int32_t> sectorNumbers(const orvik::collection::ArrayList& sectors) {
    std::vector<int32_t> numbers;
    for (int32_t i = 0; i < sectors.size(); ++i) {
        numbers.push_back(sectors.get(i).cast<tavimore::model::board::sector::Sector>()->sectorNumber());
    }
    return numbers;
}

}  // namespace game_model_test_support
