#include "tavimore/logic/request/action/TradeRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(TradeRequest, "com.veltrane.logic.request.action::TradeRequest", quandrel::arbiter::request::Request)

const orvik::record::FieldTable<TradeRequest>& TradeRequest::fields() {
    static const orvik::record::FieldTable<TradeRequest> table =
        orvik::record::FieldTable<TradeRequest>()
            .enumConstant("sourceResource", &TradeRequest::_sourceResource)
            .enumConstant("destResource", &TradeRequest::_destResource)
            .intField("sourceResourcesCount", &TradeRequest::_sourceResourcesCount);
    return table;
}

TradeRequest::TradeRequest() = default;

TradeRequest::~TradeRequest() = default;

bool TradeRequest::equals(const runtime::Value& other) const {
    auto request = other.as<TradeRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void TradeRequest::readObject(orvik::object::ObjectInputStream& input) {
    Request::readObject(input);
    fields().read(*this, input);
}

void TradeRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string TradeRequest::toString() const { return RecordSupport::text(*this, *this, fields().keys()); }

}  // namespace tavimore::logic::request::action
