/*
 * Registers the shield ability and describes its one number in a field table for storage and
 * comparison.
 */
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(ShieldShipPartAbility, "com.veltrane.model.ship.shippartability::ShieldShipPartAbility", ShipPartAbility)

const orvik::record::FieldTable<ShieldShipPartAbility>& ShieldShipPartAbility::fields() {
    // The table holds a pointer to the member, not a value, so one table built on first use serves
    // every shield.
    static const orvik::record::FieldTable<ShieldShipPartAbility> table =
        orvik::record::FieldTable<ShieldShipPartAbility>()
        .intField("protectionBonus", &ShieldShipPartAbility::_protectionBonus);
    return table;
}

}  // namespace tavimore::model::ship::shippartability
