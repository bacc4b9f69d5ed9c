/*
 * Holds the data of one ship in a fleet and reaches its owner colour through the fleet instead of
 * storing it. Fleet creates or copies units and sets their back link.
 */
#include "tavimore/model/combat/FleetUnit.h"

#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::combat {

ORVIK_DEFINE_CLASS(FleetUnit, "com.veltrane.model.combat::FleetUnit", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

void FleetUnit::initializeWithShipType(const std::shared_ptr<ship::ShipType>& shipType,
                                       const std::shared_ptr<Fleet>& fleet, int32_t id) {
    // Damage is not touched here, so a new unit starts at the default 0.
    _shipType = shipType;
    _fleet = fleet;
    _ID = id;
}

// The fleet link is copied too, so a unit meant for another fleet needs setFleet afterwards.
void FleetUnit::initializeWithFleetUnit(const FleetUnit& unit) {
    _shipType = unit._shipType;
    _fleet = unit._fleet;
    _ID = unit._ID;
    _damages = unit._damages;
}

std::shared_ptr<PlayerColor> FleetUnit::ownerColor() const {
    // The lock keeps the fleet alive for this call; it yields null if the fleet is gone or was
    // never set.
    auto fleet = _fleet.lock();
    return fleet ? fleet->ownerColor() : nullptr;
}

const orvik::record::FieldTable<FleetUnit>& FleetUnit::fields() {
    // The back link is left out: comparing or writing it would lead from the unit to its fleet and
    // round to the unit again.
    static const orvik::record::FieldTable<FleetUnit> table =
        orvik::record::FieldTable<FleetUnit>()
        .intField("ID", &FleetUnit::_ID)
        .object("shipType", &FleetUnit::_shipType)
        .intField("damages", &FleetUnit::_damages);
    return table;
}

}  // namespace tavimore::model::combat
