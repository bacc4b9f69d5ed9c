/*
 * Keeps the state of one tile: its planets, wormholes, ship counts, structure counts and the order
 * in which colours arrived. Ship counts sit in one flat array indexed by colour and type.
 * setShips, addShips and subtractShips write the count first and then let
 * updateArrivalHistoryWithShips bring the arrival list in line. Orbitals are counted from the
 * planet list and not from their structure slot. Questions about places walk the planets, and a
 * null planet list counts as no planets.
 */
#include "tavimore/model/board/sector/Sector.h"

#include <string>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"

namespace tavimore::model::board::sector {

using model::ModelUtil;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using orvik::object::ObjectUtil;
using runtime::Value;
using ship::ShipType;
using structure::SpaceStructureType;

ORVIK_DEFINE_CLASS(Sector, "com.veltrane.model.board.sector::Sector", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

namespace {
// The stored keys, made once: a tile writes and reads thirty of them.
const std::string& shipKey(size_t c, size_t t) {
    // Slot i splits back into colour i / types and type i % types, so with 4 ship types slot 6
    // would be "ship1_2". The keys hold enumeration indexes, not names, so reordering the colours
    // or ship types would give stored tiles another meaning.
    static const auto keys = [] {
        std::array<std::string, Sector::SHIP_SLOTS> made;
        const size_t types = ShipType::all().size();
        for (size_t i = 0; i < made.size(); ++i) {
            made[i] = "ship" + std::to_string(i / types) + "_" + std::to_string(i % types);
        }
        return made;
    }();
    return keys.at(c * ShipType::all().size() + t);
}
const std::string& structureKey(size_t i) {
    static const auto keys = [] {
        std::array<std::string, Sector::STRUCTURE_SLOTS> made;
        for (size_t k = 0; k < made.size(); ++k) made[k] = "spaceStructures" + std::to_string(k);
        return made;
    }();
    return keys.at(i);
}

// Counts wrap at 32 bits like every integer the model stores.
int32_t cut(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

bool isOrbital(const std::shared_ptr<Planet>& planet) {
    // A null planet gives false, as the cast of a null pointer is null.
    return dynamic_cast<const Orbital*>(planet.get()) != nullptr;
}

int32_t orbitalIndex() {
    return SpaceStructureType::Orbital()->index();
}

bool acceptsOnlyMoney(const PopulationPlace& place) {
    const auto& types = place.acceptedResourcesTypes();
    // An empty list has to be ruled out here, because the loop would find nothing against it and
    // answer true.
    if (!types || types->isEmpty()) return false;
    for (const auto& type : *types) {
        // This compares pointers, so it relies on each resource type being one shared object.
        if (type != ResourceType::Money()) return false;
    }
    return true;
}
}  // namespace

Sector::Sector()
    : _colorsCount(static_cast<int32_t>(PlayerColor::all().size())),
      _shipTypesCount(static_cast<int32_t>(ShipType::all().size())) {
    // The slot arithmetic relies on these sizes and the arrays are fixed at compile time, so a new
    // colour, ship type or structure type without matching constants stops the first tile from
    // being made.
    if (static_cast<size_t>(_colorsCount) * static_cast<size_t>(_shipTypesCount) != SHIP_SLOTS ||
        SpaceStructureType::all().size() != STRUCTURE_SLOTS) {
        throw runtime::error::IllegalOperationError("the tile's count tables do not fit the enumerations");
    }
}

void Sector::initialize(int32_t sectorNumber, int32_t victoryPoints, bool isArtifact, bool isDiscovery,
                        const orvik::collection::Collection& planets, const orvik::collection::Collection& wormholes) {
    // Ship counts, structure counts and the owner are not reset here, so on a tile already in use
    // they would stay as they were.
    _sectorNumber = sectorNumber;
    _victoryPoints = victoryPoints;
    _isArtifact = isArtifact;
    _isDiscovery = isDiscovery;
    _direction = HexDirection::Forward();
    _planets = TypedList<Planet>::create(planets.size());
    _planets->addAll(planets);
    _wormholes = TypedList<HexDirection>::create(wormholes.size());
    _wormholes->addAll(wormholes);
    _playerColorsArrivalHistory = TypedList<PlayerColor>::create();
}

bool Sector::isWormHoleForHexDirection(const HexDirection& hexDirection) const {
    if (!_wormholes) return false;
    // A tile without a direction is read as facing Forward.
    const HexDirection& turn = _direction ? *_direction : *HexDirection::Forward();
    // The asked direction is turned back by the tile's turn and the list is left alone, so
    // _wormholes stays in unturned form whatever way the tile faces, and clones can share it.
    return _wormholes->contains(Value(hexDirection.unrotate(turn)));
}

size_t Sector::shipSlot(const PlayerColor& playerColor, int32_t shipType) const {
    int32_t c = playerColor.index();
    if (c < 0 || c >= _colorsCount)
        throw runtime::error::RangeError("no ship row for colour " + playerColor.toString());
    // Checked apart from the colour, since an oversized type would otherwise land in the next
    // colour's row: with 4 types, colour 1 and type 5 would give slot 9, which belongs to colour
    // 2, type 1.
    if (shipType < 0 || shipType >= _shipTypesCount) {
        throw runtime::error::RangeError("ship type index out of range: " + std::to_string(shipType));
    }
    return static_cast<size_t>(c * _shipTypesCount + shipType);
}

size_t Sector::structureSlot(int32_t spaceStructureType) const {
    if (spaceStructureType < 0 || static_cast<size_t>(spaceStructureType) >= _spaceStructures.size()) {
        throw runtime::error::RangeError("space structure type index out of range: " +
                                         std::to_string(spaceStructureType));
    }
    return static_cast<size_t>(spaceStructureType);
}

// The returned reference points into the array, so a caller that writes through it has to update
// the arrival history afterwards.
int32_t& Sector::shipsAt(const PlayerColor& playerColor, int32_t shipType) {
    return _ships[shipSlot(playerColor, shipType)];
}

void Sector::setShips(int32_t shipsCount, const PlayerColor& playerColor, const ShipType& shipType) {
    setShips(shipsCount, playerColor, shipType.index());
}

void Sector::addShips(int32_t shipsCount, const PlayerColor& playerColor, const ShipType& shipType) {
    addShips(shipsCount, playerColor, shipType.index());
}

void Sector::subtractShips(int32_t shipsCount, const PlayerColor& playerColor, const ShipType& shipType) {
    subtractShips(shipsCount, playerColor, shipType.index());
}

int32_t Sector::shipsPerPlayerAndType(const PlayerColor& playerColor, const ShipType& shipType) const {
    return shipsPerPlayerAndType(playerColor, shipType.index());
}

void Sector::setShips(int32_t shipsCount, const PlayerColor& playerColor, int32_t shipType) {
    shipsAt(playerColor, shipType) = shipsCount;
    updateArrivalHistoryWithShips(playerColor, shipType);
}

void Sector::addShips(int32_t shipsCount, const PlayerColor& playerColor, int32_t shipType) {
    int32_t& n = shipsAt(playerColor, shipType);
    // Summed in 64 bits, so the test below sees the true sign; a count of 2 with -5 added becomes
    // 0, not -3.
    int64_t sum = static_cast<int64_t>(n) + shipsCount;
    n = sum < 0 ? 0 : cut(sum);
    updateArrivalHistoryWithShips(playerColor, shipType);
}

void Sector::subtractShips(int32_t shipsCount, const PlayerColor& playerColor, int32_t shipType) {
    int32_t& n = shipsAt(playerColor, shipType);
    int64_t difference = static_cast<int64_t>(n) - shipsCount;
    n = difference < 0 ? 0 : cut(difference);
    updateArrivalHistoryWithShips(playerColor, shipType);
}

int32_t Sector::shipsPerPlayerAndType(const PlayerColor& playerColor, int32_t shipType) const {
    return _ships[shipSlot(playerColor, shipType)];
}

ArrayListPtr Sector::shipsPerPlayer(const PlayerColor& playerColor, ArrayListPtr result) const {
    if (!result) result = ArrayList::create();
    // Types without ships add a zero, so in a new list the position equals the type index; a given
    // list is extended at its end.
    for (int32_t t = 0; t < _shipTypesCount; ++t) result->add(Value(shipsPerPlayerAndType(playerColor, t)));
    return result;
}

int32_t Sector::allShipsPerPlayer(const PlayerColor& playerColor) const {
    int64_t n = 0;
    for (int32_t t = 0; t < _shipTypesCount; ++t) n += shipsPerPlayerAndType(playerColor, t);
    return cut(n);
}

int32_t Sector::allShipsForOtherPlayers(const PlayerColor& playerColor) const {
    int64_t n = 0;
    for (const auto& color : PlayerColor::all()) {
        if (color->index() != playerColor.index()) n += allShipsPerPlayer(*color);
    }
    return cut(n);
}

bool Sector::isAnyShips() const {
    for (int32_t n : _ships) {
        if (n > 0) return true;
    }
    return false;
}

TypedListPtr<PlayerColor> Sector::playersColorsWithAnyShips(TypedListPtr<PlayerColor> result) const {
    if (!result) result = TypedList<PlayerColor>::create();
    // The result follows the order of the enumeration; the order of arrival is kept in
    // _playerColorsArrivalHistory.
    for (const auto& color : PlayerColor::all()) {
        if (allShipsPerPlayer(*color) > 0) result->add(color);
    }
    return result;
}

// Expects the new count to be stored already. A colour enters at the end with its first ship and
// keeps its place while it has ships of some type; once all are gone it is dropped, so a later
// return puts it behind the others. With 2 ships of one type left, setting another type to 0
// changes nothing.
void Sector::updateArrivalHistoryWithShips(const PlayerColor& playerColor, int32_t shipType) {
    if (!_playerColorsArrivalHistory) _playerColorsArrivalHistory = TypedList<PlayerColor>::create();
    const auto& color = PlayerColor::all()[static_cast<size_t>(playerColor.index())];
    int32_t n = shipsPerPlayerAndType(playerColor, shipType);
    if (n > 0 && !_playerColorsArrivalHistory->contains(Value(color))) {
        _playerColorsArrivalHistory->add(color);
    } else if (n == 0 && allShipsPerPlayer(playerColor) == 0) {
        _playerColorsArrivalHistory->remove(Value(color));
    }
}

void Sector::addSpaceStructure(int32_t count, const SpaceStructureType& spaceStructureType) {
    addSpaceStructure(count, spaceStructureType.index());
}

int32_t Sector::spaceStructureForType(const SpaceStructureType& spaceStructureType) const {
    return spaceStructureForType(spaceStructureType.index());
}

void Sector::addSpaceStructure(int32_t count, int32_t spaceStructureType) {
    // The slot is checked before anything is added, so a bad type throws with the tile unchanged.
    size_t slot = structureSlot(spaceStructureType);
    if (spaceStructureType == orbitalIndex()) {
        if (!_planets) _planets = TypedList<Planet>::create();
        // Each orbital becomes a separate entry behind the planets already there; a count of zero
        // or less adds none.
        for (int32_t i = 0; i < count; ++i) _planets->add(std::make_shared<Orbital>());
    }
    _spaceStructures[slot] = cut(static_cast<int64_t>(_spaceStructures[slot]) + count);
}

int32_t Sector::spaceStructureForType(int32_t spaceStructureType) const {
    size_t slot = structureSlot(spaceStructureType);
    // For orbitals the planet list is the source, so one that arrives among the planets given to
    // initialize is counted too.
    if (spaceStructureType != orbitalIndex()) return _spaceStructures[slot];
    int32_t n = 0;
    if (_planets) {
        for (const auto& planet : *_planets) {
            if (isOrbital(planet)) ++n;
        }
    }
    return n;
}

void Sector::resetSpaceStructures() {
    if (_planets) {
        // Runs from the end because removeAt shifts later entries down. With orbitals at 2 and 3,
        // a forward walk would remove 2, find the other moved into its place and step past it.
        for (int32_t i = _planets->size() - 1; i >= 0; --i) {
            if (isOrbital(_planets->at(i))) _planets->removeAt(i);
        }
    }
    for (size_t i = 0; i < _spaceStructures.size(); ++i) {
        // The orbital slot keeps its number here; spaceStructureForType does not read it.
        if (static_cast<int32_t>(i) != orbitalIndex()) _spaceStructures[i] = 0;
    }
}

bool Sector::isAnyPopulationPlaceOccupied() const {
    return anyOccupiedPlace([](const PopulationPlace&) { return true; });
}

int32_t Sector::populationPlacesCount() const {
    int32_t n = 0;
    if (!_planets) return n;
    for (int32_t i = 0; i < _planets->size(); ++i) {
        n += ModelUtil::required(_planets->at(i), i).populationPlaces()->size();
    }
    return n;
}

int32_t Sector::occupiedPopulationPlacesCount() const {
    int32_t n = 0;
    if (!_planets) return n;
    for (int32_t i = 0; i < _planets->size(); ++i) {
        n += ModelUtil::required(_planets->at(i), i).occupiedPopulationPlacesCount();
    }
    return n;
}

// The definition sits in this source file, so code elsewhere has no body to instantiate. The walk
// stops at the first match and calls test for occupied places alone.
template <class Test>
bool Sector::anyOccupiedPlace(Test test) const {
    if (!_planets) return false;
    for (int32_t i = 0; i < _planets->size(); ++i) {
        const auto& places = ModelUtil::required(_planets->at(i), i).populationPlaces();
        for (int32_t j = 0; j < places->size(); ++j) {
            const auto& place = ModelUtil::required(places->at(j), j);
            if (place.isOccupied() && test(place)) return true;
        }
    }
    return false;
}

bool Sector::isSectorWithoutMoneyAndWithoutUniversalAndOccupied() const {
    // True when no occupied place takes Money, even among other types; a tile with nothing
    // occupied gives true as well.
    return !anyOccupiedPlace(
        [](const PopulationPlace& place) { return place.isResourceTypeAccepted(*ResourceType::Money()); });
}

bool Sector::isSectorWithoutMoneyAndWithUniversalAndOccupied() const {
    // Objects only to an occupied place whose sole type is Money. If the one occupied place takes
    // Science and Money, this gives true and the method above false.
    return !anyOccupiedPlace(acceptsOnlyMoney);
}

runtime::ObjectPtr Sector::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<Sector>();
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->_sectorNumber = _sectorNumber;
    copy->_direction = _direction;
    copy->_ownerColor = _ownerColor;
    copy->_victoryPoints = _victoryPoints;
    copy->_isArtifact = _isArtifact;
    copy->_isDiscovery = _isDiscovery;
    // The wormhole list is shared, not copied, so it must not be changed in place. The history and
    // the planets below get lists of their own, because addShips and addSpaceStructure change
    // those.
    copy->_wormholes = _wormholes;
    if (_playerColorsArrivalHistory) {
        copy->_playerColorsArrivalHistory = TypedList<PlayerColor>::create(_playerColorsArrivalHistory->size());
        copy->_playerColorsArrivalHistory->addAll(*_playerColorsArrivalHistory);
    }
    if (_planets) {
        copy->_planets = TypedList<Planet>::create(_planets->size());
        copy->_planets->reserveStorage(_planets->size());
        for (int32_t i = 0; i < _planets->size(); ++i) {
            // Each planet copies itself, so an orbital stays an orbital.
            copy->_planets->add(std::static_pointer_cast<Planet>(ModelUtil::required(_planets->at(i), i).clone(context)));
        }
    }
    // Both arrays are copied by value. The counts go across without addShips, so the arrival order
    // copied above is not rebuilt.
    copy->_ships = _ships;
    copy->_spaceStructures = _spaceStructures;
    return copy;
}

const orvik::record::FieldTable<Sector>& Sector::fields() {
    using orvik::record::FieldTable;
    using orvik::object::ObjectInputStream;
    using orvik::object::ObjectOutputStream;
    static const FieldTable<Sector> table =
        FieldTable<Sector>()
            .intField("sectorNumber", &Sector::_sectorNumber)
            .enumConstant("direction", &Sector::_direction)
            .enumConstant("ownerColor", &Sector::_ownerColor)
            .intField("victoryPoints", &Sector::_victoryPoints)
            .boolean("isArtifact", &Sector::_isArtifact)
            .boolean("isDiscovery", &Sector::_isDiscovery)
            .ownedList("planets", &Sector::_planets)
            .ownedList("wormholes", &Sector::_wormholes)
            // Ship counts by colour, then type ("ships<colour>_<type>"), as many as the tile was made for.
            .custom(
                "ships",
                [](const Sector& s, ObjectOutputStream& out) {
                    for (size_t c = 0; c < static_cast<size_t>(s._colorsCount); ++c) {
                        for (size_t t = 0; t < static_cast<size_t>(s._shipTypesCount); ++t) {
                            // The slot formula has to match shipSlot, and the key is built from
                            // the same colour and type.
                            out.writeInt(s._ships[c * static_cast<size_t>(s._shipTypesCount) + t], shipKey(c, t));
                        }
                    }
                },
                [](const Sector& s, ObjectInputStream& in) -> FieldTable<Sector>::Assign {
                    // Read into a local array first: the tile is written only when the returned
                    // function runs, so a read that throws halfway leaves its counts as they were.
                    std::array<int32_t, SHIP_SLOTS> ships{};
                    for (size_t c = 0; c < static_cast<size_t>(s._colorsCount); ++c) {
                        for (size_t t = 0; t < static_cast<size_t>(s._shipTypesCount); ++t) {
                            ships[c * static_cast<size_t>(s._shipTypesCount) + t] = in.readInt(shipKey(c, t));
                        }
                    }
                    return [ships](Sector& r) { r._ships = ships; };
                },
                [](const Sector& a, const Sector& b) { return a._ships == b._ships; })
            .custom(
                "spaceStructures",
                [](const Sector& s, ObjectOutputStream& out) {
                    for (size_t i = 0; i < s._spaceStructures.size(); ++i) {
                        out.writeInt(s._spaceStructures[i], structureKey(i));
                    }
                },
                [](const Sector&, ObjectInputStream& in) -> FieldTable<Sector>::Assign {
                    std::array<int32_t, STRUCTURE_SLOTS> structures{};
                    for (size_t i = 0; i < structures.size(); ++i) structures[i] = in.readInt(structureKey(i));
                    return [structures](Sector& r) { r._spaceStructures = structures; };
                },
                [](const Sector& a, const Sector& b) { return a._spaceStructures == b._spaceStructures; })
            .ownedList("playerColorsArrivalHistory", &Sector::_playerColorsArrivalHistory);
    return table;
}

}  // namespace tavimore::model::board::sector
