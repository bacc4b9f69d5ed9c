#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerColor.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(DiplomacyReplyRequest, "com.veltrane.logic.request.action::DiplomacyReplyRequest", DiplomacyRequest)

const orvik::record::FieldTable<DiplomacyReplyRequest>& DiplomacyReplyRequest::fields() {
    static const orvik::record::FieldTable<DiplomacyReplyRequest> table =
        orvik::record::FieldTable<DiplomacyReplyRequest>()
            .inherit(DiplomacyRequest::fields())
            .enumConstant("toResourceType", &DiplomacyReplyRequest::_toResourceType);
    return table;
}

DiplomacyReplyRequest::DiplomacyReplyRequest(std::shared_ptr<model::player::PlayerColor> fromPlayerColor,
                                             std::shared_ptr<model::player::PlayerColor> toPlayerColor,
                                             std::shared_ptr<model::ResourceType> fromResourceType)
    : DiplomacyRequest(std::move(fromPlayerColor)) {
    setToPlayerColor(std::move(toPlayerColor));
    setFromResourceType(std::move(fromResourceType));
}

DiplomacyReplyRequest::~DiplomacyReplyRequest() = default;

bool DiplomacyReplyRequest::equals(const runtime::Value& other) const {
    auto request = other.as<DiplomacyReplyRequest>();
    return request && Request::equals(other) && fields().equals(*this, *request);
}

void DiplomacyReplyRequest::readObject(orvik::object::ObjectInputStream& input) {
    // The table holds the base class's keys first.
    Request::readObject(input);
    fields().read(*this, input);
}

void DiplomacyReplyRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    // The table holds the base class's keys first.
    Request::writeObject(output);
    fields().write(*this, output);
}

std::string DiplomacyReplyRequest::toString() const { return RecordSupport::text(*this, *this, fields().keys()); }

}  // namespace tavimore::logic::request::action
