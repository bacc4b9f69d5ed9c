#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::ship::shippartability {

// Damage points the ship absorbs; a ship is destroyed once its damage exceeds
// its hull total.
class HullShipPartAbility : public ShipPartAbility {
    ORVIK_CLASS(HullShipPartAbility)
public:
    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit HullShipPartAbility(int32_t damageToAbsorb = -1) : _damageToAbsorb(damageToAbsorb) {}

    int32_t damageToAbsorb() const noexcept { return _damageToAbsorb; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // The base's test, an instance of this class (or a subclass) and the same value.
    bool equals(const runtime::Value& other) const override;

private:
    static const orvik::record::FieldTable<HullShipPartAbility>& fields();

    int32_t _damageToAbsorb;
};

}  // namespace tavimore::model::ship::shippartability
