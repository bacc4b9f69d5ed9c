#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::ship::shippartability {

// Energy the part produces.
class EnergySourceShipPartAbility : public ShipPartAbility {
    ORVIK_CLASS(EnergySourceShipPartAbility)
public:
    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit EnergySourceShipPartAbility(int32_t energyProduction = -1) : _energyProduction(energyProduction) {}

    int32_t energyProduction() const noexcept { return _energyProduction; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // The base's test, an instance of this class (or a subclass) and the same value.
    bool equals(const runtime::Value& other) const override;

private:
    static const orvik::record::FieldTable<EnergySourceShipPartAbility>& fields();

    int32_t _energyProduction;
};

}  // namespace tavimore::model::ship::shippartability
