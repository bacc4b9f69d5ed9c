#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::discovery {

ORVIK_DEFINE_CLASS(ChooseTechnologyFromDiscoveryRequest,
                   "com.veltrane.logic.request.discovery::ChooseTechnologyFromDiscoveryRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<ChooseTechnologyFromDiscoveryRequest>& ChooseTechnologyFromDiscoveryRequest::fields() {
    static const orvik::record::FieldTable<ChooseTechnologyFromDiscoveryRequest> table =
        orvik::record::FieldTable<ChooseTechnologyFromDiscoveryRequest>().intField(
            "choseIndex", &ChooseTechnologyFromDiscoveryRequest::_choseIndex);
    return table;
}

ChooseTechnologyFromDiscoveryRequest::ChooseTechnologyFromDiscoveryRequest() = default;

ChooseTechnologyFromDiscoveryRequest::~ChooseTechnologyFromDiscoveryRequest() = default;

bool ChooseTechnologyFromDiscoveryRequest::equals(const runtime::Value& other) const {
    auto request = other.as<ChooseTechnologyFromDiscoveryRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void ChooseTechnologyFromDiscoveryRequest::readObject(orvik::object::ObjectInputStream& input) {
    Request::readObject(input);
    fields().read(*this, input);
}

void ChooseTechnologyFromDiscoveryRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string ChooseTechnologyFromDiscoveryRequest::toString() const {
    return RecordSupport::text(*this, *this, fields().keys());
}

}  // namespace tavimore::logic::request::discovery
