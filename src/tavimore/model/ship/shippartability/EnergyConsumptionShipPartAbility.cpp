#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(EnergyConsumptionShipPartAbility, "com.veltrane.model.ship.shippartability::EnergyConsumptionShipPartAbility", ShipPartAbility)

bool EnergyConsumptionShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<EnergyConsumptionShipPartAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<EnergyConsumptionShipPartAbility>& EnergyConsumptionShipPartAbility::fields() {
    static const orvik::record::FieldTable<EnergyConsumptionShipPartAbility> table =
        orvik::record::FieldTable<EnergyConsumptionShipPartAbility>()
        .intField("energyConsumption", &EnergyConsumptionShipPartAbility::_energyConsumption);
    return table;
}

void EnergyConsumptionShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    fields().read(*this, input);
}

void EnergyConsumptionShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::ship::shippartability
