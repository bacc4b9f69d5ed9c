/*
 * Extends the upgrade request with the index of one discovered part, and defines the runtime
 * class, the field table and an equality that looks past the upgrade's own data.
 */
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::discovery {

// The parent named here is the upgrade request, in step with the base class in the header.
ORVIK_DEFINE_CLASS(ChooseShipPartFromDiscoveryRequest,
                   "com.veltrane.logic.request.discovery::ChooseShipPartFromDiscoveryRequest", action::UpgradeRequest)

const orvik::record::FieldTable<ChooseShipPartFromDiscoveryRequest>& ChooseShipPartFromDiscoveryRequest::fields() {
    // The inherited fields are added first, so the part index comes after them in key order.
    static const orvik::record::FieldTable<ChooseShipPartFromDiscoveryRequest> table =
        orvik::record::FieldTable<ChooseShipPartFromDiscoveryRequest>()
            .inherit(action::UpgradeRequest::fields())
            .intField("shipPartFromDiscoveryIdx", &ChooseShipPartFromDiscoveryRequest::_shipPartFromDiscoveryIdx);
    return table;
}

ChooseShipPartFromDiscoveryRequest::ChooseShipPartFromDiscoveryRequest(int32_t shipPartFromDiscoveryIdx)
    : _shipPartFromDiscoveryIdx(shipPartFromDiscoveryIdx) {}

ChooseShipPartFromDiscoveryRequest::~ChooseShipPartFromDiscoveryRequest() = default;

bool ChooseShipPartFromDiscoveryRequest::equals(const runtime::Value& other) const {
    // The inherited placements take no part.
    auto request = other.as<ChooseShipPartFromDiscoveryRequest>();
    // A value of another class gives a null request and compares unequal before anything is read
    // from it. The call names Request's own version, because going through the upgrade request
    // could bring the placements into the comparison. Part 3 against part 4 is unequal, even with
    // the same placements.
    return request && Request::equals(other) && request->_shipPartFromDiscoveryIdx == _shipPartFromDiscoveryIdx;
}

}  // namespace tavimore::logic::request::discovery
