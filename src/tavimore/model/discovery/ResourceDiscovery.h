#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/discovery/Discovery.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::model::discovery {

// Grants value units of one resource.
//
// Stored form: "victoryPoints", "value", "resourceType".
class ResourceDiscovery : public orvik::record::Record<ResourceDiscovery, Discovery> {
    ORVIK_CLASS(ResourceDiscovery)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ResourceDiscovery>& fields();

    explicit ResourceDiscovery(int32_t victoryPoints = -1, std::shared_ptr<ResourceType> resourceType = nullptr,
                               int32_t value = -1)
        : Record(victoryPoints), _value(value), _resourceType(std::move(resourceType)) {}

    int32_t value() const noexcept { return _value; }
    const std::shared_ptr<ResourceType>& resourceType() const noexcept { return _resourceType; }

private:
    int32_t _value;
    std::shared_ptr<ResourceType> _resourceType;
};

}  // namespace tavimore::model::discovery
