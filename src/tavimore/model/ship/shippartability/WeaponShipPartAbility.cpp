#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(WeaponShipPartAbility, "com.veltrane.model.ship.shippartability::WeaponShipPartAbility", ShipPartAbility)

bool WeaponShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<WeaponShipPartAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<WeaponShipPartAbility>& WeaponShipPartAbility::fields() {
    static const orvik::record::FieldTable<WeaponShipPartAbility> table =
        orvik::record::FieldTable<WeaponShipPartAbility>()
        .intField("damages", &WeaponShipPartAbility::_damages);
    return table;
}

void WeaponShipPartAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void WeaponShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::ship::shippartability
