/*
 * Builds an upgrade answer as two separate lists of ShipUpgradeInfo entries, one for removals and
 * one for installations. Since each adder touches only its own list, the request doesn't record
 * whether an upgrade() call came before or after a downgrade() call.
 */
#include "tavimore/logic/request/action/UpgradeRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(UpgradeRequest, "com.veltrane.logic.request.action::UpgradeRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<UpgradeRequest>& UpgradeRequest::fields() {
    static const orvik::record::FieldTable<UpgradeRequest> table =
        orvik::record::FieldTable<UpgradeRequest>()
            .optionalList("shipPartsToRemove", &UpgradeRequest::_shipPartsToRemove)
            .optionalList("shipPartsToAdd", &UpgradeRequest::_shipPartsToAdd);
    return table;
}

UpgradeRequest::UpgradeRequest() = default;

UpgradeRequest::~UpgradeRequest() = default;

// The slot comes before the part here: upgrade(type, 2, 5) adds an entry with part 5 for slot 2.
// Both are int32_t, so swapped arguments still compile.
void UpgradeRequest::upgrade(std::shared_ptr<model::ship::ShipType> shipType, int32_t shipPartIndexOnDesign,
                             int32_t shipPartIndex) {
    // The entry's constructor takes the part before the slot.
    RecordSupport::present(_shipPartsToAdd)
        .add(std::make_shared<upgrade::ShipUpgradeInfo>(std::move(shipType), shipPartIndex, shipPartIndexOnDesign));
}

void UpgradeRequest::downgrade(std::shared_ptr<model::ship::ShipType> shipType, int32_t shipPartIndexOnDesign) {
    // The -1 sits in the part position: downgrade(type, 2) stores part -1 and slot 2.
    RecordSupport::present(_shipPartsToRemove)
        .add(std::make_shared<upgrade::ShipUpgradeInfo>(std::move(shipType), -1, shipPartIndexOnDesign));
}

}  // namespace tavimore::logic::request::action
