#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::ship::shippartability {

// Added to the ship's initiative.
class InitiativeBonusShipPartAbility : public ShipPartAbility {
    ORVIK_CLASS(InitiativeBonusShipPartAbility)
public:
    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit InitiativeBonusShipPartAbility(int32_t initiativeBonus = -1) : _initiativeBonus(initiativeBonus) {}

    int32_t initiativeBonus() const noexcept { return _initiativeBonus; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // The base's test, an instance of this class (or a subclass) and the same value.
    bool equals(const runtime::Value& other) const override;

private:
    static const orvik::record::FieldTable<InitiativeBonusShipPartAbility>& fields();

    int32_t _initiativeBonus;
};

}  // namespace tavimore::model::ship::shippartability
