/*
 * Holds the state of one game, answers look-ups on it and makes partial copies of it. initialize
 * fills the model from the factory's lists and derives the player order and the colour table from
 * the seats; the look-ups then work on those lists. smartPartialCopy lays down a common base, in
 * which some lists are cloned and others shared with the source, and the battle and UI variants
 * complete it with players, research track and battle model. A field table names the state for
 * equality and streaming, so a new field has to be considered in initialize, the copies and the
 * table.
 */
#include "tavimore/model/GameModelNode.h"

#include <string>
#include <utility>

#include "orvik/memory/ArenaScope.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model {

using orvik::collection::Collection;
using orvik::collection::HashOrderedMultiSet;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::record::FieldTable;
using orvik::object::ObjectUtil;
using player::PlayerModel;
using player::PlayerModelPtr;
using runtime::Value;

ORVIK_DEFINE_CLASS(GameModelNode, "com.veltrane.model::GameModelNode", quandrel::core::ContainerNode,
                   .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>()
                       .creator([] { return runtime::ObjectPtr(Node::create<GameModelNode>()); }))

namespace {

// A new typed list holding the source's elements, with their count as capacity.
template <class T>
TypedListPtr<T> copyOf(const Collection& source) {
    // The list is new but its elements are shared pointers, so source and copy refer to the same
    // objects.
    auto list = TypedList<T>::create(source.size());
    list->addAll(source);
    return list;
}

template <class T>
TypedListPtr<T> shallowClone(const TypedListPtr<T>& source) {
    // A null source stays null, which lets a model without the list still be copied.
    return source ? std::static_pointer_cast<TypedList<T>>(source->clone(nullptr)) : nullptr;
}

// Turns a missing list into a type error naming the key, for callers that cannot go on without it.
// Look-ups that can do so test for null themselves.
template <class T>
const TypedList<T>& live(const TypedListPtr<T>& list, const char* key) {
    if (!list) throw runtime::error::TypeError(std::string("the game model has no list '") + key + "'");
    return *list;
}

// A seat of the players list; a null one is a type error rather than a null followed.
const PlayerModelPtr& requireSeat(const PlayerModelPtr& player) {
    if (!player) throw runtime::error::TypeError("the game model's players list holds null");
    return player;
}

}  // namespace

GameModelNode::GameModelNode() : Record("GameModel") {}

// Sets the starting state and replaces what the model held before. Lists are copied, so later
// changes to the caller's lists do not show here, but players, tiles and parts stay shared. The
// board and the ancient profile are taken as pointers, not copied.
void GameModelNode::initialize(const Collection& players, const Collection& technologies, const Collection& deck,
                               board::BoardModelPtr board, const Collection& inner, const Collection& middle,
                               const Collection& outer, const Collection& reputationTiles,
                               const Collection& discoveries, const Collection& shipParts,
                               const Collection& shipPartsFromDiscoveries,
                               species::profile::AncientProfilePtr ancientProfile, int32_t maximalRound) {
    _playerModels = copyOf<PlayerModel>(players);
    _ancientSpecies = std::move(ancientProfile);
    _researchTrack = std::make_shared<research::ResearchTrack>();
    _researchTrack->initialize();
    _boardModel = std::move(board);
    _innerSectors = copyOf<board::sector::Sector>(inner);
    _middleSectors = copyOf<board::sector::Sector>(middle);
    _outerSectors = copyOf<board::sector::Sector>(outer);
    // A second list over the same tiles with its own order and length: moving or removing a tile
    // in _outerSectors, as the tutorial set-up does, leaves this one unchanged.
    _allOuterSectors = copyOf<board::sector::Sector>(outer);
    _exploredOuterSectors = TypedList<board::sector::Sector>::create();
    _discardInnerSectors = TypedList<board::sector::Sector>::create();
    _discardMiddleSectors = TypedList<board::sector::Sector>::create();
    _discardOuterSectors = TypedList<board::sector::Sector>::create();
    _reputationTitles = copyOf<reputation::ReputationTile>(reputationTiles);
    _technologiesInDeck = copyOf<research::technology::Technology>(deck);
    _lastAddedTechnologies = HashOrderedMultiSet::create();
    _discoveries = copyOf<discovery::Discovery>(discoveries);
    _currentDiscoveryIndex = 0;
    _currentHexIdxWithDiscovery = NO_HEX_INDEX;
    _shipParts = copyOf<ship::ShipPart>(shipParts);
    _shipPartsFromDiscoveries = copyOf<ship::ShipPart>(shipPartsFromDiscoveries);
    // Unlike the deck, this list must keep its order: its positions are the indices that
    // idxForTechnology returns and technologyForIdx takes.
    _technologies = copyOf<research::technology::Technology>(technologies);
    _currentRound = 0;
    _maximalRound = maximalRound;
    _playerOrder = TypedList<PlayerColor>::create(_playerModels->size());
    _passOrder = TypedList<PlayerColor>::create();
    // Emptied first, so that colours of an earlier initialize cannot linger when the new game does
    // not use them.
    _playerModelsByColor = {};
    int32_t seat = 0;
    for (const PlayerModelPtr& player : *_playerModels) {
        if (!player) throw runtime::error::TypeError("list element " + std::to_string(seat) + " is not a PlayerModel");
        if (!player->color()) {
            throw runtime::error::TypeError("list element " + std::to_string(seat) + " has no colour");
        }
        _playerOrder->add(player->color());
        // The colour's index is the slot, which makes playerModelForColor a direct access. Colours
        // must differ between seats: a second seat of one colour would replace the first here,
        // while _playerOrder would list the colour twice.
        _playerModelsByColor[static_cast<size_t>(player->color()->index())] = player;
        ++seat;
    }
    // The first seat begins; without seats there is no current player.
    _currentPlayerColor = _playerOrder->isEmpty() ? nullptr : _playerOrder->at(0);
    _traitorPlayerColor = nullptr;
    _hits = std::make_shared<combat::HitList>();
    _lastBattleResult = std::make_shared<combat::BattleResult>();
    _attackerFleet = nullptr;
    _defenderFleet = nullptr;
    // While this is null, requireBattle throws and the fleet look-ups are unavailable.
    _battleModel = nullptr;
    _gamePhase = nullptr;
}

