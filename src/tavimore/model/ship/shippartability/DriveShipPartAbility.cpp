#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(DriveShipPartAbility, "com.veltrane.model.ship.shippartability::DriveShipPartAbility", ShipPartAbility)

bool DriveShipPartAbility::equals(const runtime::Value& other) const {
    if (!ShipPartAbility::equals(other)) return false;
    auto o = other.as<DriveShipPartAbility>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<DriveShipPartAbility>& DriveShipPartAbility::fields() {
    static const orvik::record::FieldTable<DriveShipPartAbility> table =
        orvik::record::FieldTable<DriveShipPartAbility>()
        .intField("moveBonus", &DriveShipPartAbility::_moveBonus);
    return table;
}

void DriveShipPartAbility::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void DriveShipPartAbility::writeObject(orvik::object::ObjectOutputStream& output) const {
    fields().write(*this, output);
}

}  // namespace tavimore::model::ship::shippartability
