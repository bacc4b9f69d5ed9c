#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(EnergySourceShipPartAbility, "com.veltrane.model.ship.shippartability::EnergySourceShipPartAbility", ShipPartAbility)

void EnergySourceShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    ShipPartAbility::readObject(input);
    _energyProduction = input.readInt("energyProduction");
}

void EnergySourceShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ShipPartAbility::writeObject(output);
    output.writeInt(_energyProduction, "energyProduction");
}

bool EnergySourceShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<EnergySourceShipPartAbility>();
    return o && o->_energyProduction == _energyProduction;
}

}  // namespace tavimore::model::ship::shippartability
