/*
 * Defines the answer that names a resource for each artifact key packet, carrying the packet count
 * next to the growing list of choices.
 */
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::action::research {

ORVIK_DEFINE_CLASS(ArtifactKeyRequest, "com.veltrane.logic.request.action.research::ArtifactKeyRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<ArtifactKeyRequest>& ArtifactKeyRequest::fields() {
    static const orvik::record::FieldTable<ArtifactKeyRequest> table =
        orvik::record::FieldTable<ArtifactKeyRequest>()
            .intField("packetsCount", &ArtifactKeyRequest::_packetsCount)
            .optionalList("choseResources", &ArtifactKeyRequest::_choseResources);
    return table;
}

// Sets only the count; the list starts out empty through its member initializer.
ArtifactKeyRequest::ArtifactKeyRequest(int32_t packetsCount) : _packetsCount(packetsCount) {}

ArtifactKeyRequest::~ArtifactKeyRequest() = default;

// Adds one choice per call without looking at _packetsCount, so nothing here keeps the list length
// and the count in step.
void ArtifactKeyRequest::addResource(std::shared_ptr<model::ResourceType> resourceType) {
    RecordSupport::present(_choseResources).add(resourceType);
}

}  // namespace tavimore::logic::request::action::research
