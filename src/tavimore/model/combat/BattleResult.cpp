/*
 * Records what happened in the battles on a hex and answers queries about it. Each destroyed ship
 * is written twice: as a count in either the players' or the ancients' map, and as a species name
 * in a third map that serves both kinds. Participation is kept in a list searched from the front,
 * withdrawals in a list without repeats, and reputation tiles in a map by colour. The queries read
 * these same collections without adding entries, and clearing empties them in place.
 */
#include "tavimore/model/combat/BattleResult.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/combat/BattleParticipate.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::combat {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::HashMap;
using orvik::collection::HashMapPtr;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::collection::TypedMap;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(BattleResult, "com.veltrane.model.combat::BattleResult", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

namespace {

// Makes the list for the first species recorded under a ship type, so a list stored by this class
// starts with one name and is not empty.
ArrayListPtr newList(const std::string& element) {
    auto list = ArrayList::create();
    list->add(Value(element));
    return list;
}

}  // namespace

// All six collections are created here because the other methods dereference them without a null
// check.
BattleResult::BattleResult()
    : _playerToDestroyedShips(ColorMap::create()),
      _playerToDestroyedSpeciesShips(ColorMap::create()),
      _playerToDestroyedAncientShips(ColorMap::create()),
      _playerToReputationTiles(TypedMap<std::shared_ptr<PlayerColor>, ArrayListPtr>::create()),
      _playerToBattlesCount(TypedList<BattleParticipate>::create()),
      _retreatedPlayers(TypedList<PlayerColor>::create()) {}

void BattleResult::participateInBattle(const std::shared_ptr<PlayerColor>& playerColor) {
    const int32_t count = _playerToBattlesCount->size();
    for (int32_t i = 0; i < count; ++i) {
        const auto& entry = ModelUtil::requiredAt(*_playerToBattlesCount, i);
        // Colours are compared by pointer, so a colour must be represented by the same PlayerColor
        // object on each call to be counted in one entry.
        if (entry->playerColor() == playerColor) {
            entry->setBattlesCount(ModelUtil::addInt(entry->battlesCount(), 1));
            return;
        }
    }
    // Only a newcomer is inserted; a repeat is raised where it stands. Battles of red, blue and
    // red again leave blue with 1 in front of red with 2.
    _playerToBattlesCount->addAt(0, std::make_shared<BattleParticipate>(playerColor, 1));
}

void BattleResult::destroyShipType(const std::shared_ptr<ship::ShipType>& shipType, const std::string& species,
                                   const std::shared_ptr<PlayerColor>& playerColor) {
    // The species name chooses only the map for the count, by exact comparison. The species list
    // is written to the shared map in both cases.
    ColorMap& dictionary = species == ANCIENT_SPECIES ? *_playerToDestroyedAncientShips : *_playerToDestroyedShips;
    coreDestroyShipTypeOfSpecies(shipType, species, playerColor, dictionary);
}

void BattleResult::coreDestroyShipTypeOfSpecies(const std::shared_ptr<ship::ShipType>& shipType,
                                                const std::string& species,
                                                const std::shared_ptr<PlayerColor>& playerColor,
                                                ColorMap& dictionary) {
    const Value type(shipType);
    // Both inner maps are looked up before anything changes, so a damaged
    // entry (read from a bad document) fails the whole record.
    HashMapPtr counts = dictionary.valueFor(playerColor);
    HashMapPtr speciesByType = _playerToDestroyedSpeciesShips->valueFor(playerColor);
    ArrayListPtr names = speciesByType ? speciesByType->get(type).cast<ArrayList>() : nullptr;
    int32_t count = counts ? counts->getInt(type) : 0;

    // A missing inner map has to be created and attached to the outer one. An existing one is the
    // stored object itself, so changing it through the pointer is enough.
    if (!counts) {
        counts = HashMap::create();
        counts->put(type, Value(1));
        dictionary.set(playerColor, counts);
    } else {
        // A type not yet counted was read as 0 above, so this one line handles the first ship of a
        // type (0 + 1) as well as a further one (3 + 1).
        counts->put(type, Value(ModelUtil::addInt(count, 1)));
    }

    // Tested apart from the counts because the two maps can differ for a colour. After destroying
    // only ancient ships, a colour has a species entry but no count map among the players' ships,
    // so its first player ship creates one and reuses the other.
    if (!speciesByType) {
        speciesByType = HashMap::create();
        speciesByType->put(type, Value(newList(species)));
        _playerToDestroyedSpeciesShips->set(playerColor, speciesByType);
    } else if (!names) {
        speciesByType->put(type, Value(newList(species)));
    } else if (!names->contains(Value(species))) {
        names->add(Value(species));
    }
}

int32_t BattleResult::coreDestroyedShipTyp(const std::shared_ptr<ship::ShipType>& shipType,
                                           const std::shared_ptr<PlayerColor>& playerColor,
                                           const ColorMap& dictionary) const {
    HashMapPtr counts = dictionary.valueFor(playerColor);
    // The lookup does not create an inner map for an unknown colour, so asking leaves the result,
    // and its equality with others, unchanged.
    return counts ? counts->getInt(Value(shipType)) : 0;
}

void BattleResult::retreatPlayerColor(const std::shared_ptr<PlayerColor>& playerColor) {
    if (!_retreatedPlayers->contains(Value(playerColor))) _retreatedPlayers->add(playerColor);
}

void BattleResult::addReputationTiles(const orvik::collection::Collection& reputationTiles,
                                      const std::shared_ptr<PlayerColor>& playerColor) {
    // The tiles go into a list of their own, so later additions to or removals from the caller's
    // collection do not reach the result. An empty collection stores an empty list, which reads
    // back differently from the null of a colour with no entry.
    auto tiles = ArrayList::create();
    tiles->addAll(reputationTiles);
    _playerToReputationTiles->set(playerColor, tiles);
}

int32_t BattleResult::destroyedShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                        const std::shared_ptr<PlayerColor>& playerColor) const {
    return coreDestroyedShipTyp(shipType, playerColor, *_playerToDestroyedShips);
}

