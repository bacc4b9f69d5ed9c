#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::ship::shippartability {

// Subtracted from every enemy die roll aimed at the ship.
class ShieldShipPartAbility : public ShipPartAbility {
    ORVIK_CLASS(ShieldShipPartAbility)
public:
    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit ShieldShipPartAbility(int32_t protectionBonus = -1) : _protectionBonus(protectionBonus) {}

    int32_t protectionBonus() const noexcept { return _protectionBonus; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // The base's test, an instance of this class (or a subclass) and the same value.
    bool equals(const runtime::Value& other) const override;

private:
    static const orvik::record::FieldTable<ShieldShipPartAbility>& fields();

    int32_t _protectionBonus;
};

}  // namespace tavimore::model::ship::shippartability
