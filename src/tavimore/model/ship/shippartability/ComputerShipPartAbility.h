#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::ship::shippartability {

// Added to every die roll of the ship's weapons.
class ComputerShipPartAbility : public ShipPartAbility {
    ORVIK_CLASS(ComputerShipPartAbility)
public:
    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit ComputerShipPartAbility(int32_t hitBonus = -1) : _hitBonus(hitBonus) {}

    int32_t hitBonus() const noexcept { return _hitBonus; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // The base's test, an instance of this class (or a subclass) and the same value.
    bool equals(const runtime::Value& other) const override;

private:
    static const orvik::record::FieldTable<ComputerShipPartAbility>& fields();

    int32_t _hitBonus;
};

}  // namespace tavimore::model::ship::shippartability
