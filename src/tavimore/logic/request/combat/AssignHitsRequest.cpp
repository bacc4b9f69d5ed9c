/*
 * Defines the stored form of the request that shares out hits and records the choices made. The
 * hit indexes and the fleet are fixed on construction; the assignments are then added to a map
 * from hit to unit.
 */
#include "tavimore/logic/request/combat/AssignHitsRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::combat {

ORVIK_DEFINE_CLASS(AssignHitsRequest, "com.veltrane.logic.request.combat::AssignHitsRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<AssignHitsRequest>& AssignHitsRequest::fields() {
    static const orvik::record::FieldTable<AssignHitsRequest> table =
        orvik::record::FieldTable<AssignHitsRequest>()
            .ownedList("hitIndexes", &AssignHitsRequest::_hitIndexes)
            .intField("fleetIndex", &AssignHitsRequest::_fleetIndex)
            .optionalMap("assignedHits", &AssignHitsRequest::_assignedHits);
    return table;
}

AssignHitsRequest::AssignHitsRequest(const orvik::collection::ArrayListPtr& hitIndexes, int32_t fleetIndex)
    : _fleetIndex(fleetIndex) {
    // The member initialiser has already created the list, so a null argument simply leaves it
    // empty. Copying the elements keeps later changes to the caller's list out of the request.
    if (hitIndexes) _hitIndexes->addAll(*hitIndexes);
}

AssignHitsRequest::~AssignHitsRequest() = default;

void AssignHitsRequest::assignHitIndex(int32_t hitIndex, int32_t fleetUnitIndex) {
    RecordSupport::present(_assignedHits).set(hitIndex, fleetUnitIndex);
}

}  // namespace tavimore::logic::request::combat
