#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AICondition.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// The base of the conditions that test a plan without trading first. One
// that fails only for lack of a resource names it, with the units short,
// and the trade strategy buys them. Its own evaluation is the base's, so it
// is fulfilled; the subclasses set their own results and findings.
class CanDoWithoutTradeAICondition : public AICondition {
    ORVIK_CLASS(CanDoWithoutTradeAICondition)
public:
    CanDoWithoutTradeAICondition(const std::shared_ptr<model::player::PlayerColor>& playerColor,
                                 const AIConfig& aiConfig);
    ~CanDoWithoutTradeAICondition() override;

    // Null until a subclass names a resource.
    const std::shared_ptr<model::ResourceType>& resourceTypeToTrade() const noexcept { return _resourceTypeToTrade; }
    // At most this many units of it; 0 until set.
    int32_t resourcesCountToTrade() const noexcept { return _resourcesCountToTrade; }

protected:
    void setResourceTypeToTrade(std::shared_ptr<model::ResourceType> resourceType) noexcept {
        _resourceTypeToTrade = std::move(resourceType);
    }
    void setResourcesCountToTrade(int32_t count) noexcept { _resourcesCountToTrade = count; }

private:
    std::shared_ptr<model::ResourceType> _resourceTypeToTrade;
    int32_t _resourcesCountToTrade = 0;
};

using CanDoWithoutTradeAIConditionPtr = std::shared_ptr<CanDoWithoutTradeAICondition>;

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
