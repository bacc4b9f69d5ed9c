#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/Collection.h"
#include "orvik/collection/TypedList.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::model::board {
class HexDirection;
}

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::structure {
class SpaceStructureType;
}

namespace tavimore::model::board::sector {

class Planet;

// One sector tile: what is printed on it (number, victory points, artifact,
// discovery, planets, wormholes) and what happens on it in play (rotation,
// owner, ships per colour and ship type, space structures, the order in
// which colours arrived with ships).
//
// Ship types and space-structure types are given as constants or by their
// enumeration index (Interceptor 0, Cruiser 1, Dreadnought 2, Starbase 3;
// Monolith 0, Orbital 1); the count tables are sized by the enumerations.
// An index outside them is a range error.
//
// Stored form: "sectorNumber", "direction", "ownerColor", "victoryPoints",
// "isArtifact", "isDiscovery", "planets", "wormholes", "ship<c>_<t>" for
// every colour index c and ship type index t (c outer), "spaceStructures<i>"
// for every structure type index i, "playerColorsArrivalHistory".
class Sector : public orvik::record::Record<Sector,
                                            runtime::Object,
                                            orvik::object::Cloneable,
                                            orvik::object::Serializable,
                                            orvik::object::Equalable> {
    ORVIK_CLASS(Sector)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<Sector>& fields();

    // Sizes of the inline count tables: colours times ship types, and the
    // structure types. The enumerations are fixed and the constructor checks
    // them, so a tile and each copy of it allocate no count tables.
    static constexpr size_t SHIP_SLOTS = 7 * 4;
    static constexpr size_t STRUCTURE_SLOTS = 2;

    // Ship and structure counts at 0; no lists before initialize (or reading).
    Sector();

    // The printed contents; direction Forward, no owner, empty arrival history.
    // The two lists are new lists holding the given objects.
    void initialize(int32_t sectorNumber, int32_t victoryPoints, bool isArtifact, bool isDiscovery,
                    const orvik::collection::Collection& planets, const orvik::collection::Collection& wormholes);

    int32_t sectorNumber() const noexcept { return _sectorNumber; }
    int32_t victoryPoints() const noexcept { return _victoryPoints; }
    bool isArtifact() const noexcept { return _isArtifact; }
    // The printed planets, then the orbitals in building order (live).
    const orvik::collection::TypedListPtr<Planet>& planets() const noexcept { return _planets; }
    // In the tile's own frame, as if it lay turned Forward (live).
    const orvik::collection::TypedListPtr<HexDirection>& wormholes() const noexcept { return _wormholes; }
    const std::shared_ptr<HexDirection>& direction() const noexcept { return _direction; }
    void setDirection(std::shared_ptr<HexDirection> direction) noexcept { _direction = std::move(direction); }
    const std::shared_ptr<PlayerColor>& ownerColor() const noexcept { return _ownerColor; }
    void setOwnerColor(std::shared_ptr<PlayerColor> ownerColor) noexcept {
        _ownerColor = std::move(ownerColor);
    }
    bool isDiscovery() const noexcept { return _isDiscovery; }
    void setIsDiscovery(bool isDiscovery) noexcept { _isDiscovery = isDiscovery; }
    const orvik::collection::TypedListPtr<PlayerColor>& playerColorsArrivalHistory() const noexcept {
        return _playerColorsArrivalHistory;
    }
    void setPlayerColorsArrivalHistory(orvik::collection::TypedListPtr<PlayerColor> history) noexcept {
        _playerColorsArrivalHistory = std::move(history);
    }

    // Whether the tile, as it lies, has a wormhole on its edge toward that board direction.
    bool isWormHoleForHexDirection(const HexDirection& hexDirection) const;

    // Ship counts. Results below 0 become 0; each updates the arrival history.
    void setShips(int32_t shipsCount, const PlayerColor& playerColor, const ship::ShipType& shipType);
    void setShips(int32_t shipsCount, const PlayerColor& playerColor, int32_t shipType);
    void addShips(int32_t shipsCount, const PlayerColor& playerColor, const ship::ShipType& shipType);
    void addShips(int32_t shipsCount, const PlayerColor& playerColor, int32_t shipType);
    void subtractShips(int32_t shipsCount, const PlayerColor& playerColor, const ship::ShipType& shipType);
    void subtractShips(int32_t shipsCount, const PlayerColor& playerColor, int32_t shipType);
    int32_t shipsPerPlayerAndType(const PlayerColor& playerColor, const ship::ShipType& shipType) const;
    int32_t shipsPerPlayerAndType(const PlayerColor& playerColor, int32_t shipType) const;
    // The colour's counts in ship type order, appended to result (a new list when null).
    orvik::collection::ArrayListPtr shipsPerPlayer(const PlayerColor& playerColor,
                                                   orvik::collection::ArrayListPtr result = nullptr) const;
    int32_t allShipsPerPlayer(const PlayerColor& playerColor) const;
    int32_t allShipsForOtherPlayers(const PlayerColor& playerColor) const;
    bool isAnyShips() const;
    // The colours with ships, Ancient first, appended to result (a new list when null).
    orvik::collection::TypedListPtr<PlayerColor> playersColorsWithAnyShips(
        orvik::collection::TypedListPtr<PlayerColor> result = nullptr) const;

    // Space structures. Building orbitals appends Orbital planets.
    void addSpaceStructure(int32_t count, const structure::SpaceStructureType& spaceStructureType);
    void addSpaceStructure(int32_t count, int32_t spaceStructureType);
    // Orbitals are counted by the Orbital planets; other types by their count.
    int32_t spaceStructureForType(const structure::SpaceStructureType& spaceStructureType) const;
    int32_t spaceStructureForType(int32_t spaceStructureType) const;
    // Removes every orbital planet and zeroes every count except the orbital one.
    void resetSpaceStructures();

    bool isAnyPopulationPlaceOccupied() const;
    int32_t populationPlacesCount() const;
    int32_t occupiedPopulationPlacesCount() const;
    // False when some occupied place accepts Money (alone or with other types).
    bool isSectorWithoutMoneyAndWithoutUniversalAndOccupied() const;
    // False when some occupied place accepts Money and nothing else.
    bool isSectorWithoutMoneyAndWithUniversalAndOccupied() const;

    // New planets, places and arrival history; the wormhole list is shared,
    // as tiles never change it.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;

protected:
    // Appends a colour that now has ships of that type and is not yet listed;
    // removes a colour whose last ship of any type left.
    void updateArrivalHistoryWithShips(const PlayerColor& playerColor, int32_t shipType);

private:
    size_t shipSlot(const PlayerColor& playerColor, int32_t shipType) const;
    size_t structureSlot(int32_t spaceStructureType) const;
    int32_t& shipsAt(const PlayerColor& playerColor, int32_t shipType);
    // Whether some occupied place passes the test.
    template <class Test>
    bool anyOccupiedPlace(Test test) const;

    int32_t _sectorNumber = 0;
    std::shared_ptr<HexDirection> _direction;
    std::shared_ptr<PlayerColor> _ownerColor;
    int32_t _victoryPoints = 0;
    bool _isArtifact = false;
    bool _isDiscovery = false;
    orvik::collection::TypedListPtr<Planet> _planets;
    orvik::collection::TypedListPtr<HexDirection> _wormholes;
    // The count tables are inline (see SHIP_SLOTS).
    int32_t _colorsCount = 0;
    int32_t _shipTypesCount = 0;
    // Colour index * ship types count + ship type index.
    std::array<int32_t, SHIP_SLOTS> _ships{};
    std::array<int32_t, STRUCTURE_SLOTS> _spaceStructures{};
    orvik::collection::TypedListPtr<PlayerColor> _playerColorsArrivalHistory;
};

using SectorPtr = std::shared_ptr<Sector>;

}  // namespace tavimore::model::board::sector
