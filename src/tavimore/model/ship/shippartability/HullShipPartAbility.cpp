#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(HullShipPartAbility, "com.veltrane.model.ship.shippartability::HullShipPartAbility", ShipPartAbility)

bool HullShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<HullShipPartAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<HullShipPartAbility>& HullShipPartAbility::fields() {
    static const orvik::record::FieldTable<HullShipPartAbility> table =
        orvik::record::FieldTable<HullShipPartAbility>()
        .intField("damageToAbsorb", &HullShipPartAbility::_damageToAbsorb);
    return table;
}

void HullShipPartAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void HullShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::ship::shippartability
