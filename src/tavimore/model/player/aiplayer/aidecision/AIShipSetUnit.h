#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::player::aiplayer::aidecision {

// One line of a ship set: a ship type and how many ships of it the seat aims
// to have in play. Read-only once made. Stored as "shipType" (the constant),
// then "shipsCount".
class AIShipSetUnit : public orvik::record::Stored<AIShipSetUnit, runtime::Object, orvik::object::Serializable> {
    ORVIK_CLASS(AIShipSetUnit)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AIShipSetUnit>& fields();

    explicit AIShipSetUnit(std::shared_ptr<ship::ShipType> shipType = nullptr, int32_t shipsCount = 0);
    ~AIShipSetUnit() override;

    const std::shared_ptr<ship::ShipType>& shipType() const noexcept { return _shipType; }
    int32_t shipsCount() const noexcept { return _shipsCount; }

private:
    std::shared_ptr<ship::ShipType> _shipType;
    int32_t _shipsCount = 0;
};

using AIShipSetUnitPtr = std::shared_ptr<AIShipSetUnit>;

}  // namespace tavimore::model::player::aiplayer::aidecision
