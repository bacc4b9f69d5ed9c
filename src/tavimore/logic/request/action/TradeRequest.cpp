/*
 * Supplies the out-of-line parts of the trade answer: its class definition and the table that ties
 * three stored keys to the members holding them.
 */
#include "tavimore/logic/request/action/TradeRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(TradeRequest, "com.veltrane.logic.request.action::TradeRequest", quandrel::arbiter::request::Request)

const orvik::record::FieldTable<TradeRequest>& TradeRequest::fields() {
    // Built on the first call and shared by later ones. The chain order is the key order, so
    // swapping two lines changes the stored form.
    static const orvik::record::FieldTable<TradeRequest> table =
        orvik::record::FieldTable<TradeRequest>()
            .enumConstant("sourceResource", &TradeRequest::_sourceResource)
            .enumConstant("destResource", &TradeRequest::_destResource)
            .intField("sourceResourcesCount", &TradeRequest::_sourceResourcesCount);
    return table;
}

TradeRequest::TradeRequest() = default;

TradeRequest::~TradeRequest() = default;

}  // namespace tavimore::logic::request::action
