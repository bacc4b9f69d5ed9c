/*
 * Extends the proposal with the invited player's resource track, reusing the proposal's fields,
 * accessors and cancel flag.
 */
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(DiplomacyReplyRequest, "com.veltrane.logic.request.action::DiplomacyReplyRequest", DiplomacyRequest)

const orvik::record::FieldTable<DiplomacyReplyRequest>& DiplomacyReplyRequest::fields() {
    // The proposal's four keys must be taken in here, because RequestRecord calls Request's own
    // read, write and equals and then this table, passing over DiplomacyRequest's versions.
    // Without inherit, the colours would be neither stored nor compared.
    static const orvik::record::FieldTable<DiplomacyReplyRequest> table =
        orvik::record::FieldTable<DiplomacyReplyRequest>()
            .inherit(DiplomacyRequest::fields())
            .enumConstant("toResourceType", &DiplomacyReplyRequest::_toResourceType);
    return table;
}

DiplomacyReplyRequest::DiplomacyReplyRequest(std::shared_ptr<model::PlayerColor> fromPlayerColor,
                                             std::shared_ptr<model::PlayerColor> toPlayerColor,
                                             std::shared_ptr<model::ResourceType> fromResourceType)
    : RequestRecord(std::move(fromPlayerColor)) {
    // The inherited constructor takes just the proposing colour and the base's members are
    // private, so the other two values go in through setters.
    setToPlayerColor(std::move(toPlayerColor));
    setFromResourceType(std::move(fromResourceType));
}

DiplomacyReplyRequest::~DiplomacyReplyRequest() = default;

}  // namespace tavimore::logic::request::action
