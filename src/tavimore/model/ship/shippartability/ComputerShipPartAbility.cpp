/*
 * Registers the computer ability and describes its one number in a field table that serves both
 * storage and equality.
 */
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(ComputerShipPartAbility, "com.veltrane.model.ship.shippartability::ComputerShipPartAbility", ShipPartAbility)

const orvik::record::FieldTable<ComputerShipPartAbility>& ComputerShipPartAbility::fields() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const orvik::record::FieldTable<ComputerShipPartAbility> table =
        orvik::record::FieldTable<ComputerShipPartAbility>()
        .intField("hitBonus", &ComputerShipPartAbility::_hitBonus);
    return table;
}

}  // namespace tavimore::model::ship::shippartability
