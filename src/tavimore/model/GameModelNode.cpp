#include "tavimore/model/GameModelNode.h"

#include <string>
#include <utility>

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::Collection;
using orvik::collection::HashOrderedMultiSet;
using orvik::object::ObjectUtil;
using player::PlayerColor;
using player::PlayerModel;
using player::PlayerModelPtr;
using runtime::Value;

ORVIK_DEFINE_CLASS(GameModelNode, "com.veltrane.model::GameModelNode", quandrel::core::ContainerNode,
                   .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>()
                       .creator([] { return runtime::ObjectPtr(Node::create<GameModelNode>()); }))

namespace {

const std::string kSlotPrefix = "playerModelsByColor";

ArrayListPtr copyOf(const Collection& source) {
    auto list = ArrayList::create(source.size());
    list->addAll(source);
    return list;
}

ArrayListPtr shallowClone(const ArrayListPtr& source) {
    return source ? std::static_pointer_cast<ArrayList>(source->clone(nullptr)) : nullptr;
}

template <class T>
std::shared_ptr<T> elementOf(const ArrayList& list, int32_t index) {
    return ModelUtil::elementAt<T>(list, index);
}

const ArrayList& live(const ArrayListPtr& list, const char* key) {
    if (!list) throw runtime::error::TypeError(std::string("the game model has no list '") + key + "'");
    return *list;
}

}  // namespace

GameModelNode::GameModelNode() : ContainerNode("GameModel") {}

void GameModelNode::initialize(const Collection& players, const Collection& technologies, const Collection& deck,
                               board::BoardModelPtr board, const Collection& inner, const Collection& middle,
                               const Collection& outer, const Collection& reputationTiles,
                               const Collection& discoveries, const Collection& shipParts,
                               const Collection& shipPartsFromDiscoveries,
                               species::profile::AncientProfilePtr ancientProfile, int32_t maximalRound,
                               orvik::random::Random* /*generator*/) {
    _playerModels = copyOf(players);
    _ancientSpecies = std::move(ancientProfile);
    _researchTrack = std::make_shared<research::ResearchTrack>();
    _researchTrack->initialize();
    _boardModel = std::move(board);
    _innerSectors = copyOf(inner);
    _middleSectors = copyOf(middle);
    _outerSectors = copyOf(outer);
    _allOuterSectors = copyOf(outer);
    _exploredOuterSectors = ArrayList::create();
    _discardInnerSectors = ArrayList::create();
    _discardMiddleSectors = ArrayList::create();
    _discardOuterSectors = ArrayList::create();
    _reputationTitles = copyOf(reputationTiles);
    _technologiesInDeck = copyOf(deck);
    _lastAddedTechnologies = HashOrderedMultiSet::create();
    _discoveries = copyOf(discoveries);
    _currentDiscoveryIndex = 0;
    _currentHexIdxWithDiscovery = NO_HEX_INDEX;
    _shipParts = copyOf(shipParts);
    _shipPartsFromDiscoveries = copyOf(shipPartsFromDiscoveries);
    _technologies = copyOf(technologies);
    _currentRound = 0;
    _maximalRound = maximalRound;
    _playerOrder = ArrayList::create(_playerModels->size());
    _passOrder = ArrayList::create();
    _playerModelsByColor = {};
    for (int32_t i = 0; i < _playerModels->size(); ++i) {
        auto player = elementOf<PlayerModel>(*_playerModels, i);
        if (!player->color()) throw runtime::error::TypeError("list element " + std::to_string(i) + " has no colour");
        _playerOrder->add(Value(player->color()));
        _playerModelsByColor[static_cast<size_t>(player->color()->index())] = player;
    }
    _currentPlayerColor = _playerOrder->isEmpty() ? nullptr : _playerOrder->get(0).as<PlayerColor>();
    _traitorPlayerColor = nullptr;
    _hits = std::make_shared<combat::HitList>();
    _lastBattleResult = std::make_shared<combat::BattleResult>();
    _attackerFleet = nullptr;
    _defenderFleet = nullptr;
    _battleModel = nullptr;
    _gamePhase = nullptr;
}

