#pragma once

#include <cstdint>

#include "orvik/record/Record.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace tavimore::model::ship::shippartability {

// Energy the part uses.
class EnergyConsumptionShipPartAbility : public orvik::record::Record<EnergyConsumptionShipPartAbility,
                                                                      ShipPartAbility> {
    ORVIK_CLASS(EnergyConsumptionShipPartAbility)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test, an instance of this class (or a subclass) and the same value.
    static const orvik::record::FieldTable<EnergyConsumptionShipPartAbility>& fields();

    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit EnergyConsumptionShipPartAbility(int32_t energyConsumption = -1) : _energyConsumption(energyConsumption) {}

    int32_t energyConsumption() const noexcept { return _energyConsumption; }

private:
    int32_t _energyConsumption;
};

}  // namespace tavimore::model::ship::shippartability
