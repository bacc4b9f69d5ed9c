/*
 * Registers the weapon die and describes its damage in a field table, which the cannon and missile
 * classes use without adding to it.
 */
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(WeaponShipPartAbility, "com.veltrane.model.ship.shippartability::WeaponShipPartAbility", ShipPartAbility)

const orvik::record::FieldTable<WeaponShipPartAbility>& WeaponShipPartAbility::fields() {
    // This entry makes dice of damage 1 and 2 unequal; the kind of die is not compared here.
    static const orvik::record::FieldTable<WeaponShipPartAbility> table =
        orvik::record::FieldTable<WeaponShipPartAbility>()
        .intField("damages", &WeaponShipPartAbility::_damages);
    return table;
}

}  // namespace tavimore::model::ship::shippartability
