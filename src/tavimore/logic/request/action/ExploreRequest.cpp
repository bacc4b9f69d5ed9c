/*
 * Stores the answer for one explored hex; the constructor takes nothing, so the whole answer
 * arrives through setters.
 */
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
    // ExploreWithManySectorsRequest takes these four keys first, so a change here reaches its
    // stored form as well.
    static const orvik::record::FieldTable<ExploreRequest> table =
        orvik::record::FieldTable<ExploreRequest>()
            .intField("hexIndex", &ExploreRequest::_hexIndex)
            .enumConstant("hexDirection", &ExploreRequest::_hexDirection)
            .boolean("isTakeControl", &ExploreRequest::_isTakeControl)
            .boolean("isCanceled", &ExploreRequest::_isCanceled);
    return table;
}

// A fresh request has hex index 0 and no direction but is not canceled, so 0 means nothing left to
// explore just when the cancel flag is also set.
ExploreRequest::ExploreRequest() = default;

ExploreRequest::~ExploreRequest() = default;

}  // namespace tavimore::logic::request::action
