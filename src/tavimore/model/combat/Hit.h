#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::board {
class HexModel;
}

namespace tavimore::model::ship {
class Ship;
namespace shippartability {
class ShipPartAbility;
}
}  // namespace tavimore::model::ship

namespace tavimore::model::combat {

// One rolled die: the face, the weapon ability that fired it, the design and
// unit id of the ship that rolled it and the hex of the battle. The design,
// weapon and hex are shared objects, never owned. A hit is not changed after
// it is made (a stream reader fills an unset one).
// Stored form: "value", "weapon", "sourceShip", "sourceFleetUnitID", "battlePlaceHexModel".
class Hit : public orvik::record::Record<Hit, runtime::Object, orvik::object::Serializable, orvik::object::Equalable> {
    ORVIK_CLASS(Hit)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: value, weapon, design, unit id and hex, the objects by value.
    static const orvik::record::FieldTable<Hit>& fields();

    explicit Hit(std::shared_ptr<ship::Ship> sourceShip = nullptr, int32_t sourceFleetUnitID = -1,
                 std::shared_ptr<board::HexModel> battlePlaceHexModel = nullptr,
                 std::shared_ptr<ship::shippartability::ShipPartAbility> weapon = nullptr, int32_t value = -1);

    int32_t value() const noexcept { return _value; }
    const std::shared_ptr<ship::shippartability::ShipPartAbility>& weapon() const noexcept { return _weapon; }
    const std::shared_ptr<ship::Ship>& sourceShip() const noexcept { return _sourceShip; }
    int32_t sourceFleetUnitID() const noexcept { return _sourceFleetUnitID; }
    const std::shared_ptr<board::HexModel>& battlePlaceHexModel() const noexcept { return _battlePlaceHexModel; }

private:
    int32_t _value;
    std::shared_ptr<ship::shippartability::ShipPartAbility> _weapon;
    std::shared_ptr<ship::Ship> _sourceShip;
    int32_t _sourceFleetUnitID;
    std::shared_ptr<board::HexModel> _battlePlaceHexModel;
};

using HitPtr = std::shared_ptr<Hit>;

}  // namespace tavimore::model::combat
