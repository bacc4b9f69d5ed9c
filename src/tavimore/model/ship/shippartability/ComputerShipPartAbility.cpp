#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(ComputerShipPartAbility, "com.veltrane.model.ship.shippartability::ComputerShipPartAbility", ShipPartAbility)

bool ComputerShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<ComputerShipPartAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<ComputerShipPartAbility>& ComputerShipPartAbility::fields() {
    static const orvik::record::FieldTable<ComputerShipPartAbility> table =
        orvik::record::FieldTable<ComputerShipPartAbility>()
        .intField("hitBonus", &ComputerShipPartAbility::_hitBonus);
    return table;
}

void ComputerShipPartAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void ComputerShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::ship::shippartability
