/*
 * Registers the drive ability and lists its single number in a field table, the basis of its
 * stored form and equality.
 */
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(DriveShipPartAbility, "com.veltrane.model.ship.shippartability::DriveShipPartAbility", ShipPartAbility)

const orvik::record::FieldTable<DriveShipPartAbility>& DriveShipPartAbility::fields() {
    // The string is the stored key: renaming it changes the stored form, while renaming the member
    // does not.
    static const orvik::record::FieldTable<DriveShipPartAbility> table =
        orvik::record::FieldTable<DriveShipPartAbility>()
        .intField("moveBonus", &DriveShipPartAbility::_moveBonus);
    return table;
}

}  // namespace tavimore::model::ship::shippartability
