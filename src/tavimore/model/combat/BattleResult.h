#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/Collection.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::combat {

class BattleParticipate;

// The outcome of the battles on the latest hex, every entry under the colour
// that acted: ships destroyed per type (players' ships and the ancients'
// apart) with the species names of their owners, the reputation tiles drawn
// afterwards, the battles each colour fought and the colours that withdrew.
// A count missing from a map reads as 0; the queries answer 0, false or
// null for a colour or type with nothing recorded.
//
// Stored form: "playerToDestroyedShips", "playerToDestroyedSpeciesShips",
// "playerToDestroyedAncientShips", "playerToReputationTiles" (HashMaps),
// "playerToBattlesCount", "retreatedPlayers" (ArrayLists).
class BattleResult : public orvik::record::Record<BattleResult,
                                                  runtime::Object,
                                                  orvik::object::Serializable,
                                                  orvik::object::Equalable> {
    ORVIK_CLASS(BattleResult)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the six collections in declaration order, by value.
    // A collection stored as anything but its kind (HashMap, ArrayList) is
    // a type error "value for key '<key>' is not a HashMap" (respectively
    // "is not a list") and leaves the result as it was.
    static const orvik::record::FieldTable<BattleResult>& fields();

    // The full name of the ancients' species: their ships count apart.
    static constexpr const char* ANCIENT_SPECIES = "ancient";

    // Six new empty collections.
    BattleResult();

    // One more battle for the colour; a colour counted for the first time
    // goes to the front of the participation list.
    void participateInBattle(const std::shared_ptr<PlayerColor>& playerColor);
    // One destroyed ship of that type whose owner's species has that full
    // name, destroyed by the colour.
    void destroyShipType(const std::shared_ptr<ship::ShipType>& shipType, const std::string& species,
                         const std::shared_ptr<PlayerColor>& playerColor);
    // Records the colour as withdrawn, once.
    void retreatPlayerColor(const std::shared_ptr<PlayerColor>& playerColor);
    // Stores a new list holding the tiles under the colour, replacing any earlier list.
    void addReputationTiles(const orvik::collection::Collection& reputationTiles,
                            const std::shared_ptr<PlayerColor>& playerColor);

    int32_t destroyedShipType(const std::shared_ptr<ship::ShipType>& shipType,
                              const std::shared_ptr<PlayerColor>& playerColor) const;
    int32_t destroyedAncientShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                     const std::shared_ptr<PlayerColor>& playerColor) const;
    // The live list of species names, or null when the colour destroyed no ship of that type.
    orvik::collection::ArrayListPtr destroyedSpeciesForShipType(
        const std::shared_ptr<ship::ShipType>& shipType, const std::shared_ptr<PlayerColor>& playerColor) const;
    int32_t participatedInBattleWithPlayerColor(const std::shared_ptr<PlayerColor>& playerColor) const;
    bool isRetreatedPlayerColor(const std::shared_ptr<PlayerColor>& playerColor) const;
    // The stored tile list, or null.
    orvik::collection::ArrayListPtr reputationTiles(const std::shared_ptr<PlayerColor>& playerColor) const;
    // A new list of the participating colours, the latest newcomer first.
    orvik::collection::TypedListPtr<PlayerColor> participatedPlayers() const;

    // Empties all six collections.
    void clear();

protected:
    // A colour to its inner map (a ship type to a count, or to the species
    // names); the inner maps and lists read back as plain ones.
    using ColorMap = orvik::collection::TypedMap<std::shared_ptr<PlayerColor>, orvik::collection::HashMapPtr>;

    // The recording step of destroyShipType in the given destruction map
    // (the players' or the ancients'), species list included.
    void coreDestroyShipTypeOfSpecies(const std::shared_ptr<ship::ShipType>& shipType, const std::string& species,
                                      const std::shared_ptr<PlayerColor>& playerColor,
                                      ColorMap& dictionary);
    // The count of that type for the colour in the given map; 0 when the
    // colour or the type is missing.
    int32_t coreDestroyedShipTyp(const std::shared_ptr<ship::ShipType>& shipType,
                                 const std::shared_ptr<PlayerColor>& playerColor,
                                 const ColorMap& dictionary) const;

private:
    std::shared_ptr<ColorMap> _playerToDestroyedShips;
    std::shared_ptr<ColorMap> _playerToDestroyedSpeciesShips;
    std::shared_ptr<ColorMap> _playerToDestroyedAncientShips;
    orvik::collection::TypedMapPtr<std::shared_ptr<PlayerColor>, orvik::collection::ArrayListPtr>
        _playerToReputationTiles;
    orvik::collection::TypedListPtr<BattleParticipate> _playerToBattlesCount;
    orvik::collection::TypedListPtr<PlayerColor> _retreatedPlayers;
};

using BattleResultPtr = std::shared_ptr<BattleResult>;

}  // namespace tavimore::model::combat
