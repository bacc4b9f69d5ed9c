/*
 * Registers the hull ability and names its one stored number in a field table, from which equality
 * also follows.
 */
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(HullShipPartAbility, "com.veltrane.model.ship.shippartability::HullShipPartAbility", ShipPartAbility)

const orvik::record::FieldTable<HullShipPartAbility>& HullShipPartAbility::fields() {
    // Two hulls absorbing 1 and 2 points differ through this entry; the base's test alone would
    // call them equal.
    static const orvik::record::FieldTable<HullShipPartAbility> table =
        orvik::record::FieldTable<HullShipPartAbility>()
        .intField("damageToAbsorb", &HullShipPartAbility::_damageToAbsorb);
    return table;
}

}  // namespace tavimore::model::ship::shippartability
