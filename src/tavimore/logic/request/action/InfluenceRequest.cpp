/*
 * Gathers two lists of hex indexes, one for discs withdrawn and one for discs placed, each with
 * its own append method.
 */
#include "tavimore/logic/request/action/InfluenceRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(InfluenceRequest, "com.veltrane.logic.request.action::InfluenceRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<InfluenceRequest>& InfluenceRequest::fields() {
    // Both lists are optional because their setters accept null.
    static const orvik::record::FieldTable<InfluenceRequest> table =
        orvik::record::FieldTable<InfluenceRequest>()
            .optionalList("hexIndexesToRemove", &InfluenceRequest::_hexIndexesToRemove)
            .optionalList("hexIndexesToAdd", &InfluenceRequest::_hexIndexesToAdd);
    return table;
}

InfluenceRequest::InfluenceRequest() = default;

InfluenceRequest::~InfluenceRequest() = default;

void InfluenceRequest::removeInfluenceFromHexIndex(int32_t hexIndex) {
    // The list is untyped, so the index is wrapped in a runtime Value.
    RecordSupport::present(_hexIndexesToRemove).add(runtime::Value(hexIndex));
}

void InfluenceRequest::addInfluenceToHexIndex(int32_t hexIndex) {
    // The removal list is not consulted, so hex 5 can stand in both lists; as removals are applied
    // first, its disc is withdrawn and then one is placed.
    RecordSupport::present(_hexIndexesToAdd).add(runtime::Value(hexIndex));
}

}  // namespace tavimore::logic::request::action