// ---- look-ups ----

PlayerModelPtr GameModelNode::playerModelForColor(const std::shared_ptr<PlayerColor>& color) const {
    // A colour without a seat gives null as well, because its slot was never filled. The colour's
    // index must lie inside the table.
    if (!color) return nullptr;
    return _playerModelsByColor[static_cast<size_t>(color->index())];
}

// The same look-up as playerModelForColor, but it throws instead of returning null, so the result
// can be dereferenced at once.
PlayerModelPtr GameModelNode::requirePlayer(const std::shared_ptr<PlayerColor>& color) const {
    auto player = playerModelForColor(color);
    if (!player) {
        throw runtime::error::TypeError("no player of colour " + (color ? color->toString() : std::string("null")) +
                                        " in the game model");
    }
    return player;
}

PlayerModelPtr GameModelNode::playerModelForSpeciesName(const std::string& name) const {
    // The first match in list order is returned; null seats and seats without a species are passed
    // over.
    for (const PlayerModelPtr& player : live(_playerModels, "playerModels")) {
        if (player && player->species() && player->species()->name() == name) return player;
    }
    return nullptr;
}

species::SpeciesProfilePtr GameModelNode::speciesProfileForPlayerColor(
    const std::shared_ptr<PlayerColor>& color) const {
    // Answered before the seat look-up, so the ancient colour needs no player in the table. The
    // result is null if initialize was given no ancient profile.
    if (color && color == PlayerColor::Ancient()) return _ancientSpecies;
    return requirePlayer(color)->species();
}

ship::ShipPtr GameModelNode::shipDesignForTypeAndPlayerColor(const ship::ShipType& shipType,
                                                             const std::shared_ptr<PlayerColor>& color) const {
    auto profile = speciesProfileForPlayerColor(color);
    // The colour cannot be null in this message: a null one has already made requirePlayer throw.
    if (!profile) throw runtime::error::TypeError("no species profile for colour " + color->toString());
    return profile->shipDesignForType(shipType);
}

board::sector::SectorPtr GameModelNode::sectorForSectorNumber(int32_t sectorNumber) const {
    // Draw stacks are searched before the discards. The board, _allOuterSectors and
    // _exploredOuterSectors are not covered, so a null result does not mean that the game has no
    // such tile; the centre tile laid at set-up is not found here.
    for (const auto* list : {&_innerSectors, &_middleSectors, &_outerSectors, &_discardInnerSectors,
                             &_discardMiddleSectors, &_discardOuterSectors}) {
        if (!*list) continue;
        for (const board::sector::SectorPtr& sector : **list) {
            if (sector && sector->sectorNumber() == sectorNumber) return sector;
        }
    }
    return nullptr;
}