// ---- look-ups ----

PlayerModelPtr GameModelNode::playerModelForColor(const std::shared_ptr<PlayerColor>& color) const {
    if (!color) return nullptr;
    return _playerModelsByColor[static_cast<size_t>(color->index())];
}

PlayerModelPtr GameModelNode::requirePlayer(const std::shared_ptr<PlayerColor>& color) const {
    auto player = playerModelForColor(color);
    if (!player) {
        throw runtime::error::TypeError("no player of colour " + (color ? color->toString() : std::string("null")) +
                                        " in the game model");
    }
    return player;
}

PlayerModelPtr GameModelNode::playerModelForSpeciesName(const std::string& name) const {
    const ArrayList& players = live(_playerModels, "playerModels");
    for (int32_t i = 0; i < players.size(); ++i) {
        auto player = elementOf<PlayerModel>(players, i);
        if (player->species() && player->species()->name() == name) return player;
    }
    return nullptr;
}

species::SpeciesProfilePtr GameModelNode::speciesProfileForPlayerColor(
    const std::shared_ptr<PlayerColor>& color) const {
    if (color && color == PlayerColor::Ancient()) return _ancientSpecies;
    return requirePlayer(color)->species();
}

ship::ShipPtr GameModelNode::shipDesignForTypeAndPlayerColor(const ship::ShipType& shipType,
                                                             const std::shared_ptr<PlayerColor>& color) const {
    auto profile = speciesProfileForPlayerColor(color);
    if (!profile) throw runtime::error::TypeError("no species profile for colour " + color->toString());
    return profile->shipDesignForType(shipType);
}

board::sector::SectorPtr GameModelNode::sectorForSectorNumber(int32_t sectorNumber) const {
    for (const ArrayListPtr* list : {&_innerSectors, &_middleSectors, &_outerSectors, &_discardInnerSectors,
                                     &_discardMiddleSectors, &_discardOuterSectors}) {
        if (!*list) continue;
        for (int32_t i = 0; i < (*list)->size(); ++i) {
            auto sector = elementOf<board::sector::Sector>(**list, i);
            if (sector->sectorNumber() == sectorNumber) return sector;
        }
    }
    return nullptr;
}

research::technology::TechnologyPtr GameModelNode::technologyWithName(const std::string& name) const {
    int32_t index = idxForTechnologyName(name);
    return index < 0 ? nullptr : elementOf<research::technology::Technology>(*_technologies, index);
}

research::technology::TechnologyPtr GameModelNode::technologyForIdx(int32_t index) const {
    const ArrayList& list = live(_technologies, "technologies");
    // ArrayList::get answers null below 0; a technology index is an identity, so refuse it.
    if (index < 0) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(list.size()));
    }
    return elementOf<research::technology::Technology>(list, index);
}

int32_t GameModelNode::idxForTechnology(const research::technology::TechnologyPtr& technology) const {
    if (!technology) return -1;
    return live(_technologies, "technologies").indexOf(Value(technology));
}

int32_t GameModelNode::idxForTechnologyName(const std::string& name) const {
    const ArrayList& list = live(_technologies, "technologies");
    for (int32_t i = 0; i < list.size(); ++i) {
        if (elementOf<research::technology::Technology>(list, i)->name() == name) return i;
    }
    return -1;
}

ship::ShipPartPtr GameModelNode::shipPartForName(const std::string& name) const {
    for (const ArrayListPtr* list : {&_shipParts, &_shipPartsFromDiscoveries}) {
        if (!*list) continue;
        for (int32_t i = 0; i < (*list)->size(); ++i) {
            auto part = elementOf<ship::ShipPart>(**list, i);
            if (part->name() == name) return part;
        }
    }
    return nullptr;
}

const combat::BattleModel& GameModelNode::requireBattle() const {
    if (!_battleModel) throw runtime::error::TypeError("the game model has no battle in progress");
    return *_battleModel;
}

