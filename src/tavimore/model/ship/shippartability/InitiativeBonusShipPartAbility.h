#pragma once

#include <cstdint>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// Added to the ship's initiative.
class InitiativeBonusShipPartAbility : public orvik::record::Record<InitiativeBonusShipPartAbility, ShipPartAbility> {
    ORVIK_CLASS(InitiativeBonusShipPartAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test, an instance of this class (or a subclass) and the same value.
    static const orvik::record::FieldTable<InitiativeBonusShipPartAbility>& fields();

    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit InitiativeBonusShipPartAbility(int32_t initiativeBonus = -1) : _initiativeBonus(initiativeBonus) {}

    int32_t initiativeBonus() const noexcept { return _initiativeBonus; }

private:
    int32_t _initiativeBonus;
};

}  // namespace tavimore::model::ship::shippartability
