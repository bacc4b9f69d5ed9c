#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::action::research {

// After the artifact key is researched: one resource type per packet
// the rules grant; each entry gives one packet of that resource.
class ArtifactKeyRequest : public tavimore::logic::request::RequestRecord<ArtifactKeyRequest> {
    ORVIK_CLASS(ArtifactKeyRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ArtifactKeyRequest>& fields();

    explicit ArtifactKeyRequest(int32_t packetsCount = -1);
    ~ArtifactKeyRequest() override;

    int32_t packetsCount() const noexcept { return _packetsCount; }
    const orvik::collection::TypedListPtr<model::ResourceType>& choseResources() const noexcept {
        return _choseResources;
    }
    void setChoseResources(orvik::collection::TypedListPtr<model::ResourceType> choseResources) noexcept {
        _choseResources = std::move(choseResources);
    }

    void addResource(std::shared_ptr<model::ResourceType> resourceType);

private:
    int32_t _packetsCount = 0;
    orvik::collection::TypedListPtr<model::ResourceType> _choseResources =
        orvik::collection::TypedList<model::ResourceType>::create();
};

using ArtifactKeyRequestPtr = std::shared_ptr<ArtifactKeyRequest>;

}  // namespace tavimore::logic::request::action::research