research::technology::TechnologyPtr GameModelNode::technologyWithName(const std::string& name) const {
    // Throws if the list is missing, so the next line can dereference it.
    int32_t index = idxForTechnologyName(name);
    return index < 0 ? nullptr : _technologies->at(index);
}

research::technology::TechnologyPtr GameModelNode::technologyForIdx(int32_t index) const {
    // A technology index is an identity: at refuses one below 0 too.
    return live(_technologies, "technologies").at(index);
}

int32_t GameModelNode::idxForTechnology(const research::technology::TechnologyPtr& technology) const {
    // A null technology gives -1 even when the list is missing; only a real one requires the list.
    if (!technology) return -1;
    return live(_technologies, "technologies").indexOf(Value(technology));
}

int32_t GameModelNode::idxForTechnologyName(const std::string& name) const {
    int32_t index = 0;
    for (const auto& technology : live(_technologies, "technologies")) {
        if (technology && technology->name() == name) return index;
        // Null entries are counted too, so the result matches the positions technologyForIdx uses:
        // a name held by the third entry gives 2.
        ++index;
    }
    return -1;
}

ship::ShipPartPtr GameModelNode::shipPartForName(const std::string& name) const {
    // Regular parts come before discovery parts, so a name present in both gives the regular one.
    // A missing list counts as empty.
    for (const auto* list : {&_shipParts, &_shipPartsFromDiscoveries}) {
        if (!*list) continue;
        for (const ship::ShipPartPtr& part : **list) {
            if (part && part->name() == name) return part;
        }
    }
    return nullptr;
}

// Both fleet look-ups go through here, so asking for a fleet outside a battle is an error and not
// a null.
const combat::BattleModel& GameModelNode::requireBattle() const {
    if (!_battleModel) throw runtime::error::TypeError("the game model has no battle in progress");
    return *_battleModel;
}

combat::FleetPtr GameModelNode::fleetAtFleetIndex(int32_t index) const {
    const combat::BattleModel& battle = requireBattle();
    // Any index other than the two constants gives null rather than an error.
    if (index == DEFENDER_FLEET_INDEX) return battle.defenderFleet();
    if (index == ATTACKER_FLEET_INDEX) return battle.attackerFleet();
    return nullptr;
}

int32_t GameModelNode::fleetIndexForFleet(const combat::FleetPtr& fleet) const {
    const combat::BattleModel& battle = requireBattle();
    // Compared by identity: an equal but separate fleet object gives -1. The null test keeps a
    // missing fleet from matching a side that has none.
    if (fleet && fleet == battle.defenderFleet()) return DEFENDER_FLEET_INDEX;
    if (fleet && fleet == battle.attackerFleet()) return ATTACKER_FLEET_INDEX;
    return -1;
}

// ---- mutators ----

void GameModelNode::passWithPlayerColor(const std::shared_ptr<PlayerColor>& color) {
    if (!_passOrder) throw runtime::error::TypeError("the game model has no list 'passOrder'");
    // Added at the end, so the list records the order of passing. The colour is not taken off
    // _playerOrder here; that needs its own call.
    _passOrder->add(color);
}

// Changes the order list only. The player stays in _playerModels and in the colour table, and
// _currentPlayerColor is not moved on, even if it is the colour removed.
void GameModelNode::removePlayerColorFromPlayerOrder(const std::shared_ptr<PlayerColor>& color) {
    if (!_playerOrder) throw runtime::error::TypeError("the game model has no list 'playerOrder'");
    _playerOrder->remove(Value(color));
}

void GameModelNode::removePlayerColorFromPassOrder(const std::shared_ptr<PlayerColor>& color) {
    if (!_passOrder) throw runtime::error::TypeError("the game model has no list 'passOrder'");
    _passOrder->remove(Value(color));
}

// ---- partial copies ----

