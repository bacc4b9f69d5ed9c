/*
 * Registers the energy consumption ability and ties its one number to a stored key through a field
 * table.
 */
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(EnergyConsumptionShipPartAbility, "com.veltrane.model.ship.shippartability::EnergyConsumptionShipPartAbility", ShipPartAbility)

const orvik::record::FieldTable<EnergyConsumptionShipPartAbility>& EnergyConsumptionShipPartAbility::fields() {
    // The member pointer is taken inside a member function, where the private field is accessible;
    // the table can then reach that field in whichever instance it is given.
    static const orvik::record::FieldTable<EnergyConsumptionShipPartAbility> table =
        orvik::record::FieldTable<EnergyConsumptionShipPartAbility>()
        .intField("energyConsumption", &EnergyConsumptionShipPartAbility::_energyConsumption);
    return table;
}

}  // namespace tavimore::model::ship::shippartability
