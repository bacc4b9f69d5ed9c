#include "tavimore/logic/request/action/DiplomacyRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerColor.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(DiplomacyRequest, "com.veltrane.logic.request.action::DiplomacyRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<DiplomacyRequest>& DiplomacyRequest::fields() {
    static const orvik::record::FieldTable<DiplomacyRequest> table =
        orvik::record::FieldTable<DiplomacyRequest>()
            .enumConstant("fromPlayerColor", &DiplomacyRequest::_fromPlayerColor)
            .enumConstant("toPlayerColor", &DiplomacyRequest::_toPlayerColor)
            .enumConstant("fromResourceType", &DiplomacyRequest::_fromResourceType)
            .boolean("isCanceled", &DiplomacyRequest::_isCanceled);
    return table;
}

DiplomacyRequest::DiplomacyRequest(std::shared_ptr<model::player::PlayerColor> fromPlayerColor)
    : _fromPlayerColor(std::move(fromPlayerColor)) {}

DiplomacyRequest::~DiplomacyRequest() = default;

bool DiplomacyRequest::equals(const runtime::Value& other) const {
    auto request = other.as<DiplomacyRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void DiplomacyRequest::readObject(orvik::object::ObjectInputStream& input) {
    Request::readObject(input);
    fields().read(*this, input);
}

void DiplomacyRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string DiplomacyRequest::toString() const { return RecordSupport::text(*this, *this, fields().keys()); }

}  // namespace tavimore::logic::request::action
