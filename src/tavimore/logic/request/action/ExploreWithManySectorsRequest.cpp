/*
 * Adds the kept sector numbers to an exploration answer, with the other answers held by
 * ExploreRequest.
 */
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(ExploreWithManySectorsRequest, "com.veltrane.logic.request.action::ExploreWithManySectorsRequest",
                   ExploreRequest)

const orvik::record::FieldTable<ExploreWithManySectorsRequest>& ExploreWithManySectorsRequest::fields() {
    // Gives five keys: the four of ExploreRequest, then selectedSectorNumbers. Calling the base's
    // fields() here also builds its table first if it does not exist yet.
    static const orvik::record::FieldTable<ExploreWithManySectorsRequest> table =
        orvik::record::FieldTable<ExploreWithManySectorsRequest>()
            .inherit(ExploreRequest::fields())
            .ownedList("selectedSectorNumbers", &ExploreWithManySectorsRequest::_selectedSectorNumbers);
    return table;
}

ExploreWithManySectorsRequest::ExploreWithManySectorsRequest() = default;

ExploreWithManySectorsRequest::~ExploreWithManySectorsRequest() = default;

void ExploreWithManySectorsRequest::addSelectedSectorNumber(int32_t sectorNumber) {
    // The list is created with the request and has no setter, so it is dereferenced directly,
    // unlike the optional lists of other requests. The number is not checked against those already
    // added.
    _selectedSectorNumbers->add(runtime::Value(sectorNumber));
}

}  // namespace tavimore::logic::request::action
