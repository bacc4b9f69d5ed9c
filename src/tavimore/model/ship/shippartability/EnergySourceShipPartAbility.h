#pragma once

#include <cstdint>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// Energy the part produces.
class EnergySourceShipPartAbility : public orvik::record::Record<EnergySourceShipPartAbility, ShipPartAbility> {
    ORVIK_CLASS(EnergySourceShipPartAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test, an instance of this class (or a subclass) and the same value.
    static const orvik::record::FieldTable<EnergySourceShipPartAbility>& fields();

    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit EnergySourceShipPartAbility(int32_t energyProduction = -1) : _energyProduction(energyProduction) {}

    int32_t energyProduction() const noexcept { return _energyProduction; }

private:
    int32_t _energyProduction;
};

}  // namespace tavimore::model::ship::shippartability