combat::FleetPtr GameModelNode::fleetAtFleetIndex(int32_t index) const {
    const combat::BattleModel& battle = requireBattle();
    if (index == DEFENDER_FLEET_INDEX) return battle.defenderFleet();
    if (index == ATTACKER_FLEET_INDEX) return battle.attackerFleet();
    return nullptr;
}

int32_t GameModelNode::fleetIndexForFleet(const combat::FleetPtr& fleet) const {
    const combat::BattleModel& battle = requireBattle();
    if (fleet && fleet == battle.defenderFleet()) return DEFENDER_FLEET_INDEX;
    if (fleet && fleet == battle.attackerFleet()) return ATTACKER_FLEET_INDEX;
    return -1;
}

// ---- mutators ----

void GameModelNode::passWithPlayerColor(const std::shared_ptr<PlayerColor>& color) {
    if (!_passOrder) throw runtime::error::TypeError("the game model has no list 'passOrder'");
    _passOrder->add(Value(color));
}

void GameModelNode::removePlayerColorFromPlayerOrder(const std::shared_ptr<PlayerColor>& color) {
    if (!_playerOrder) throw runtime::error::TypeError("the game model has no list 'playerOrder'");
    _playerOrder->remove(Value(color));
}

void GameModelNode::removePlayerColorFromPassOrder(const std::shared_ptr<PlayerColor>& color) {
    if (!_passOrder) throw runtime::error::TypeError("the game model has no list 'passOrder'");
    _passOrder->remove(Value(color));
}

// ---- partial copies ----

ArrayListPtr GameModelNode::smartPartialCopyForSectors(const ArrayListPtr& list) {
    const ArrayList& source = live(list, "sectors");
    auto copy = ArrayList::create(source.size());
    for (int32_t i = 0; i < source.size(); ++i) {
        // Each tile on its own, without a shared context: a tile in two lists
        // becomes two tiles.
        copy->add(Value(elementOf<board::sector::Sector>(source, i)->clone(nullptr)));
    }
    return copy;
}

GameModelNodePtr GameModelNode::smartPartialCopy() const {
    auto copy = Node::create<GameModelNode>();
    copy->_currentRound = _currentRound;
    copy->_maximalRound = _maximalRound;
    copy->_ancientSpecies = _ancientSpecies;
    copy->_innerSectors = smartPartialCopyForSectors(_innerSectors);
    copy->_middleSectors = smartPartialCopyForSectors(_middleSectors);
    copy->_outerSectors = smartPartialCopyForSectors(_outerSectors);
    copy->_allOuterSectors = smartPartialCopyForSectors(_allOuterSectors);
    copy->_exploredOuterSectors = smartPartialCopyForSectors(_exploredOuterSectors);
    copy->_discardInnerSectors = smartPartialCopyForSectors(_discardInnerSectors);
    copy->_discardMiddleSectors = smartPartialCopyForSectors(_discardMiddleSectors);
    copy->_discardOuterSectors = smartPartialCopyForSectors(_discardOuterSectors);
    copy->_technologiesInDeck = _technologiesInDeck;
    copy->_lastAddedTechnologies = _lastAddedTechnologies;
    copy->_discoveries = _discoveries;
    copy->_shipParts = _shipParts;
    copy->_shipPartsFromDiscoveries = _shipPartsFromDiscoveries;
    copy->_technologies = _technologies;
    copy->_currentPlayerColor = _currentPlayerColor;
    copy->_traitorPlayerColor = _traitorPlayerColor;
    copy->_hits = std::make_shared<combat::HitList>();
    copy->_lastBattleResult = std::make_shared<combat::BattleResult>();
    copy->_gamePhase = _gamePhase;
    copy->_currentDiscoveryIndex = _currentDiscoveryIndex;
    copy->_playerOrder = shallowClone(_playerOrder);
    copy->_passOrder = shallowClone(_passOrder);
    copy->_reputationTitles = copyOf(live(_reputationTitles, "reputationTitles"));
    copy->_playerModels = ArrayList::create(live(_playerModels, "playerModels").size());
    if (!_boardModel) throw runtime::error::TypeError("the game model has no board");
    copy->_boardModel = std::static_pointer_cast<board::BoardModel>(_boardModel->clone(nullptr));
    return copy;
}