int32_t BattleResult::destroyedAncientShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                               const std::shared_ptr<PlayerColor>& playerColor) const {
    return coreDestroyedShipTyp(shipType, playerColor, *_playerToDestroyedAncientShips);
}

ArrayListPtr BattleResult::destroyedSpeciesForShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                                       const std::shared_ptr<PlayerColor>& playerColor) const {
    // This map is shared by both kinds of ship, so the names can include the ancients' species
    // beside those of players.
    HashMapPtr speciesByType = _playerToDestroyedSpeciesShips->valueFor(playerColor);
    return speciesByType ? speciesByType->get(Value(shipType)).cast<ArrayList>() : nullptr;
}

int32_t BattleResult::participatedInBattleWithPlayerColor(
    const std::shared_ptr<PlayerColor>& playerColor) const {
    const int32_t count = _playerToBattlesCount->size();
    for (int32_t i = 0; i < count; ++i) {
        const auto& entry = ModelUtil::requiredAt(*_playerToBattlesCount, i);
        // Uses the same pointer comparison as the recording step, so a colour is found here
        // exactly when recording would have raised its entry.
        if (entry->playerColor() == playerColor) return entry->battlesCount();
    }
    return 0;
}

bool BattleResult::isRetreatedPlayerColor(const std::shared_ptr<PlayerColor>& playerColor) const {
    return _retreatedPlayers->contains(Value(playerColor));
}

ArrayListPtr BattleResult::reputationTiles(const std::shared_ptr<PlayerColor>& playerColor) const {
    return _playerToReputationTiles->valueFor(playerColor);
}

TypedListPtr<PlayerColor> BattleResult::participatedPlayers() const {
    const int32_t count = _playerToBattlesCount->size();
    auto colors = TypedList<PlayerColor>::create(count);
    for (int32_t i = 0; i < count; ++i) {
        // Copies the colours in list order: after battles of red, blue and red the result is blue,
        // red, without the counts. Changing the returned list does not affect the participation
        // entries.
        colors->add(ModelUtil::requiredAt(*_playerToBattlesCount, i)->playerColor());
    }
    return colors;
}

void BattleResult::clear() {
    // The outer collections are emptied but stay the same objects. A species or tile list handed
    // out earlier is only released by its map, so a caller still holding it keeps its contents.
    _playerToDestroyedShips->clear();
    _playerToDestroyedSpeciesShips->clear();
    _playerToDestroyedAncientShips->clear();
    _playerToReputationTiles->clear();
    _playerToBattlesCount->clear();
    _retreatedPlayers->clear();
}

const orvik::record::FieldTable<BattleResult>& BattleResult::fields() {
    using R = BattleResult;
    // Built on the first call and shared by later ones. Rows follow the stored key order, so a new
    // collection needs its row in the matching place, as well as creation in the constructor and a
    // line in clear.
    static const orvik::record::FieldTable<R> table =
        orvik::record::FieldTable<R>()
            .ownedMap("playerToDestroyedShips", &R::_playerToDestroyedShips)
            .ownedMap("playerToDestroyedSpeciesShips", &R::_playerToDestroyedSpeciesShips)
            .ownedMap("playerToDestroyedAncientShips", &R::_playerToDestroyedAncientShips)
            .ownedMap("playerToReputationTiles", &R::_playerToReputationTiles)
            .ownedList("playerToBattlesCount", &R::_playerToBattlesCount)
            .ownedList("retreatedPlayers", &R::_retreatedPlayers);
    return table;
}

}  // namespace tavimore::model::combat
