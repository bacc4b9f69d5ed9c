#pragma once

#include <cstdint>

#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::ship::shippartability {

// Hexes the ship may cross for each movement point spent.
class DriveShipPartAbility : public ShipPartAbility {
    ORVIK_CLASS(DriveShipPartAbility)
public:
    // Without a value it holds -1, the state in which a stream reader makes it.
    explicit DriveShipPartAbility(int32_t moveBonus = -1) : _moveBonus(moveBonus) {}

    int32_t moveBonus() const noexcept { return _moveBonus; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // The base's test, an instance of this class (or a subclass) and the same value.
    bool equals(const runtime::Value& other) const override;

private:
    static const orvik::record::FieldTable<DriveShipPartAbility>& fields();

    int32_t _moveBonus;
};

}  // namespace tavimore::model::ship::shippartability
