#pragma once

#include <cstdint>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// Damage points the ship absorbs; a ship is destroyed once its damage exceeds
// its hull total.
class HullShipPartAbility : public orvik::record::Record<HullShipPartAbility, ShipPartAbility> {
    ORVIK_CLASS(HullShipPartAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test, an instance of this class (or a subclass) and the same value.
    static const orvik::record::FieldTable<HullShipPartAbility>& fields();

    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit HullShipPartAbility(int32_t damageToAbsorb = -1) : _damageToAbsorb(damageToAbsorb) {}

    int32_t damageToAbsorb() const noexcept { return _damageToAbsorb; }

private:
    int32_t _damageToAbsorb;
};

}  // namespace tavimore::model::ship::shippartability