GameModelNodePtr GameModelNode::smartPartialCopyForBattle(const GameModelNode& model) {
    auto copy = model.smartPartialCopy();
    copy->_researchTrack = model._researchTrack;
    for (int32_t i = 0; i < model._playerModels->size(); ++i) {
        auto player = elementOf<PlayerModel>(*model._playerModels, i)->smartPartialCopyForBattle();
        copy->_playerModels->add(Value(player));
        if (player->color()) copy->_playerModelsByColor[static_cast<size_t>(player->color()->index())] = player;
    }
    // After the board clone: the battle's hex is looked up on the copy's board.
    copy->_battleModel =
        model._battleModel ? model._battleModel->smartPartialCopyWithBattleModel(copy->_boardModel) : nullptr;
    return copy;
}

GameModelNodePtr GameModelNode::smartPartialCopyForUI(const GameModelNode& model) {
    auto copy = model.smartPartialCopy();
    copy->_researchTrack = model._researchTrack
                               ? std::static_pointer_cast<research::ResearchTrack>(model._researchTrack->clone(nullptr))
                               : nullptr;
    for (int32_t i = 0; i < model._playerModels->size(); ++i) {
        auto player = elementOf<PlayerModel>(*model._playerModels, i)->smartPartialCopyForUI();
        copy->_playerModels->add(Value(player));
        if (player->color()) copy->_playerModelsByColor[static_cast<size_t>(player->color()->index())] = player;
    }
    copy->_battleModel = model._battleModel;
    return copy;
}

// ---- equality and stream ----

bool GameModelNode::equals(const Value& other) const {
    auto model = other.as<GameModelNode>();
    if (!model) return false;
    auto same = [](const auto& a, const auto& b) { return ObjectUtil::equals(Value(a), Value(b)); };
    if (!same(_playerModels, model->_playerModels)) return false;
    for (size_t i = 0; i < _playerModelsByColor.size(); ++i) {
        if (!same(_playerModelsByColor[i], model->_playerModelsByColor[i])) return false;
    }
    return same(_ancientSpecies, model->_ancientSpecies) && same(_researchTrack, model->_researchTrack) &&
           same(_boardModel, model->_boardModel) && same(_innerSectors, model->_innerSectors) &&
           same(_middleSectors, model->_middleSectors) && same(_outerSectors, model->_outerSectors) &&
           same(_allOuterSectors, model->_allOuterSectors) &&
           same(_exploredOuterSectors, model->_exploredOuterSectors) &&
           same(_discardInnerSectors, model->_discardInnerSectors) &&
           same(_discardMiddleSectors, model->_discardMiddleSectors) &&
           same(_discardOuterSectors, model->_discardOuterSectors) &&
           same(_reputationTitles, model->_reputationTitles) &&
           same(_technologiesInDeck, model->_technologiesInDeck) &&
           same(_lastAddedTechnologies, model->_lastAddedTechnologies) && same(_discoveries, model->_discoveries) &&
           _currentDiscoveryIndex == model->_currentDiscoveryIndex &&
           _currentHexIdxWithDiscovery == model->_currentHexIdxWithDiscovery &&
           same(_shipParts, model->_shipParts) && same(_shipPartsFromDiscoveries, model->_shipPartsFromDiscoveries) &&
           same(_technologies, model->_technologies) && _currentRound == model->_currentRound &&
           _maximalRound == model->_maximalRound && same(_playerOrder, model->_playerOrder) &&
           same(_passOrder, model->_passOrder) && same(_currentPlayerColor, model->_currentPlayerColor) &&
           same(_traitorPlayerColor, model->_traitorPlayerColor) && same(_hits, model->_hits) &&
           same(_lastBattleResult, model->_lastBattleResult) && same(_attackerFleet, model->_attackerFleet) &&
           same(_defenderFleet, model->_defenderFleet) && same(_battleModel, model->_battleModel) &&
           same(_gamePhase, model->_gamePhase);
}

