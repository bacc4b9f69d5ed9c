#pragma once

#include <cstdint>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// One die of a weapon; `damages` is the damage one hit by this die deals.
// Also made on its own (damage 0) as a marker that stands for any weapon.
class WeaponShipPartAbility : public orvik::record::Record<WeaponShipPartAbility, ShipPartAbility> {
    ORVIK_CLASS(WeaponShipPartAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test, an instance of this class (or a subclass) and the same value.
    static const orvik::record::FieldTable<WeaponShipPartAbility>& fields();

    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit WeaponShipPartAbility(int32_t damages = -1) : _damages(damages) {}

    int32_t damages() const noexcept { return _damages; }

private:
    int32_t _damages;
};

}  // namespace tavimore::model::ship::shippartability
