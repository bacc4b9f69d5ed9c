#include "tavimore/logic/request/action/ExploreRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/board/HexDirection.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(ExploreRequest, "com.veltrane.logic.request.action::ExploreRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<ExploreRequest>& ExploreRequest::fields() {
    static const orvik::record::FieldTable<ExploreRequest> table =
        orvik::record::FieldTable<ExploreRequest>()
            .intField("hexIndex", &ExploreRequest::_hexIndex)
            .enumConstant("hexDirection", &ExploreRequest::_hexDirection)
            .boolean("isTakeControl", &ExploreRequest::_isTakeControl)
            .boolean("isCanceled", &ExploreRequest::_isCanceled);
    return table;
}

ExploreRequest::ExploreRequest() = default;

ExploreRequest::~ExploreRequest() = default;

bool ExploreRequest::equals(const runtime::Value& other) const {
    auto request = other.as<ExploreRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void ExploreRequest::readObject(orvik::object::ObjectInputStream& input) {
    Request::readObject(input);
    fields().read(*this, input);
}

void ExploreRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string ExploreRequest::toString() const { return RecordSupport::text(*this, *this, fields().keys()); }

}  // namespace tavimore::logic::request::action
