#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::ai::conditions {

// Base of the conditions that test a plan without trading first. One that
// fails only for lack of a resource names it, with the most to obtain, and
// the trade strategy serves the first such failed condition of the route.
// Its own evaluation is the base's: fulfilled.
class CanDoWithoutTradeAICondition : public AICondition {
    ORVIK_CLASS(CanDoWithoutTradeAICondition)
public:
    using AICondition::AICondition;
    ~CanDoWithoutTradeAICondition() override;

    // Null until a subclass names one.
    const std::shared_ptr<model::ResourceType>& resourceTypeToTrade() const noexcept { return _resourceTypeToTrade; }
    int32_t resourcesCountToTrade() const noexcept { return _resourcesCountToTrade; }

protected:
    void setResourceTypeToTrade(std::shared_ptr<model::ResourceType> resourceType) noexcept {
        _resourceTypeToTrade = std::move(resourceType);
    }
    void setResourcesCountToTrade(int32_t count) noexcept { _resourcesCountToTrade = count; }
    // The last-round rule of the conqueror's and the upkeep exit: outside
    // the last round fulfilled with nothing named; in it, the type and what
    // trade could bring of it are named and the result is whether that is 0.
    void evaluateLastRoundTradeToward(const std::shared_ptr<model::ResourceType>& resourceType);

private:
    std::shared_ptr<model::ResourceType> _resourceTypeToTrade;
    int32_t _resourcesCountToTrade = 0;
};

using CanDoWithoutTradeAIConditionPtr = std::shared_ptr<CanDoWithoutTradeAICondition>;

}  // namespace tavimore::logic::ai::conditions
