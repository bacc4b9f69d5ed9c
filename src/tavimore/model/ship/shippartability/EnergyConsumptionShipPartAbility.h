#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::ship::shippartability {

// Energy the part uses.
class EnergyConsumptionShipPartAbility : public ShipPartAbility {
    ORVIK_CLASS(EnergyConsumptionShipPartAbility)
public:
    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit EnergyConsumptionShipPartAbility(int32_t energyConsumption = -1) : _energyConsumption(energyConsumption) {}

    int32_t energyConsumption() const noexcept { return _energyConsumption; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // The base's test, an instance of this class (or a subclass) and the same value.
    bool equals(const runtime::Value& other) const override;

private:
    static const orvik::record::FieldTable<EnergyConsumptionShipPartAbility>& fields();

    int32_t _energyConsumption;
};

}  // namespace tavimore::model::ship::shippartability
