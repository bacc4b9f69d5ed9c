#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(HullShipPartAbility, "com.veltrane.model.ship.shippartability::HullShipPartAbility", ShipPartAbility)

void HullShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    ShipPartAbility::readObject(input);
    _damageToAbsorb = input.readInt("damageToAbsorb");
}

void HullShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ShipPartAbility::writeObject(output);
    output.writeInt(_damageToAbsorb, "damageToAbsorb");
}

bool HullShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<HullShipPartAbility>();
    return o && o->_damageToAbsorb == _damageToAbsorb;
}

}  // namespace tavimore::model::ship::shippartability
