/*
 * Registers the missile die and adds a class check to the weapon's equality, so a cannon of the
 * same damage is not equal.
 */
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(MissileShipPartAbility, "com.veltrane.model.ship.shippartability::MissileShipPartAbility", WeaponShipPartAbility)

bool MissileShipPartAbility::equals(const runtime::Value& other) const {
    return WeaponShipPartAbility::equals(other) && other.is<MissileShipPartAbility>();
}

}  // namespace tavimore::model::ship::shippartability
