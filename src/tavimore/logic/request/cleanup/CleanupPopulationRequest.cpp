/*
 * Defines the stored form of the request for returned cubes and the counting of its answer. The
 * two counts and the colours are set on construction, while the targets start as an empty map that
 * grows by one cube per call. The cleanup check later compares the sum of the targets with both
 * counts together.
 */
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::cleanup {

ORVIK_DEFINE_CLASS(CleanupPopulationRequest, "com.veltrane.logic.request.cleanup::CleanupPopulationRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<CleanupPopulationRequest>& CleanupPopulationRequest::fields() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const orvik::record::FieldTable<CleanupPopulationRequest> table =
        orvik::record::FieldTable<CleanupPopulationRequest>()
            .intField("populationCount", &CleanupPopulationRequest::_populationCount)
            .intField("orbitalCount", &CleanupPopulationRequest::_orbitalCount)
            .optionalMap("populationTargets", &CleanupPopulationRequest::_populationTargets)
            .optionalList("ambassadorColors", &CleanupPopulationRequest::_ambassadorColors);
    return table;
}

CleanupPopulationRequest::CleanupPopulationRequest(
    int32_t populationCount, int32_t orbitalCount,
    orvik::collection::TypedListPtr<model::PlayerColor> ambassadorColors)
    : _populationCount(populationCount), _orbitalCount(orbitalCount), _ambassadorColors(std::move(ambassadorColors)) {}

CleanupPopulationRequest::~CleanupPopulationRequest() = default;

void CleanupPopulationRequest::addPopulationTarget(const std::shared_ptr<model::ResourceType>& resourceType) {
    RecordSupport::countOneMore(RecordSupport::present(_populationTargets), resourceType);
}

void CleanupPopulationRequest::addPopulationTargetFromOrbital(
    const std::shared_ptr<model::ResourceType>& resourceType) {
    // Goes into the same map as the other cubes, so the origin is not kept: one call of each kind
    // for a track gives 2.
    RecordSupport::countOneMore(RecordSupport::present(_populationTargets), resourceType);
}

}  // namespace tavimore::logic::request::cleanup
