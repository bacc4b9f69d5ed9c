#include "tavimore/logic/request/discovery/DiscoveryRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::discovery {

ORVIK_DEFINE_CLASS(DiscoveryRequest, "com.veltrane.logic.request.discovery::DiscoveryRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<DiscoveryRequest>& DiscoveryRequest::fields() {
    static const orvik::record::FieldTable<DiscoveryRequest> table =
        orvik::record::FieldTable<DiscoveryRequest>()
            .intField("discoveryIndex", &DiscoveryRequest::_discoveryIndex)
            .boolean("getDiscovery", &DiscoveryRequest::_getDiscovery);
    return table;
}

DiscoveryRequest::DiscoveryRequest(int32_t discoveryIndex) : _discoveryIndex(discoveryIndex) {}

DiscoveryRequest::~DiscoveryRequest() = default;

bool DiscoveryRequest::equals(const runtime::Value& other) const {
    auto request = other.as<DiscoveryRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void DiscoveryRequest::readObject(orvik::object::ObjectInputStream& input) {
    Request::readObject(input);
    fields().read(*this, input);
}

void DiscoveryRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string DiscoveryRequest::toString() const { return RecordSupport::text(*this, *this, fields().keys()); }

}  // namespace tavimore::logic::request::discovery
