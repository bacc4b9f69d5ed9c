#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(EnergySourceShipPartAbility, "com.veltrane.model.ship.shippartability::EnergySourceShipPartAbility", ShipPartAbility)

bool EnergySourceShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<EnergySourceShipPartAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<EnergySourceShipPartAbility>& EnergySourceShipPartAbility::fields() {
    static const orvik::record::FieldTable<EnergySourceShipPartAbility> table =
        orvik::record::FieldTable<EnergySourceShipPartAbility>()
        .intField("energyProduction", &EnergySourceShipPartAbility::_energyProduction);
    return table;
}

void EnergySourceShipPartAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void EnergySourceShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::ship::shippartability
