#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::logic::request::action {

// The Upgrade action's answer: blueprint slots emptied (applied first)
// and parts installed, in order.
class UpgradeRequest : public tavimore::logic::request::RequestRecord<UpgradeRequest> {
    ORVIK_CLASS(UpgradeRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<UpgradeRequest>& fields();

    UpgradeRequest();
    ~UpgradeRequest() override;

    const orvik::collection::TypedListPtr<upgrade::ShipUpgradeInfo>& shipPartsToRemove() const noexcept {
        return _shipPartsToRemove;
    }
    void setShipPartsToRemove(orvik::collection::TypedListPtr<upgrade::ShipUpgradeInfo> shipPartsToRemove) noexcept {
        _shipPartsToRemove = std::move(shipPartsToRemove);
    }
    const orvik::collection::TypedListPtr<upgrade::ShipUpgradeInfo>& shipPartsToAdd() const noexcept {
        return _shipPartsToAdd;
    }
    void setShipPartsToAdd(orvik::collection::TypedListPtr<upgrade::ShipUpgradeInfo> shipPartsToAdd) noexcept {
        _shipPartsToAdd = std::move(shipPartsToAdd);
    }

    // Installs part shipPartIndex of the player's stock into the slot.
    void upgrade(std::shared_ptr<model::ship::ShipType> shipType, int32_t shipPartIndexOnDesign, int32_t shipPartIndex);
    // Empties the slot (a removal with part index -1).
    void downgrade(std::shared_ptr<model::ship::ShipType> shipType, int32_t shipPartIndexOnDesign);

private:
    orvik::collection::TypedListPtr<upgrade::ShipUpgradeInfo> _shipPartsToRemove =
        orvik::collection::TypedList<upgrade::ShipUpgradeInfo>::create();
    orvik::collection::TypedListPtr<upgrade::ShipUpgradeInfo> _shipPartsToAdd =
        orvik::collection::TypedList<upgrade::ShipUpgradeInfo>::create();
};

using UpgradeRequestPtr = std::shared_ptr<UpgradeRequest>;

}  // namespace tavimore::logic::request::action
