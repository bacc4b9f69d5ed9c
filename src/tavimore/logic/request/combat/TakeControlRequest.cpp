/*
 * Defines the runtime class, the field table and the two lists of a request to take over hexes:
 * the offered ones come in through the constructor, the taken ones are added call by call.
 */
#include "tavimore/logic/request/combat/TakeControlRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::combat {

ORVIK_DEFINE_CLASS(TakeControlRequest, "com.veltrane.logic.request.combat::TakeControlRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<TakeControlRequest>& TakeControlRequest::fields() {
    static const orvik::record::FieldTable<TakeControlRequest> table =
        orvik::record::FieldTable<TakeControlRequest>()
            .optionalList("hitIndexes", &TakeControlRequest::_hexIndexes)
            .optionalList("assignedHits", &TakeControlRequest::_hexIndexesToAdd);
    return table;
}

// Moves the pointer in, so the list stays shared with any other holder, and a null argument leaves
// the offered list null.
TakeControlRequest::TakeControlRequest(orvik::collection::ArrayListPtr hexIndexes)
    : _hexIndexes(std::move(hexIndexes)) {}

TakeControlRequest::~TakeControlRequest() = default;

void TakeControlRequest::addInfluenceToHexIndex(int32_t hexIndex) {
    // Nothing here compares the hex with the offered list or with earlier entries.
    RecordSupport::present(_hexIndexesToAdd).add(runtime::Value(hexIndex));
}

}  // namespace tavimore::logic::request::combat
