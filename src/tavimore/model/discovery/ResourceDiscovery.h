#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/discovery/Discovery.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::model::discovery {

// Grants value units of one resource.
//
// Stored form: "victoryPoints", "value", "resourceType".
class ResourceDiscovery : public Discovery {
    ORVIK_CLASS(ResourceDiscovery)
public:
    explicit ResourceDiscovery(int32_t victoryPoints = -1, std::shared_ptr<ResourceType> resourceType = nullptr,
                               int32_t value = -1)
        : Discovery(victoryPoints), _value(value), _resourceType(std::move(resourceType)) {}

    int32_t value() const noexcept { return _value; }
    const std::shared_ptr<ResourceType>& resourceType() const noexcept { return _resourceType; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ResourceDiscovery>& fields();

private:
    int32_t _value;
    std::shared_ptr<ResourceType> _resourceType;
};

}  // namespace tavimore::model::discovery
