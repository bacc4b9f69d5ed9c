#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(DriveShipPartAbility, "com.veltrane.model.ship.shippartability::DriveShipPartAbility", ShipPartAbility)

void DriveShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    ShipPartAbility::readObject(input);
    _moveBonus = input.readInt("moveBonus");
}

void DriveShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ShipPartAbility::writeObject(output);
    output.writeInt(_moveBonus, "moveBonus");
}

bool DriveShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<DriveShipPartAbility>();
    return o && o->_moveBonus == _moveBonus;
}

}  // namespace tavimore::model::ship::shippartability
