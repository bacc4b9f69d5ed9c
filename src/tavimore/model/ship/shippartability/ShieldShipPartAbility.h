#pragma once

#include <cstdint>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// Subtracted from every enemy die roll aimed at the ship.
class ShieldShipPartAbility : public orvik::record::Record<ShieldShipPartAbility, ShipPartAbility> {
    ORVIK_CLASS(ShieldShipPartAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test, an instance of this class (or a subclass) and the same value.
    static const orvik::record::FieldTable<ShieldShipPartAbility>& fields();

    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit ShieldShipPartAbility(int32_t protectionBonus = -1) : _protectionBonus(protectionBonus) {}

    int32_t protectionBonus() const noexcept { return _protectionBonus; }

private:
    int32_t _protectionBonus;
};

}  // namespace tavimore::model::ship::shippartability
