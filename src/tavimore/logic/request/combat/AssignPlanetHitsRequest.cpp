/*
 * Defines the runtime class, its table of stored fields and the construction of a request that
 * asks where hits on planets go. The question, hit indexes and a hex, is fixed at construction;
 * the answer then builds up one hit at a time in a map that starts empty.
 */
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::combat {

ORVIK_DEFINE_CLASS(AssignPlanetHitsRequest, "com.veltrane.logic.request.combat::AssignPlanetHitsRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<AssignPlanetHitsRequest>& AssignPlanetHitsRequest::fields() {
    static const orvik::record::FieldTable<AssignPlanetHitsRequest> table =
        orvik::record::FieldTable<AssignPlanetHitsRequest>()
            .ownedList("hitIndexes", &AssignPlanetHitsRequest::_hitIndexes)
            .intField("hexIndex", &AssignPlanetHitsRequest::_hexIndex)
            .optionalMap("assignedHits", &AssignPlanetHitsRequest::_assignedHits);
    return table;
}

AssignPlanetHitsRequest::AssignPlanetHitsRequest(const orvik::collection::ArrayListPtr& hitIndexes, int32_t hexIndex)
    : _hexIndex(hexIndex) {
    // Copies into the list the member initialiser has already made, so a null argument leaves an
    // empty list, not a null one.
    if (hitIndexes) _hitIndexes->addAll(*hitIndexes);
}

AssignPlanetHitsRequest::~AssignPlanetHitsRequest() = default;

void AssignPlanetHitsRequest::assignHitIndex(int32_t hitIndex, int32_t planetIndex) {
    // Keyed by hit: (2, 0) followed by (2, 1) leaves hit 2 on planet 1. The hit index is not
    // checked against the offered ones.
    RecordSupport::present(_assignedHits).set(hitIndex, planetIndex);
}

}  // namespace tavimore::logic::request::combat
