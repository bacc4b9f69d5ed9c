/*
 * Holds one trade as two shared resource types and a paid amount, behind plain setters that check
 * nothing. A new request has both resources null and an amount of 0, so it describes no trade
 * until they are filled in. Only the paid amount is kept; what is received in return has no field
 * here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::model {
// A forward declaration is enough, since a shared_ptr member can be held and moved while its type
// is incomplete.
class ResourceType;
}

namespace tavimore::logic::request::action {

// The Trade action's answer: the resource paid, the resource received
// and the amount paid.
class TradeRequest : public tavimore::logic::request::RequestRecord<TradeRequest> {
    ORVIK_CLASS(TradeRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<TradeRequest>& fields();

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

private:
    std::shared_ptr<model::ResourceType> _sourceResource;
    std::shared_ptr<model::ResourceType> _destResource;
    // Counted in units of the source resource, not of the destination.
    int32_t _sourceResourcesCount = 0;
};

using TradeRequestPtr = std::shared_ptr<TradeRequest>;

}  // namespace tavimore::logic::request::action
