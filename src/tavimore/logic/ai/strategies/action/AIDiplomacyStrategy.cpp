/*
 * Builds both sides of an alliance: the seat's own proposal and its reply to another seat's. A
 * proposal takes its partner from the route's alliance condition, a reply takes its consent from
 * the AI helper, and both then draw the ambassador's resource from the same private method. A null
 * partner or resource is passed along rather than treated as an error, and ends as a cancelled
 * request.
 */
#include "tavimore/logic/ai/strategies/action/AIDiplomacyStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/conditions/CanAllianceAICondition.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"

namespace tavimore::logic::ai::strategies::action {

using ai::conditions::CanAllianceAICondition;
using model::ResourceType;
using request::action::DiplomacyReplyRequest;
using request::action::DiplomacyRequest;

ORVIK_DEFINE_CLASS(AIDiplomacyStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIDiplomacyStrategy", AIStrategy)

AIDiplomacyStrategy::AIDiplomacyStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIDiplomacyStrategy::~AIDiplomacyStrategy() = default;

AIStrategy::RequestsPtr AIDiplomacyStrategy::requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                                                    const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    std::shared_ptr<Colors> partners;
    for (const auto& condition : RulesSupport::present(conditions)) {
        if (auto alliance = std::dynamic_pointer_cast<CanAllianceAICondition>(condition)) {
            // The first alliance condition settles the matter: the loop stops even if its list is
            // null or empty, and a later condition is not consulted.
            partners = alliance->playerColorsToAlliance();
            break;
        }
    }
    PlayerColorPtr partner = playerColorToDiplomacyWithCurrentPlayerModel(player, partners);
    // The resource is looked up only when there is a partner. Either value being null makes the
    // request below a cancelled one.
    ResourceTypePtr resourceType = partner ? ambassadorResourceType(player.color()) : nullptr;
    auto result = Requests::create();
    result->add(diplomacyRequestWithPlayerColor(player.color(), resourceType, partner));
    return result;
}

AIStrategy::RequestsPtr AIDiplomacyStrategy::replyRequestsWithFromPlayerColor(
    const PlayerColorPtr& fromPlayerColor, const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    bool isAgree = RulesSupport::present(aiConfig().aiHelper())
                       .isAgreeForAllianceCurrentPlayerColor(player.color(), fromPlayerColor, aiConfig());
    // Consent alone is not enough, since the helper may agree while no cube can be given. Refusal
    // and lack of a cube both leave this null, so the single test on resourceType below covers the
    // two cases.
    ResourceTypePtr resourceType = isAgree ? ambassadorResourceType(player.color()) : nullptr;
    auto result = Requests::create();
    result->add(diplomacyReplyRequestWithPlayerColor(fromPlayerColor, !resourceType, resourceType));
    return result;
}

auto AIDiplomacyStrategy::playerColorToDiplomacyWithCurrentPlayerModel(const model::player::PlayerModel& /*player*/,
                                                                       const std::shared_ptr<Colors>& playerColors)
    -> PlayerColorPtr {
    // Null and empty lists are caught before at(0) is reached, and both mean that there is nobody
    // to propose to.
    if (!playerColors || playerColors->isEmpty()) return nullptr;
    return playerColors->at(0);
}

request::action::DiplomacyRequestPtr AIDiplomacyStrategy::diplomacyRequestWithPlayerColor(
    const PlayerColorPtr& playerColor, const ResourceTypePtr& resourceType, const PlayerColorPtr& toPlayerColor) {
    auto request = std::make_shared<DiplomacyRequest>(playerColor);
    request->setToPlayerColor(toPlayerColor);
    request->setFromResourceType(resourceType);
    // Nobody to propose to, or no cube to send: the action is given up.
    request->setIsCanceled(!toPlayerColor || !resourceType);
    return request;
}

request::action::DiplomacyReplyRequestPtr AIDiplomacyStrategy::diplomacyReplyRequestWithPlayerColor(
    const PlayerColorPtr& fromPlayerColor, bool isCanceled, const ResourceTypePtr& resourceType) {
    auto request = std::make_shared<DiplomacyReplyRequest>(fromPlayerColor);
    request->setIsCanceled(isCanceled);
    // A refusal leaves the request's resource type as its constructor set it, unlike the proposal
    // above, which stores its colour and type even when cancelled.
    if (!isCanceled) request->setToResourceType(resourceType);
    return request;
}

// All resource types are offered, as an ambassador is not tied to a place with accepted resources.
// The helper judges them by the strategy's own config, hence by the current tracks, and callers
// must be ready for null when no cube is left.
auto AIDiplomacyStrategy::ambassadorResourceType(const PlayerColorPtr& playerColor) const -> ResourceTypePtr {
    auto all = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& type : ResourceType::all()) all->add(type);
    return RulesSupport::present(aiConfig().aiHelper())
        .bestResourceTypeToChooseFromAcceptedResourceType(*all, playerColor, aiConfig());
}

}  // namespace tavimore::logic::ai::strategies::action
