#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::request::action::upgrade {

// One blueprint change: the ship type, the slot on its blueprint and the
// part put there, an index into the player's part stock (into the game
// model's `shipPartsFromDiscoveries` in a discovery answer; -1 in a removal).
// The constructor takes the part before the slot; the stored form and the
// UpgradeRequest adders have the slot first.
class ShipUpgradeInfo : public tavimore::logic::request::EntryRecord<ShipUpgradeInfo,
                                                                     orvik::object::Equalable,
                                                                     orvik::object::Serializable> {
    ORVIK_CLASS(ShipUpgradeInfo)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ShipUpgradeInfo>& fields();

    explicit ShipUpgradeInfo(std::shared_ptr<model::ship::ShipType> shipType = nullptr, int32_t shipPartIndex = -1,
                             int32_t shipPartIndexOnDesign = -1);
    ~ShipUpgradeInfo() override;

    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    void setShipType(std::shared_ptr<model::ship::ShipType> shipType) noexcept { _shipType = std::move(shipType); }
    int32_t shipPartIndexOnDesign() const noexcept { return _shipPartIndexOnDesign; }
    void setShipPartIndexOnDesign(int32_t shipPartIndexOnDesign) noexcept {
        _shipPartIndexOnDesign = shipPartIndexOnDesign;
    }
    int32_t shipPartIndex() const noexcept { return _shipPartIndex; }
    void setShipPartIndex(int32_t shipPartIndex) noexcept { _shipPartIndex = shipPartIndex; }

private:
    std::shared_ptr<model::ship::ShipType> _shipType;
    int32_t _shipPartIndexOnDesign = 0;
    int32_t _shipPartIndex = 0;
};

using ShipUpgradeInfoPtr = std::shared_ptr<ShipUpgradeInfo>;

}  // namespace tavimore::logic::request::action::upgrade