void GameModelNode::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_playerModels), "playerModels");
    for (size_t i = 0; i < _playerModelsByColor.size(); ++i) {
        output.writeObject(Value(_playerModelsByColor[i]), kSlotPrefix + std::to_string(i));
    }
    output.writeObject(Value(_ancientSpecies), "ancientSpecies");
    output.writeObject(Value(_researchTrack), "researchTrack");
    output.writeObject(Value(_boardModel), "boardModel");
    output.writeObject(Value(_innerSectors), "innerSectors");
    output.writeObject(Value(_middleSectors), "middleSectors");
    output.writeObject(Value(_outerSectors), "outerSectors");
    output.writeObject(Value(_allOuterSectors), "allOuterSectors");
    output.writeObject(Value(_exploredOuterSectors), "exploredOuterSectors");
    output.writeObject(Value(_discardInnerSectors), "discardInnerSectors");
    output.writeObject(Value(_discardMiddleSectors), "discardMiddleSectors");
    output.writeObject(Value(_discardOuterSectors), "discardOuterSectors");
    output.writeObject(Value(_reputationTitles), "reputationTitles");
    output.writeObject(Value(_technologiesInDeck), "technologiesInDeck");
    output.writeObject(Value(_lastAddedTechnologies), "lastAddedTechnologies");
    output.writeObject(Value(_discoveries), "discoveries");
    output.writeInt(_currentDiscoveryIndex, "currentDiscoveryIndex");
    output.writeInt(_currentHexIdxWithDiscovery, "currentHexIdxWithDiscovery");
    output.writeObject(Value(_shipParts), "shipParts");
    output.writeObject(Value(_shipPartsFromDiscoveries), "shipPartsFromDiscoveries");
    output.writeObject(Value(_technologies), "technologies");
    output.writeInt(_currentRound, "currentRound");
    output.writeInt(_maximalRound, "maximalRound");
    output.writeObject(Value(_playerOrder), "playerOrder");
    output.writeObject(Value(_passOrder), "passOrder");
    output.writeObject(Value(_currentPlayerColor), "currentPlayerColor");
    output.writeObject(Value(_traitorPlayerColor), "traitorPlayerColor");
    output.writeObject(Value(_hits), "hits");
    output.writeObject(Value(_lastBattleResult), "lastBattleResult");
    output.writeObject(Value(_attackerFleet), "attackerFleet");
    output.writeObject(Value(_defenderFleet), "defenderFleet");
    output.writeObject(Value(_battleModel), "battleModel");
    output.writeObject(Value(_gamePhase), "gamePhase");
}

