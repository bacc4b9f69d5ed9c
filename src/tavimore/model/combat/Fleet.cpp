/*
 * Builds and keeps the units one colour brings into a battle, in a map from id to unit. Ids come
 * from a single counter that addFleetUnit advances, and copying a fleet carries that counter over,
 * so both fleets continue from the same number. The map owns the units while each unit points back
 * weakly, which is why copying and reading both have to link the units to their new fleet. Lookups
 * by ship type walk the whole map and compare type pointers, not type values.
 */
#include "tavimore/model/combat/Fleet.h"

#include <string>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::combat {

using orvik::collection::HashMap;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using UnitMap = orvik::collection::TypedMap<int32_t, FleetUnitPtr>;
using runtime::Value;

ORVIK_DEFINE_CLASS(Fleet, "com.veltrane.model.combat::Fleet", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

namespace {

// The snapshot that removeFleetUnits walks. One per thread, not one per
// program: the background worker uses its own model copy at the same time
// as the main thread.
TypedList<FleetUnit>& scratchList() {
    // Only the pointer is const; the list itself is refilled on each use. All fleets on a thread
    // share it, so its contents mean nothing outside one removeFleetUnits call.
    thread_local const TypedListPtr<FleetUnit> list = TypedList<FleetUnit>::create();
    return *list;
}

// Empties the scratch list however the walk ends, so it never keeps units alive.
class ScratchGuard {
public:
    // Clearing on entry as well means the walk starts from an empty list and sees only the units
    // of the fleet at hand.
    explicit ScratchGuard(TypedList<FleetUnit>& list) : _list(list) { _list.clear(); }
    ~ScratchGuard() { _list.clear(); }
    ScratchGuard(const ScratchGuard&) = delete;
    // A copied guard would clear the list when it died, possibly while the first guard's walk was
    // still running.
    ScratchGuard& operator=(const ScratchGuard&) = delete;

private:
    TypedList<FleetUnit>& _list;
};

}  // namespace

Fleet::Fleet() : _fleetUnits(UnitMap::create()) {}

// Ids follow the order of the types: with two ships of the first type and one of the next, the
// units get ids 1 and 2, then 3.
std::shared_ptr<Fleet> Fleet::fleetForPlayerColor(const std::shared_ptr<PlayerColor>& playerColor,
                                                  const std::shared_ptr<board::HexModel>& hexModel) {
    // Both hex checks run before the colour check, so a null hex is an error even when the colour
    // is null too, while a null colour on a valid hex gives a null fleet.
    if (!hexModel) throw runtime::error::TypeError("a fleet is built from the ships on a hex model, not null");
    const auto& sector = hexModel->sector();
    if (!sector) {
        throw runtime::error::TypeError("hex model " + std::to_string(hexModel->idx()) + " has no sector tile");
    }
    if (!playerColor) return nullptr;
    std::shared_ptr<Fleet> fleet;
    for (const auto& shipType : ship::ShipType::all()) {
        int32_t count = sector->shipsPerPlayerAndType(*playerColor, shipType->index());
        for (int32_t i = 0; i < count; ++i) {
            // Created at the first ship found, so a colour without ships leaves the pointer null
            // instead of returning an empty fleet.
            if (!fleet) {
                fleet = std::make_shared<Fleet>();
                fleet->initializeWithPlayerColor(playerColor);
            }
            fleet->addFleetUnit(shipType);
        }
    }
    return fleet;
}

// Units keep no copy of the colour. FleetUnit::ownerColor reads it through the back link, so a
// change here shows in each unit linked to this fleet.
void Fleet::initializeWithPlayerColor(const std::shared_ptr<PlayerColor>& playerColor) {
    _ownerColor = playerColor;
}

// Expects a fleet without units: the map is not cleared first, so a unit already here would stay
// unless the source holds the same id.
void Fleet::initializeWithFleet(const Fleet& fleet) {
    auto self = selfAs<Fleet>();
    _ownerColor = fleet._ownerColor;
    _currentID = fleet._currentID;
    fleet.forEachFleetUnit([&](const FleetUnit& source) {
        auto unit = std::make_shared<FleetUnit>();
        unit->initializeWithFleetUnit(source);
        // Must follow initializeWithFleetUnit, which also copies the source's fleet link; in the
        // other order the new unit would point at the old fleet.
        unit->setFleet(self);
        _fleetUnits->set(unit->ID(), unit);
    });
}

void Fleet::addFleetUnit(const std::shared_ptr<ship::ShipType>& shipType) {
    // Raised before use, so the first unit gets id 1 and currentID is the id of the newest unit
    // added. With currentID at 3, the next unit gets 4 even if unit 3 has been removed.
    _currentID = ModelUtil::addInt(_currentID, 1);
    auto unit = std::make_shared<FleetUnit>();
    unit->initializeWithShipType(shipType, selfAs<Fleet>(), _currentID);
    _fleetUnits->set(_currentID, unit);
}

FleetUnitPtr Fleet::fleetUnit(int32_t id) const { return _fleetUnits->valueFor(id); }

void Fleet::removeFleetUnit(int32_t id) { _fleetUnits->removeKey(Value(id)); }

void Fleet::removeFleetUnits(const std::shared_ptr<ship::ShipType>& shipType) {
    // The map's iterators refuse removals made behind their back, so the
    // walk goes over a snapshot of the units.
    TypedList<FleetUnit>& snapshot = scratchList();
    ScratchGuard guard(snapshot);
    snapshot.addAll(*_fleetUnits->values());
    for (int32_t i = 0; i < snapshot.size(); ++i) {
        // The snapshot shares ownership, so the unit outlives its removal from the map until the
        // guard clears the list.
        const auto& unit = snapshot.at(i);
        if (unit && unit->shipType() == shipType) _fleetUnits->removeKey(Value(unit->ID()));
    }
}

int32_t Fleet::shipCount(const std::shared_ptr<ship::ShipType>& shipType) const {
    int32_t count = 0;
    forEachFleetUnit([&](const FleetUnit& unit) {
        if (unit.shipType() == shipType) ++count;
    });
    return count;
}

TypedListPtr<FleetUnit> Fleet::fleetUnits(const std::shared_ptr<ship::ShipType>& shipType) const {
    TypedListPtr<FleetUnit> result;
    for (const Value& v : *_fleetUnits->values()) {
        // Goes through unitIn, so null entries are skipped and a foreign value raises the coercion
        // error.
        FleetUnit* unit = unitIn(v);
        if (!unit || unit->shipType() != shipType) continue;
        if (!result) result = TypedList<FleetUnit>::create();
        // Shares ownership with the object in the map and points at it as a FleetUnit, so the list
        // keeps the unit alive even after the fleet drops it.
        result->add(FleetUnitPtr(v.object(), unit));
    }
    return result;
}

orvik::collection::CollectionPtr Fleet::allFleetUnits() const { return _fleetUnits->values(); }

FleetUnit* Fleet::unitIn(const Value& v) {
    if (v.isNull()) return nullptr;
    if (v.isObject()) {
        if (auto* unit = runtime::objectCast<FleetUnit>(v.get())) return unit;
    }
    throw runtime::error::TypeError("Type Coercion failed: cannot convert " + v.toString() + " (" +
                                    orvik::object::ObjectUtil::getClass(v).name() + ") to the requested class");
}

void Fleet::clearFleet() { _fleetUnits->clear(); }

const orvik::record::FieldTable<Fleet>& Fleet::fields() {
    using orvik::record::FieldTable;
    // Built once, on the first call, and shared by all fleets; it therefore holds member pointers
    // and stateless lambdas, nothing tied to one fleet.
    static const FieldTable<Fleet> table =
        FieldTable<Fleet>()
            .enumConstant("ownerColor", &Fleet::_ownerColor)
            .intField("currentID", &Fleet::_currentID)
            .custom(
                "fleetUnits",
                [](const Fleet& f, orvik::object::ObjectOutputStream& out) {
                    out.writeObject(Value(f._fleetUnits), "fleetUnits");
                },
                [](const Fleet&, orvik::object::ObjectInputStream& in) -> FieldTable<Fleet>::Assign {
                    auto units = in.readObject("fleetUnits").as<HashMap>();
                    if (!units) throw runtime::error::TypeError("value for key 'fleetUnits' is not a HashMap");
                    // Checked here because the values are untyped until the map is adopted; the
                    // message names the offending value.
                    for (const Value& v : *units->values()) {
                        if (!v.is<FleetUnit>()) {
                            throw runtime::error::TypeError("value for key 'fleetUnits' holds " + v.toString() +
                                                            ", which is not a FleetUnit");
                        }
                    }
                    auto typed = in.adopted<UnitMap>(units, [&] { return UnitMap::adopt(*units, "fleetUnits"); });
                    // Reading and assigning are separate steps: the checks above have passed
                    // before this closure exists, and only running it replaces the fleet's map.
                    return [typed](Fleet& f) { f._fleetUnits = typed; };
                },
                [](const Fleet& a, const Fleet& b) {
                    return orvik::object::ObjectUtil::equals(Value(a._fleetUnits), Value(b._fleetUnits));
                });
    return table;
}

void Fleet::readObject(orvik::object::ObjectInputStream& input) {
    // The fields come first because the relinking below needs the units. The stored form of a unit
    // has no fleet, so until that loop has run, ownerColor() on a freshly read unit gives null.
    fields().read(*this, input);
    auto self = selfAs<Fleet>();
    _fleetUnits->forEach([&](int32_t, const FleetUnitPtr& unit) { unit->setFleet(self); });
}

}  // namespace tavimore::model::combat
