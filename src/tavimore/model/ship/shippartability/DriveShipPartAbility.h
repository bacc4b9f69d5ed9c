#pragma once

#include <cstdint>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// Hexes the ship may cross for each movement point spent.
class DriveShipPartAbility : public orvik::record::Record<DriveShipPartAbility, ShipPartAbility> {
    ORVIK_CLASS(DriveShipPartAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test, an instance of this class (or a subclass) and the same value.
    static const orvik::record::FieldTable<DriveShipPartAbility>& fields();

    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit DriveShipPartAbility(int32_t moveBonus = -1) : _moveBonus(moveBonus) {}

    int32_t moveBonus() const noexcept { return _moveBonus; }

private:
    int32_t _moveBonus;
};

}  // namespace tavimore::model::ship::shippartability
