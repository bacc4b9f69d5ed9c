/*
 * Holds a proposal between two colours, with the proposer's resource track and a cancel flag; the
 * proposer is set at construction, the rest by setters.
 */
#include "tavimore/logic/request/action/DiplomacyRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(DiplomacyRequest, "com.veltrane.logic.request.action::DiplomacyRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<DiplomacyRequest>& DiplomacyRequest::fields() {
    // DiplomacyReplyRequest puts this table ahead of its own key, so a key added or moved here
    // changes the reply's stored form too.
    static const orvik::record::FieldTable<DiplomacyRequest> table =
        orvik::record::FieldTable<DiplomacyRequest>()
            .enumConstant("fromPlayerColor", &DiplomacyRequest::_fromPlayerColor)
            .enumConstant("toPlayerColor", &DiplomacyRequest::_toPlayerColor)
            .enumConstant("fromResourceType", &DiplomacyRequest::_fromResourceType)
            .boolean("isCanceled", &DiplomacyRequest::_isCanceled);
    return table;
}

// The invited colour and the resource stay null and the cancel flag false until the setters run,
// so code reading an unanswered request must allow for null.
DiplomacyRequest::DiplomacyRequest(std::shared_ptr<model::PlayerColor> fromPlayerColor)
    : _fromPlayerColor(std::move(fromPlayerColor)) {}

DiplomacyRequest::~DiplomacyRequest() = default;

}  // namespace tavimore::logic::request::action
