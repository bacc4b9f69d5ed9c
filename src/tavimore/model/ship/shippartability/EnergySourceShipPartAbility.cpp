/*
 * Registers the energy source ability and describes its one number in a field table, used for
 * storing and comparing it.
 */
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(EnergySourceShipPartAbility, "com.veltrane.model.ship.shippartability::EnergySourceShipPartAbility", ShipPartAbility)

const orvik::record::FieldTable<EnergySourceShipPartAbility>& EnergySourceShipPartAbility::fields() {
    // A function-local static is initialised once, even when threads make the first call together,
    // so all callers share one table.
    static const orvik::record::FieldTable<EnergySourceShipPartAbility> table =
        orvik::record::FieldTable<EnergySourceShipPartAbility>()
        .intField("energyProduction", &EnergySourceShipPartAbility::_energyProduction);
    return table;
}

}  // namespace tavimore::model::ship::shippartability
