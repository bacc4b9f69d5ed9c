#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {
class CanDoWithoutTradeAICondition;
}

namespace tavimore::logic::ai::strategies::action {

// The Trade action after the Trade verdict: buys what the first failed
// without-trade condition of the route was short of, from the first
// resource that can give at least one unit of it (the rest of a shortfall
// is not bought elsewhere).
class AITradeStrategy : public AIStrategy {
    ORVIK_CLASS(AITradeStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using ResourceTypePtr = std::shared_ptr<model::ResourceType>;

    AITradeStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AITradeStrategy() override;

    // One TradeRequest. Without a condition naming a trade it names no
    // resources and a count of 0; when no resource can give a unit, the
    // destination only and a count of 0. A null route or player is the
    // runtime's null-reference error.
    RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                       const model::player::PlayerModelPtr& playerModel);

    // The first condition of the without-trade family, in route order, that
    // is not fulfilled and names a resource; null for none.
    virtual std::shared_ptr<ai::conditions::CanDoWithoutTradeAICondition>
    findCanDoWithoutTradeAIConditionInConditions(const Conditions& conditions);
    virtual request::action::TradeRequestPtr tradeRequestWithSourceResource(const ResourceTypePtr& sourceResource,
                                                                             const ResourceTypePtr& destResource,
                                                                             int32_t sourceResourcesCount);
};

using AITradeStrategyPtr = std::shared_ptr<AITradeStrategy>;

}  // namespace tavimore::logic::ai::strategies::action
