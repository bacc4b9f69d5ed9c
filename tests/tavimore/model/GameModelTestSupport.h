#pragma once

// A game root's catalogue and seats, and standard and tutorial games set up
// from them, for the tests of the game model node, its copies
// and its set-up.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tavimore/model/Catalogue.h"
#include "tavimore/model/GameModelFactory.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "orvik/collection/TypedList.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "runtime/Value.h"

namespace game_model_test_support {

using tavimore::model::GameModelFactory;
using tavimore::model::GameModelNode;
using tavimore::model::GameModelNodePtr;
using tavimore::model::PlayerColor;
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

// The catalogue a game root makes and its game factory, built once per game.
struct Factories {
    tavimore::model::CataloguePtr catalogue = tavimore::model::Catalogue::create();
    std::shared_ptr<tavimore::model::research::technology::TechnologyFactory> technologies =
        catalogue->technologyFactoryNode();
    std::shared_ptr<tavimore::model::ship::ShipPartFactory> parts = catalogue->shipPartFactoryNode();
    std::shared_ptr<GameModelFactory> games = quandrel::core::Node::create<GameModelFactory>();

    // A new player model per seat, in the order given.
    orvik::collection::TypedListPtr<PlayerModel> playerModels(const std::vector<Seat>& seats) const {
        auto list = orvik::collection::TypedList<PlayerModel>::create();
        for (const Seat& seat : seats) {
            auto profile = std::dynamic_pointer_cast<tavimore::model::species::PlayerSpeciesProfile>(
                catalogue->species().speciesProfileForName(seat.species));
            auto model = std::make_shared<PlayerModel>();
            model->initialize(std::make_shared<tavimore::model::player::HumanPlayerProfile>(seat.color->toString()),
                              seat.color, profile);
            list->add(model);
        }
        return list;
    }

    GameModelNodePtr standard(const orvik::collection::TypedListPtr<PlayerModel>& players,
                              orvik::random::Random& generator) {
        return games->createStandardGameModel(players, *catalogue, generator);
    }
    GameModelNodePtr standard(const std::vector<Seat>& seats, double seed = 12345) {
        orvik::random::Random generator(seed);
        return standard(playerModels(seats), generator);
    }
    GameModelNodePtr tutorial(const std::vector<Seat>& seats, orvik::random::Random& generator) {
        return games->createTutorialGameModel(playerModels(seats), *catalogue, generator);
    }
};

// The sector numbers of a list of tiles, in order.
inline std::vector<int32_t> sectorNumbers(const orvik::collection::TypedList<tavimore::model::board::sector::Sector>& sectors) {
    std::vector<int32_t> numbers;
    for (const auto& sector : sectors) numbers.push_back(sector->sectorNumber());
    return numbers;
}

}  // namespace game_model_test_support
