#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(InitiativeBonusShipPartAbility, "com.veltrane.model.ship.shippartability::InitiativeBonusShipPartAbility", ShipPartAbility)

void InitiativeBonusShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    ShipPartAbility::readObject(input);
    _initiativeBonus = input.readInt("initiativeBonus");
}

void InitiativeBonusShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    ShipPartAbility::writeObject(output);
    output.writeInt(_initiativeBonus, "initiativeBonus");
}

bool InitiativeBonusShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<InitiativeBonusShipPartAbility>();
    return o && o->_initiativeBonus == _initiativeBonus;
}

}  // namespace tavimore::model::ship::shippartability
