/*
 * Defines the runtime class, the field table and the two methods that build up a bankruptcy
 * answer. One appends hexes to give up, the other counts cubes per resource type; neither touches
 * the other's collection, so matching the two is left to the caller.
 */
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::upkeep {

ORVIK_DEFINE_CLASS(BankruptcyRequest, "com.veltrane.logic.request.upkeep::BankruptcyRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<BankruptcyRequest>& BankruptcyRequest::fields() {
    static const orvik::record::FieldTable<BankruptcyRequest> table =
        orvik::record::FieldTable<BankruptcyRequest>()
            .optionalList("hexIndexesToRemove", &BankruptcyRequest::_hexIndexesToRemove)
            .optionalMap("populationTargets", &BankruptcyRequest::_populationTargets);
    return table;
}

// Both collections start empty, not null, through their member initialisers, so the adding methods
// can be used at once.
BankruptcyRequest::BankruptcyRequest() = default;

BankruptcyRequest::~BankruptcyRequest() = default;

void BankruptcyRequest::removeInfluenceFromHexIndex(int32_t hexIndex) {
    RecordSupport::present(_hexIndexesToRemove).add(runtime::Value(hexIndex));
}

void BankruptcyRequest::addPopulationTargetForResourceType(const std::shared_ptr<model::ResourceType>& resourceType) {
    // The map holds counts, not single cubes: from an empty map, three calls with the same
    // resource type leave 3 under it.
    RecordSupport::countOneMore(RecordSupport::present(_populationTargets), resourceType);
}

}  // namespace tavimore::logic::request::upkeep