TypedListPtr<board::sector::Sector> GameModelNode::smartPartialCopyForSectors(
    const TypedListPtr<board::sector::Sector>& list) {
    // The error for a missing list says 'sectors' whichever stack was passed.
    const auto& source = live(list, "sectors");
    auto copy = TypedList<board::sector::Sector>::create(source.size());
    copy->reserveStorage(source.size());
    int32_t index = 0;
    for (const board::sector::SectorPtr& sector : source) {
        if (!sector) throw runtime::error::TypeError("list element " + std::to_string(index) + " is not a Sector");
        // Each tile on its own, without a shared context: a tile in two lists
        // becomes two tiles.
        copy->add(std::static_pointer_cast<board::sector::Sector>(sector->clone(nullptr)));
        ++index;
    }
    return copy;
}

// Makes what the battle and UI copies have in common. The result is not ready for use: the players
// list is still empty, and the colour table, research track and battle model are left for the two
// callers to fill.
GameModelNodePtr GameModelNode::smartPartialCopy() const {
    auto copy = Node::create<GameModelNode>();
    copy->_currentRound = _currentRound;
    copy->_maximalRound = _maximalRound;
    copy->_ancientSpecies = _ancientSpecies;
    // Each of the eight sector lists gets its own tile objects. All eight must exist in the
    // source, or the copy fails with a type error.
    copy->_innerSectors = smartPartialCopyForSectors(_innerSectors);
    copy->_middleSectors = smartPartialCopyForSectors(_middleSectors);
    copy->_outerSectors = smartPartialCopyForSectors(_outerSectors);
    copy->_allOuterSectors = smartPartialCopyForSectors(_allOuterSectors);
    copy->_exploredOuterSectors = smartPartialCopyForSectors(_exploredOuterSectors);
    copy->_discardInnerSectors = smartPartialCopyForSectors(_discardInnerSectors);
    copy->_discardMiddleSectors = smartPartialCopyForSectors(_discardMiddleSectors);
    copy->_discardOuterSectors = smartPartialCopyForSectors(_discardOuterSectors);
    // These six collections are shared with the source and must be treated as read-only through a
    // copy: removing a tile from the copy's deck would remove it from the source game too.
    copy->_technologiesInDeck = _technologiesInDeck;
    copy->_lastAddedTechnologies = _lastAddedTechnologies;
    copy->_discoveries = _discoveries;
    copy->_shipParts = _shipParts;
    copy->_shipPartsFromDiscoveries = _shipPartsFromDiscoveries;
    copy->_technologies = _technologies;
    copy->_currentPlayerColor = _currentPlayerColor;
    copy->_traitorPlayerColor = _traitorPlayerColor;
    // New objects, so the source's hits and last battle result are not carried over and a battle
    // played on the copy does not write into them.
    copy->_hits = orvik::memory::makeShared<combat::HitList>();
    copy->_lastBattleResult = orvik::memory::makeShared<combat::BattleResult>();
    copy->_gamePhase = _gamePhase;
    copy->_currentDiscoveryIndex = _currentDiscoveryIndex;
    // Cloned rather than shared, because passWithPlayerColor and the two remove methods change
    // these lists in place, and a pass in the copy must not reach the source.
    copy->_playerOrder = shallowClone(_playerOrder);
    copy->_passOrder = shallowClone(_passOrder);
    // A new list over the same tiles, so drawing from the copy does not shorten the source's list.
    copy->_reputationTitles = copyOf<reputation::ReputationTile>(live(_reputationTitles, "reputationTitles"));
    // Sized for the seats but left empty; each caller adds its own kind of player copy.
    copy->_playerModels = TypedList<PlayerModel>::create(live(_playerModels, "playerModels").size());
    if (!_boardModel) throw runtime::error::TypeError("the game model has no board");
    copy->_boardModel = std::static_pointer_cast<board::BoardModel>(_boardModel->clone(nullptr));
    return copy;
}

GameModelNodePtr GameModelNode::smartPartialCopyForBattle(const GameModelNode& model) {
    // The copy's records and lists in one arena: a search makes and drops
    // copies by the thousand.
    orvik::memory::ArenaScope arena;
    auto copy = model.smartPartialCopy();
    // Shared with the source, whereas the UI variant clones it, so code working on a battle copy
    // must not change the track.
    copy->_researchTrack = model._researchTrack;
    // The list can be dereferenced without a test because smartPartialCopy has already thrown if
    // it is missing. Going through it in order keeps the seat positions of the source.
    for (const PlayerModelPtr& source : *model._playerModels) {
        auto player = requireSeat(source)->smartPartialCopyForBattle();
        copy->_playerModels->add(player);
        // Filled along with the list, so that a look-up by colour finds the copied player; without
        // this it would find no player in the copy.
        if (player->color()) copy->_playerModelsByColor[static_cast<size_t>(player->color()->index())] = player;
    }
    // After the board clone: the battle's hex is looked up on the copy's board.
    copy->_battleModel =
        model._battleModel ? model._battleModel->smartPartialCopyWithBattleModel(copy->_boardModel) : nullptr;
    return copy;
}

