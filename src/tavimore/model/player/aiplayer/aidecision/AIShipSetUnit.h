#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::record {
template <class R>
class FieldTable;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::player::aiplayer::aidecision {

// One line of a ship set: a ship type and how many ships of it the seat aims
// to have in play. Read-only once made. Stored as "shipType" (the constant),
// then "shipsCount".
class AIShipSetUnit : public runtime::Object, public orvik::object::Serializable {
    ORVIK_CLASS(AIShipSetUnit)
public:
    explicit AIShipSetUnit(std::shared_ptr<ship::ShipType> shipType = nullptr, int32_t shipsCount = 0);
    ~AIShipSetUnit() override;

    const std::shared_ptr<ship::ShipType>& shipType() const noexcept { return _shipType; }
    int32_t shipsCount() const noexcept { return _shipsCount; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

private:
    static const orvik::record::FieldTable<AIShipSetUnit>& fields();

    std::shared_ptr<ship::ShipType> _shipType;
    int32_t _shipsCount = 0;
};

using AIShipSetUnitPtr = std::shared_ptr<AIShipSetUnit>;

}  // namespace tavimore::model::player::aiplayer::aidecision
