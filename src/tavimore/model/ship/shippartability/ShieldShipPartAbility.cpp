#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(ShieldShipPartAbility, "com.veltrane.model.ship.shippartability::ShieldShipPartAbility", ShipPartAbility)

bool ShieldShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<ShieldShipPartAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<ShieldShipPartAbility>& ShieldShipPartAbility::fields() {
    static const orvik::record::FieldTable<ShieldShipPartAbility> table =
        orvik::record::FieldTable<ShieldShipPartAbility>()
        .intField("protectionBonus", &ShieldShipPartAbility::_protectionBonus);
    return table;
}

void ShieldShipPartAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void ShieldShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::ship::shippartability