// Differs from the battle copy in three ways: the research track is cloned, the players are copied
// with smartPartialCopyForUI, and the battle model is shared instead of copied.
GameModelNodePtr GameModelNode::smartPartialCopyForUI(const GameModelNode& model) {
    orvik::memory::ArenaScope arena;
    auto copy = model.smartPartialCopy();
    copy->_researchTrack = model._researchTrack
                               ? std::static_pointer_cast<research::ResearchTrack>(model._researchTrack->clone(nullptr))
                               : nullptr;
    for (const PlayerModelPtr& source : *model._playerModels) {
        auto player = requireSeat(source)->smartPartialCopyForUI();
        copy->_playerModels->add(player);
        if (player->color()) copy->_playerModelsByColor[static_cast<size_t>(player->color()->index())] = player;
    }
    // This is the source's own battle object: a change made to it through either model shows in
    // both, and it is not tied to the copy's board.
    copy->_battleModel = model._battleModel;
    return copy;
}

// ---- equality and stream ----

const FieldTable<GameModelNode>& GameModelNode::fields() {
    using M = GameModelNode;
    // Built once, on the first call, and then shared by all models. Each field that initialize
    // sets has an entry, including the colour table, although its players also stand in
    // playerModels. The string is the field's key, so renaming a member does not require changing
    // it.
    static const FieldTable<M> table = FieldTable<M>()
                                           .ownedList("playerModels", &M::_playerModels)
                                           .indexedObjects("playerModelsByColor", &M::_playerModelsByColor)
                                           .object("ancientSpecies", &M::_ancientSpecies)
                                           .object("researchTrack", &M::_researchTrack)
                                           .object("boardModel", &M::_boardModel)
                                           .ownedList("innerSectors", &M::_innerSectors)
                                           .ownedList("middleSectors", &M::_middleSectors)
                                           .ownedList("outerSectors", &M::_outerSectors)
                                           .ownedList("allOuterSectors", &M::_allOuterSectors)
                                           .ownedList("exploredOuterSectors", &M::_exploredOuterSectors)
                                           .ownedList("discardInnerSectors", &M::_discardInnerSectors)
                                           .ownedList("discardMiddleSectors", &M::_discardMiddleSectors)
                                           .ownedList("discardOuterSectors", &M::_discardOuterSectors)
                                           .ownedList("reputationTitles", &M::_reputationTitles)
                                           .ownedList("technologiesInDeck", &M::_technologiesInDeck)
                                           .object("lastAddedTechnologies", &M::_lastAddedTechnologies)
                                           .ownedList("discoveries", &M::_discoveries)
                                           .intField("currentDiscoveryIndex", &M::_currentDiscoveryIndex)
                                           .intField("currentHexIdxWithDiscovery", &M::_currentHexIdxWithDiscovery,
                                                     NO_HEX_INDEX)
                                           .ownedList("shipParts", &M::_shipParts)
                                           .ownedList("shipPartsFromDiscoveries", &M::_shipPartsFromDiscoveries)
                                           .ownedList("technologies", &M::_technologies)
                                           .intField("currentRound", &M::_currentRound)
                                           .intField("maximalRound", &M::_maximalRound)
                                           .ownedList("playerOrder", &M::_playerOrder)
                                           .ownedList("passOrder", &M::_passOrder)
                                           .enumConstant("currentPlayerColor", &M::_currentPlayerColor)
                                           .enumConstant("traitorPlayerColor", &M::_traitorPlayerColor)
                                           .object("hits", &M::_hits)
                                           .object("lastBattleResult", &M::_lastBattleResult)
                                           .object("attackerFleet", &M::_attackerFleet)
                                           .object("defenderFleet", &M::_defenderFleet)
                                           .object("battleModel", &M::_battleModel)
                                           .enumConstant("gamePhase", &M::_gamePhase);
    return table;
}

}  // namespace tavimore::model
