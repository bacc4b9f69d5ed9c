#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(EnergyConsumptionShipPartAbility, "com.veltrane.model.ship.shippartability::EnergyConsumptionShipPartAbility", ShipPartAbility)

void EnergyConsumptionShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    ShipPartAbility::readObject(input);
    _energyConsumption = input.readInt("energyConsumption");
}

void EnergyConsumptionShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ShipPartAbility::writeObject(output);
    output.writeInt(_energyConsumption, "energyConsumption");
}

bool EnergyConsumptionShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<EnergyConsumptionShipPartAbility>();
    return o && o->_energyConsumption == _energyConsumption;
}

}  // namespace tavimore::model::ship::shippartability
