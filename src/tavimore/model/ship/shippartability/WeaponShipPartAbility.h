#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::ship::shippartability {

// One die of a weapon; `damages` is the damage one hit by this die deals.
// Also made on its own (damage 0) as a marker that stands for any weapon.
class WeaponShipPartAbility : public ShipPartAbility {
    ORVIK_CLASS(WeaponShipPartAbility)
public:
    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit WeaponShipPartAbility(int32_t damages = -1) : _damages(damages) {}

    int32_t damages() const noexcept { return _damages; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // The base's test, an instance of this class (or a subclass) and the same value.
    bool equals(const runtime::Value& other) const override;

private:
    static const orvik::record::FieldTable<WeaponShipPartAbility>& fields();

    int32_t _damages;
};

}  // namespace tavimore::model::ship::shippartability
