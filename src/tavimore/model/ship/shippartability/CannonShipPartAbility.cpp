/*
 * Registers the cannon die and narrows the weapon's equality, which passes for equal damage, by a
 * class check that rejects a missile.
 */
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship::shippartability {

ORVIK_DEFINE_CLASS(CannonShipPartAbility, "com.veltrane.model.ship.shippartability::CannonShipPartAbility", WeaponShipPartAbility)

bool CannonShipPartAbility::equals(const runtime::Value& other) const {
    return WeaponShipPartAbility::equals(other) && other.is<CannonShipPartAbility>();
}

}  // namespace tavimore::model::ship::shippartability
