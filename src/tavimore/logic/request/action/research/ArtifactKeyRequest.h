#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/model/ResourceType.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::logic::request::action::research {

// After the artifact key is researched: one resource type per packet
// the rules grant; each entry gives one packet of that resource.
class ArtifactKeyRequest : public quandrel::arbiter::request::Request {
    ORVIK_CLASS(ArtifactKeyRequest)
public:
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

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

protected:
    static const orvik::record::FieldTable<ArtifactKeyRequest>& fields();

private:
    int32_t _packetsCount = 0;
    orvik::collection::TypedListPtr<model::ResourceType> _choseResources =
        orvik::collection::TypedList<model::ResourceType>::create();
};

using ArtifactKeyRequestPtr = std::shared_ptr<ArtifactKeyRequest>;

}  // namespace tavimore::logic::request::action::research
