/*
 * Turns the part changes held by a planning condition on the route into a list of exactly one
 * UpgradeRequest. requestsWithConditions has the route searched, takes the add and remove lists
 * from the condition found, or two nulls, and passes them to the request builder. The builder
 * decides nothing itself: it only puts a copy of each list into the request.
 */
#include "tavimore/logic/ai/strategies/action/AIUpgradeStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/CanUpgradeForAdvanceAICondition.h"

namespace tavimore::logic::ai::strategies::action {

using ai::conditions::CanUpgradeForAdvanceAICondition;
using request::action::UpgradeRequest;

ORVIK_DEFINE_CLASS(AIUpgradeStrategy, "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIUpgradeStrategy",
                   AIStrategy)

namespace {

// Gives the request a list of its own, so adding or dropping entries there leaves the condition's
// list as it was. Null becomes an empty list, which is how the two nulls passed when nothing was
// found turn into a request without changes.
std::shared_ptr<AIUpgradeStrategy::UpgradeInfos> copyOf(const std::shared_ptr<AIUpgradeStrategy::UpgradeInfos>& list) {
    auto copy = AIUpgradeStrategy::UpgradeInfos::create();
    if (list) {
        for (const auto& info : *list) copy->add(info);
    }
    return copy;
}

}  // namespace

AIUpgradeStrategy::AIUpgradeStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIUpgradeStrategy::~AIUpgradeStrategy() = default;

AIStrategy::RequestsPtr AIUpgradeStrategy::requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                                                  const model::player::PlayerModelPtr& playerModel) {
    // The builder does not read the player, but the check here still makes a null player fail
    // before the route is searched.
    const auto& player = RulesSupport::present(playerModel);
    auto planning = findFulfilledCanUpgradeForAdvanceAIConditionInConditions(RulesSupport::present(conditions));
    auto result = Requests::create();
    if (planning) {
        result->add(upgradeRequestWithShipPartsToAdd(planning->shipPartsToAdd(), planning->shipPartsToRemove(), player));
    } else {
        result->add(upgradeRequestWithShipPartsToAdd(nullptr, nullptr, player));
    }
    return result;
}

request::action::UpgradeRequestPtr AIUpgradeStrategy::upgradeRequestWithShipPartsToAdd(
    const std::shared_ptr<UpgradeInfos>& shipPartsToAdd, const std::shared_ptr<UpgradeInfos>& shipPartsToRemove,
    const model::player::PlayerModel& /*playerModel*/) {
    auto request = std::make_shared<UpgradeRequest>();
    request->setShipPartsToAdd(copyOf(shipPartsToAdd));
    request->setShipPartsToRemove(copyOf(shipPartsToRemove));
    return request;
}

std::shared_ptr<CanUpgradeForAdvanceAICondition>
AIUpgradeStrategy::findFulfilledCanUpgradeForAdvanceAIConditionInConditions(const Conditions& conditions) {
    // An entry of another kind, or a null one, casts to null and is skipped. An unfulfilled
    // planning condition does not end the search, so a fulfilled one later on the route is still
    // found.
    for (const auto& condition : conditions) {
        auto planning = std::dynamic_pointer_cast<CanUpgradeForAdvanceAICondition>(condition);
        if (planning && planning->isFulfill()) return planning;
    }
    return nullptr;
}

}  // namespace tavimore::logic::ai::strategies::action
