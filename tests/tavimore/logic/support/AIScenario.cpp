/*
 * Sets up hand-made game positions: a standard game is created, its board cleared, and tiles and
 * seats are then arranged through chained calls. Tile wraps a hex and Seat a player model, and
 * their setters write straight into the scenario's one model, so two handles on the same hex or
 * player work on the same state. Lookups that find nothing throw std::logic_error, which makes a
 * mistyped index, colour or technology name fail where it is written and not later in a decision.
 */
#include "tavimore/logic/support/AIScenario.h"

#include <stdexcept>

#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "runtime/Value.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace logic_test_support {

using tavimore::model::board::HexModel;
using tavimore::model::board::sector::Planet;
using tavimore::model::board::sector::PopulationPlace;
using tavimore::model::board::sector::Sector;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;

// Tiles.

AIScenario::Tile& AIScenario::Tile::rotated(const Dir& rotation) {
    sector()->setDirection(rotation);
    return *this;
}

AIScenario::Tile& AIScenario::Tile::owner(const PlayerColorPtr& color) {
    sector()->setOwnerColor(color);
    return *this;
}

AIScenario::Tile& AIScenario::Tile::ships(const PlayerColorPtr& color, const std::shared_ptr<ShipType>& type,
                                          int32_t count) {
    // The count comes first in addShips() but last in this method, so the arguments change places
    // here.
    sector()->addShips(count, *color, *type);
    return *this;
}

AIScenario::Tile& AIScenario::Tile::ancients(int32_t count) {
    // Ancients and the centre's defence share the Ancient colour and differ by ship type:
    // Interceptor here, Dreadnought in centreDefence().
    return ships(PlayerColor::Ancient(), ShipType::Interceptor(), count);
}

AIScenario::Tile& AIScenario::Tile::centreDefence() {
    return ships(PlayerColor::Ancient(), ShipType::Dreadnought(), 1);
}

AIScenario::Tile& AIScenario::Tile::monoliths(int32_t count) {
    sector()->addSpaceStructure(count, *SpaceStructureType::Monolith());
    return *this;
}

AIScenario::Tile& AIScenario::Tile::orbitals(int32_t count) {
    sector()->addSpaceStructure(count, *SpaceStructureType::Orbital());
    return *this;
}

AIScenario::Tile& AIScenario::Tile::occupy(int32_t planetIndex, int32_t placeIndex) {
    // Both indices count from 0 in the order of the TileSpec, so occupy(1, 0) marks the first
    // place of the second planet. No player is named and no population track is moved; a scenario
    // that needs the matching income sets it on the seat.
    sector()->planets()->at(planetIndex)->populationPlaces()->at(placeIndex)->setIsOccupied(true);
    return *this;
}

const std::shared_ptr<Sector>& AIScenario::Tile::sector() const {
    // The Tile setters all reach the sector through here, so on a hex without a tile they throw
    // before changing anything.
    if (!_hex->sector()) throw std::logic_error("no tile on hex " + std::to_string(_hex->idx()));
    return _hex->sector();
}

int32_t AIScenario::Tile::index() const {
    return _hex->idx();
}

// Seats.

AIScenario::Seat& AIScenario::Seat::resources(const ResourceTypePtr& type, int32_t count) {
    _player->setResources(count, *type);
    return *this;
}

AIScenario::Seat& AIScenario::Seat::incomeIndex(const ResourceTypePtr& type, int32_t index) {
    // Takes a position on the track, not an amount; income() is the one that starts from the
    // amount.
    _player->populationTrack()->setIncomeIndex(type, index);
    return *this;
}

AIScenario::Seat& AIScenario::Seat::income(const ResourceTypePtr& type, int32_t income) {
    const auto& track = *_player->populationTrack();
    // Searches from position 0 and takes the first match. If positions 0, 1 and 2 showed 2, 3 and
    // 4, an income of 3 would set index 1. An amount the track does not show throws instead of
    // being rounded to a neighbour.
    for (int32_t index = 0; index < track.incomeSizeForResourceType(type); ++index) {
        if (track.incomeForIndexAndResourceType(index, type) == income) return incomeIndex(type, index);
    }
    throw std::logic_error("no position of the track shows the income " + std::to_string(income));
}

AIScenario::Seat& AIScenario::Seat::trackFull(const ResourceTypePtr& type) {
    // Positions count from 0, so the last one is the size less one: index 11 on a track of 12.
    return incomeIndex(type, _player->populationTrack()->incomeSizeForResourceType(type) - 1);
}

AIScenario::Seat& AIScenario::Seat::technology(const std::string& name) {
    // The technology is looked up in the game itself, so the seat receives the game's own object,
    // and an unknown name throws before the track is touched.
    auto technology = _game->technologyWithName(name);
    if (!technology) throw std::logic_error("no technology " + name + " in the game");
    _player->technologyTrack()->addTechnology(technology);
    return *this;
}

AIScenario::Seat& AIScenario::Seat::computer(const std::shared_ptr<tavimore::model::player::AICharacter>& character) {
    // The profile is named after the seat's colour, as AIGame does for its seats.
    _player->assignPlayerProfile(
        std::make_shared<tavimore::model::player::AIPlayerProfile>(_player->color()->toString(), character));
    return *this;
}

