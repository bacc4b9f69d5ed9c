/*
 * Answers a trade decision with exactly one trade request. An unfulfilled condition that names a
 * resource sets the destination and the amount wanted, and the helper then picks a source from the
 * other resources in priority order. When there is no such condition, the request has no resources
 * and a count of 0.
 */
#include "tavimore/logic/ai/strategies/action/AITradeStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"

namespace tavimore::logic::ai::strategies::action {

using ai::conditions::CanDoWithoutTradeAICondition;
using model::ResourceType;
using request::action::TradeRequest;

ORVIK_DEFINE_CLASS(AITradeStrategy, "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AITradeStrategy",
                   AIStrategy)

AITradeStrategy::AITradeStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AITradeStrategy::~AITradeStrategy() = default;

AIStrategy::RequestsPtr AITradeStrategy::requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                                                const model::player::PlayerModelPtr& playerModel) {
    // Checked up front so that a null player fails even on the path that needs no trade.
    RulesSupport::present(playerModel);
    auto result = Requests::create();
    auto shortOf = findCanDoWithoutTradeAIConditionInConditions(RulesSupport::present(conditions));
    if (!shortOf) {
        result->add(tradeRequestWithSourceResource(nullptr, nullptr, 0));
        return result;
    }
    // This reference comes from the condition, which shortOf keeps alive until the request is
    // built.
    const ResourceTypePtr& destination = shortOf->resourceTypeToTrade();
    const auto& helper = RulesSupport::present(aiConfig().aiHelper());
    auto priorities = ai::helper::AIHelperNode::resourcePrioritiesForTradeResourceType(destination);
    auto candidates = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& type : RulesSupport::present(priorities)) {
        // The destination must not be offered as its own source. The comparison is between
        // pointers, so it relies on both sides using the same shared instance of a type; the
        // priority order is kept.
        if (type != destination) candidates->add(type);
    }
    int32_t sourceCount = 0;
    ResourceTypePtr source = helper.sourceResourceForTradeWithDestinationTrade(
        destination, shortOf->resourcesCountToTrade(), *candidates, sourceCount, playerModel, aiConfig());
    // sourceCount is filled in by the helper and used only if a source was found. Otherwise the
    // request carries a null source and a count of 0 but still names the destination, unlike the
    // request made when nothing is short.
    result->add(tradeRequestWithSourceResource(source, destination, source ? sourceCount : 0));
    return result;
}

std::shared_ptr<CanDoWithoutTradeAICondition> AITradeStrategy::findCanDoWithoutTradeAIConditionInConditions(
    const Conditions& conditions) {
    for (const auto& condition : conditions) {
        auto withoutTrade = std::dynamic_pointer_cast<CanDoWithoutTradeAICondition>(condition);
        // Here the unfulfilled condition is the one wanted, since it signals a shortage. One
        // without a resource to trade for is skipped and the search goes on.
        if (withoutTrade && !withoutTrade->isFulfill() && withoutTrade->resourceTypeToTrade()) return withoutTrade;
    }
    return nullptr;
}

request::action::TradeRequestPtr AITradeStrategy::tradeRequestWithSourceResource(const ResourceTypePtr& sourceResource,
                                                                                 const ResourceTypePtr& destResource,
                                                                                 int32_t sourceResourcesCount) {
    auto request = std::make_shared<TradeRequest>();
    request->setSourceResource(sourceResource);
    request->setDestResource(destResource);
    request->setSourceResourcesCount(sourceResourcesCount);
    return request;
}

}  // namespace tavimore::logic::ai::strategies::action
