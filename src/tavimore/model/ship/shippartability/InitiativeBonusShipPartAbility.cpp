/*
 * Registers the initiative ability and describes its one number in a field table shared by all its
 * instances.
 */
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(InitiativeBonusShipPartAbility, "com.veltrane.model.ship.shippartability::InitiativeBonusShipPartAbility", ShipPartAbility)

const orvik::record::FieldTable<InitiativeBonusShipPartAbility>& InitiativeBonusShipPartAbility::fields() {
    // A number added to the class needs an entry here as well, or it takes no part in the stored
    // form or in equality.
    static const orvik::record::FieldTable<InitiativeBonusShipPartAbility> table =
        orvik::record::FieldTable<InitiativeBonusShipPartAbility>()
        .intField("initiativeBonus", &InitiativeBonusShipPartAbility::_initiativeBonus);
    return table;
}

}  // namespace tavimore::model::ship::shippartability