void GameModelNode::readObject(orvik::object::ObjectInputStream& input) {
    // Everything is read before anything changes: a bad document leaves the
    // model as it was.
    auto playerModels = ModelUtil::readList(input, "playerModels");
    std::array<PlayerModelPtr, PLAYER_COLORS_COUNT> slots{};
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = input.readObjectAs<PlayerModel>(kSlotPrefix + std::to_string(i));
    auto ancientSpecies = input.readObjectAs<species::profile::AncientProfile>("ancientSpecies");
    auto researchTrack = input.readObjectAs<research::ResearchTrack>("researchTrack");
    auto boardModel = input.readObjectAs<board::BoardModel>("boardModel");
    auto innerSectors = ModelUtil::readList(input, "innerSectors");
    auto middleSectors = ModelUtil::readList(input, "middleSectors");
    auto outerSectors = ModelUtil::readList(input, "outerSectors");
    auto allOuterSectors = ModelUtil::readList(input, "allOuterSectors");
    auto exploredOuterSectors = ModelUtil::readList(input, "exploredOuterSectors");
    auto discardInnerSectors = ModelUtil::readList(input, "discardInnerSectors");
    auto discardMiddleSectors = ModelUtil::readList(input, "discardMiddleSectors");
    auto discardOuterSectors = ModelUtil::readList(input, "discardOuterSectors");
    auto reputationTitles = ModelUtil::readList(input, "reputationTitles");
    auto technologiesInDeck = ModelUtil::readList(input, "technologiesInDeck");
    auto lastAddedTechnologies = input.readObjectAs<HashOrderedMultiSet>("lastAddedTechnologies");
    auto discoveries = ModelUtil::readList(input, "discoveries");
    int32_t currentDiscoveryIndex = input.readInt("currentDiscoveryIndex");
    int32_t currentHexIdxWithDiscovery = input.readInt("currentHexIdxWithDiscovery");
    auto shipParts = ModelUtil::readList(input, "shipParts");
    auto shipPartsFromDiscoveries = ModelUtil::readList(input, "shipPartsFromDiscoveries");
    auto technologies = ModelUtil::readList(input, "technologies");
    int32_t currentRound = input.readInt("currentRound");
    int32_t maximalRound = input.readInt("maximalRound");
    auto playerOrder = ModelUtil::readList(input, "playerOrder");
    auto passOrder = ModelUtil::readList(input, "passOrder");
    auto currentPlayerColor = input.readObjectAs<PlayerColor>("currentPlayerColor");
    auto traitorPlayerColor = input.readObjectAs<PlayerColor>("traitorPlayerColor");
    auto hits = input.readObjectAs<combat::HitList>("hits");
    auto lastBattleResult = input.readObjectAs<combat::BattleResult>("lastBattleResult");
    auto attackerFleet = input.readObjectAs<combat::Fleet>("attackerFleet");
    auto defenderFleet = input.readObjectAs<combat::Fleet>("defenderFleet");
    auto battleModel = input.readObjectAs<combat::BattleModel>("battleModel");
    auto gamePhase = input.readObjectAs<GamePhaseType>("gamePhase");

    _playerModels = std::move(playerModels);
    _playerModelsByColor = std::move(slots);
    _ancientSpecies = std::move(ancientSpecies);
    _researchTrack = std::move(researchTrack);
    _boardModel = std::move(boardModel);
    _innerSectors = std::move(innerSectors);
    _middleSectors = std::move(middleSectors);
    _outerSectors = std::move(outerSectors);
    _allOuterSectors = std::move(allOuterSectors);
    _exploredOuterSectors = std::move(exploredOuterSectors);
    _discardInnerSectors = std::move(discardInnerSectors);
    _discardMiddleSectors = std::move(discardMiddleSectors);
    _discardOuterSectors = std::move(discardOuterSectors);
    _reputationTitles = std::move(reputationTitles);
    _technologiesInDeck = std::move(technologiesInDeck);
    _lastAddedTechnologies = std::move(lastAddedTechnologies);
    _discoveries = std::move(discoveries);
    _currentDiscoveryIndex = currentDiscoveryIndex;
    _currentHexIdxWithDiscovery = currentHexIdxWithDiscovery;
    _shipParts = std::move(shipParts);
    _shipPartsFromDiscoveries = std::move(shipPartsFromDiscoveries);
    _technologies = std::move(technologies);
    _currentRound = currentRound;
    _maximalRound = maximalRound;
    _playerOrder = std::move(playerOrder);
    _passOrder = std::move(passOrder);
    _currentPlayerColor = std::move(currentPlayerColor);
    _traitorPlayerColor = std::move(traitorPlayerColor);
    _hits = std::move(hits);
    _lastBattleResult = std::move(lastBattleResult);
    _attackerFleet = std::move(attackerFleet);
    _defenderFleet = std::move(defenderFleet);
    _battleModel = std::move(battleModel);
    _gamePhase = std::move(gamePhase);
}

}  // namespace tavimore::model
