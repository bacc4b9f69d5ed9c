#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::discovery {

ORVIK_DEFINE_CLASS(ChooseShipPartFromDiscoveryRequest,
                   "com.veltrane.logic.request.discovery::ChooseShipPartFromDiscoveryRequest", action::UpgradeRequest)

const orvik::record::FieldTable<ChooseShipPartFromDiscoveryRequest>& ChooseShipPartFromDiscoveryRequest::fields() {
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
    return request && Request::equals(other) && request->_shipPartFromDiscoveryIdx == _shipPartFromDiscoveryIdx;
}

void ChooseShipPartFromDiscoveryRequest::readObject(orvik::object::ObjectInputStream& input) {
    // The table holds the base class's keys first.
    Request::readObject(input);
    fields().read(*this, input);
}

void ChooseShipPartFromDiscoveryRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    // The table holds the base class's keys first.
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string ChooseShipPartFromDiscoveryRequest::toString() const {
    return RecordSupport::text(*this, *this, fields().keys());
}

}  // namespace tavimore::logic::request::discovery
