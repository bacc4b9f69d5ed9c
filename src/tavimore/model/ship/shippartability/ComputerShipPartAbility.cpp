#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(ComputerShipPartAbility, "com.veltrane.model.ship.shippartability::ComputerShipPartAbility", ShipPartAbility)

void ComputerShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    ShipPartAbility::readObject(input);
    _hitBonus = input.readInt("hitBonus");
}

void ComputerShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ShipPartAbility::writeObject(output);
    output.writeInt(_hitBonus, "hitBonus");
}

bool ComputerShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<ComputerShipPartAbility>();
    return o && o->_hitBonus == _hitBonus;
}

}  // namespace tavimore::model::ship::shippartability