AIScenario::Seat& AIScenario::Seat::influenceIndex(int32_t index) {
    _player->influenceTrack()->setInfluenceIndex(index);
    return *this;
}

AIScenario::Seat& AIScenario::Seat::mainActions(int32_t count) {
    _player->setMainActionsPerformed(count);
    return *this;
}

AIScenario::Seat& AIScenario::Seat::reputation(int32_t space, int32_t victoryPoints) {
    // The tile is made here and not drawn from the game's supply, so any victory points can be
    // given. The track may refuse the space, and the throw keeps a scenario from running without
    // the tile it asked for.
    if (!_player->reputationTrack()->setReputationTile(
            std::make_shared<tavimore::model::reputation::ReputationTile>(victoryPoints), space)) {
        throw std::logic_error("reputation space " + std::to_string(space) + " takes no reputation tile");
    }
    return *this;
}

AIScenario::Seat& AIScenario::Seat::ambassador(int32_t space, const PlayerColorPtr& from) {
    auto tile = std::make_shared<tavimore::model::reputation::AmbassadorTile>(1, from);
    // Ambassadors go through the same setReputationTile() as reputation tiles, so both kinds are
    // placed by the same space numbers.
    if (!_player->reputationTrack()->setReputationTile(tile, space)) {
        throw std::logic_error("reputation space " + std::to_string(space) + " takes no ambassador");
    }
    return *this;
}

// The game.

AIScenario::AIScenario(const std::vector<game_model_test_support::Seat>& seats)
    : _model(_factories.standard(seats)),
      _rules(quandrel::core::Node::create<tavimore::logic::StandardGameRules>()),
      _helper(quandrel::core::Node::create<AIHelperNode>()),
      _config(_model, _rules, _helper) {
    // The standard game comes with a board of its own; clearing it leaves the scenario to lay each
    // tile it needs. This changes in place the model that _config has already been given.
    scenario::clearBoard(*_model);
    _model->setCurrentRound(0);
}

// Turns the plain spec into model objects from the inside out: places into a planet, planets into
// a sector. A spec with planets {{a, b}, {c}} gives two planets, with two places and one, in that
// order, which is the order occupy() counts in.
AIScenario::Tile AIScenario::lay(int32_t hexIndex, const TileSpec& spec) {
    auto wormholes = orvik::collection::ArrayList::create();
    for (const auto& direction : spec.wormholes) wormholes->add(runtime::Value(direction));
    auto planets = orvik::collection::ArrayList::create();
    for (const auto& places : spec.planets) {
        auto placeList = orvik::collection::ArrayList::create();
        for (const auto& place : places) placeList->add(runtime::Value(scenario::makePlace(place)));
        planets->add(runtime::Value(std::make_shared<Planet>(placeList)));
    }
    auto sector = std::make_shared<Sector>();
    sector->initialize(spec.number, spec.victoryPoints, false, spec.discovery, *planets, *wormholes);
    // The returned handle is on the hex just filled, so calls such as rotated() or owner() can
    // follow directly.
    return Tile(scenario::lay(*_model, hexIndex, sector));
}

AIScenario::Tile AIScenario::tile(int32_t hexIndex) const {
    Tile tile(hex(hexIndex));
    // Called for its throw alone: a hex that exists but has no tile fails here and not at the
    // first use of the handle.
    tile.sector();
    return tile;
}

AIScenario::Seat AIScenario::seat(const PlayerColorPtr& color) const {
    // The model goes along with the player because technology() looks names up in the game.
    return Seat(player(color), *_model);
}

AIScenario& AIScenario::round(int32_t round) {
    _model->setCurrentRound(round);
    return *this;
}

AIScenario& AIScenario::lastRound() {
    return round(_model->maximalRound());
}

AIScenario& AIScenario::phase(const std::shared_ptr<tavimore::model::GamePhaseType>& phase) {
    _model->setGamePhase(phase);
    return *this;
}

int32_t AIScenario::next(int32_t hexIndex, const Dir& direction) const {
    // The starting hex must exist, or hex() throws; a missing neighbour, as at the edge of the
    // board, throws as well. The result is an index, so calls can be nested to go two hexes in one
    // direction.
    auto neighbour = hex(hexIndex)->hexModelForDirection(*direction);
    if (!neighbour) throw std::logic_error("no hex beyond " + std::to_string(hexIndex));
    return neighbour->idx();
}

std::shared_ptr<HexModel> AIScenario::hex(int32_t hexIndex) const {
    // Turns a null result into an error, so tile() and next() can use the hex without a check of
    // their own.
    auto hex = scenario::hexAt(*_model, hexIndex);
    if (!hex) throw std::logic_error("no hex " + std::to_string(hexIndex) + " on the board");
    return hex;
}

tavimore::model::player::PlayerModelPtr AIScenario::player(const PlayerColorPtr& color) const {
    auto player = _model->playerModelForColor(color);
    if (!player) throw std::logic_error("no seat of colour " + color->toString());
    return player;
}

}  // namespace logic_test_support
