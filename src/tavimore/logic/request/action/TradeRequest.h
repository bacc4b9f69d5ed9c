#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"

namespace orvik::record {
template <class R>
class FieldTable;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::request::action {

// The Trade action's answer: the resource paid, the resource received
// and the amount paid.
class TradeRequest : public quandrel::arbiter::request::Request {
    ORVIK_CLASS(TradeRequest)
public:
    TradeRequest();
    ~TradeRequest() override;

    const std::shared_ptr<model::ResourceType>& sourceResource() const noexcept { return _sourceResource; }
    void setSourceResource(std::shared_ptr<model::ResourceType> sourceResource) noexcept {
        _sourceResource = std::move(sourceResource);
    }
    const std::shared_ptr<model::ResourceType>& destResource() const noexcept { return _destResource; }
    void setDestResource(std::shared_ptr<model::ResourceType> destResource) noexcept {
        _destResource = std::move(destResource);
    }
    int32_t sourceResourcesCount() const noexcept { return _sourceResourcesCount; }
    void setSourceResourcesCount(int32_t sourceResourcesCount) noexcept {
        _sourceResourcesCount = sourceResourcesCount;
    }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

protected:
    static const orvik::record::FieldTable<TradeRequest>& fields();

private:
    std::shared_ptr<model::ResourceType> _sourceResource;
    std::shared_ptr<model::ResourceType> _destResource;
    int32_t _sourceResourcesCount = 0;
};

using TradeRequestPtr = std::shared_ptr<TradeRequest>;

}  // namespace tavimore::logic::request::action
