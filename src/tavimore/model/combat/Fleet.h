#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/Collection.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::board {
class HexModel;
}

namespace tavimore::model::combat {

// The ships one colour brings into one battle, each a unit with an id and
// its damage. Ids count up from 1 and are never reused within the fleet, so
// hits and answers can name a unit by id for the fleet's whole life.
//
// A fleet owns its units; each unit links back to it. Fleets are always
// made with std::make_shared (units link back through self()).
// Stored form: "ownerColor", "currentID", "fleetUnits" (a HashMap from id to unit).
class Fleet : public orvik::record::Record<Fleet,
                                           runtime::Object,
                                           orvik::object::Serializable,
                                           orvik::object::Equalable> {
    ORVIK_CLASS(Fleet)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: owner, currentID and units (same ids with equal units, order ignored).
    static const orvik::record::FieldTable<Fleet>& fields();

    // No owner, currentID 0, no units.
    Fleet();

    // A new fleet holding, for each ship type in type order, as many units as
    // the colour has ships of that type on the hex; null when the colour has
    // no ship there. A null hex or a hex without a tile is a type error (it
    // cannot hold the ships asked about).
    static std::shared_ptr<Fleet> fleetForPlayerColor(const std::shared_ptr<PlayerColor>& playerColor,
                                                      const std::shared_ptr<board::HexModel>& hexModel);

    // Sets the owner of an empty fleet.
    void initializeWithPlayerColor(const std::shared_ptr<PlayerColor>& playerColor);
    // Makes this new fleet a copy of the other: same owner and currentID,
    // and for each unit (in the other's map order) a new unit with the same
    // id, type and damage, linked to this fleet.
    void initializeWithFleet(const Fleet& fleet);

    // Raises currentID by one and stores a new unit of that type under it.
    void addFleetUnit(const std::shared_ptr<ship::ShipType>& shipType);
    // The unit with that id, or null.
    FleetUnitPtr fleetUnit(int32_t id) const;
    // Nothing happens for an id the fleet does not hold.
    void removeFleetUnit(int32_t id);
    void removeFleetUnits(const std::shared_ptr<ship::ShipType>& shipType);
    int32_t shipCount(const std::shared_ptr<ship::ShipType>& shipType) const;
    // A new list of the units of that type in map order, or null (never an
    // empty list) when there is none.
    orvik::collection::TypedListPtr<FleetUnit> fleetUnits(const std::shared_ptr<ship::ShipType>& shipType) const;
    // The live collection of every unit, in map order.
    orvik::collection::CollectionPtr allFleetUnits() const;
    // Calls f(FleetUnit&) for every unit in map order. The battle asks this
    // on every salvo, so it walks the map's entries without the typed map's
    // per-entry casts or a view's iterator objects; f must not add or remove
    // units.
    template <class F>
    void forEachFleetUnit(F&& f) const {
        _fleetUnits->forEachEntry([&f](const runtime::Value&, const runtime::Value& v) {
            if (FleetUnit* unit = unitIn(v)) f(*unit);
        });
    }
    // Removes every unit; currentID stays, so ids are not reused.
    void clearFleet();

    const std::shared_ptr<PlayerColor>& ownerColor() const noexcept { return _ownerColor; }
    // The last id handed out.
    int32_t currentID() const noexcept { return _currentID; }

    // A unit map that is not a HashMap, or a value in it that is not a
    // FleetUnit, is a type error and leaves the fleet as it was.
    void readObject(orvik::object::ObjectInputStream& input) override;

private:
    // The unit a value of the unit map holds, or null for null; any other
    // value (only an entry changed behind the map's back) is the typed map's
    // coercion error.
    static FleetUnit* unitIn(const runtime::Value& v);

    std::shared_ptr<PlayerColor> _ownerColor;
    int32_t _currentID = 0;
    orvik::collection::TypedMapPtr<int32_t, FleetUnitPtr> _fleetUnits;
};

using FleetPtr = std::shared_ptr<Fleet>;

}  // namespace tavimore::model::combat
