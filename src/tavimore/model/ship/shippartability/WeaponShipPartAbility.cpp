#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(WeaponShipPartAbility, "com.veltrane.model.ship.shippartability::WeaponShipPartAbility", ShipPartAbility)

void WeaponShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    ShipPartAbility::readObject(input);
    _damages = input.readInt("damages");
}

void WeaponShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ShipPartAbility::writeObject(output);
    output.writeInt(_damages, "damages");
}

bool WeaponShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<WeaponShipPartAbility>();
    return o && o->_damages == _damages;
}

}  // namespace tavimore::model::ship::shippartability
