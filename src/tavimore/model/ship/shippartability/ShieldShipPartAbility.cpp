#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(ShieldShipPartAbility, "com.veltrane.model.ship.shippartability::ShieldShipPartAbility", ShipPartAbility)

void ShieldShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    ShipPartAbility::readObject(input);
    _protectionBonus = input.readInt("protectionBonus");
}

void ShieldShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ShipPartAbility::writeObject(output);
    output.writeInt(_protectionBonus, "protectionBonus");
}

bool ShieldShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<ShieldShipPartAbility>();
    return o && o->_protectionBonus == _protectionBonus;
}

}  // namespace tavimore::model::ship::shippartability
