#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(InitiativeBonusShipPartAbility, "com.veltrane.model.ship.shippartability::InitiativeBonusShipPartAbility", ShipPartAbility)

bool InitiativeBonusShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<InitiativeBonusShipPartAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<InitiativeBonusShipPartAbility>& InitiativeBonusShipPartAbility::fields() {
    static const orvik::record::FieldTable<InitiativeBonusShipPartAbility> table =
        orvik::record::FieldTable<InitiativeBonusShipPartAbility>()
        .intField("initiativeBonus", &InitiativeBonusShipPartAbility::_initiativeBonus);
    return table;
}

void InitiativeBonusShipPartAbility::readObject(orvik::object::ObjectInputStream& input) {
    fields().read(*this, input);
}

void InitiativeBonusShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::ship::shippartability
