#pragma once

#include <cstdint>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// Added to every die roll of the ship's weapons.
class ComputerShipPartAbility : public orvik::record::Record<ComputerShipPartAbility, ShipPartAbility> {
    ORVIK_CLASS(ComputerShipPartAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test, an instance of this class (or a subclass) and the same value.
    static const orvik::record::FieldTable<ComputerShipPartAbility>& fields();

    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit ComputerShipPartAbility(int32_t hitBonus = -1) : _hitBonus(hitBonus) {}

    int32_t hitBonus() const noexcept { return _hitBonus; }

private:
    int32_t _hitBonus;
};

}  // namespace tavimore::model::ship::shippartability
