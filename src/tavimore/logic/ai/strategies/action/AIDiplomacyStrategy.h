#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::strategies::action {

// Alliances: after the Alliance verdict, the proposal to the first partner
// the alliance condition found; when another seat proposes, the reply the AI
// helper agrees to. The ambassador cube leaves the most wanted track that
// still has one.
class AIDiplomacyStrategy : public AIStrategy {
    ORVIK_CLASS(AIDiplomacyStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using Colors = orvik::collection::TypedList<model::PlayerColor>;
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    using ResourceTypePtr = std::shared_ptr<model::ResourceType>;

    AIDiplomacyStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIDiplomacyStrategy() override;

    // One DiplomacyRequest from the seat. Without a partner on the route, or
    // without a track that has a cube to give, the proposal is cancelled. A
    // null route or player is the runtime's null-reference error.
    RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                       const model::player::PlayerModelPtr& playerModel);
    // One DiplomacyReplyRequest for the proposer: refused unless the helper
    // agrees and a track has a cube to give.
    RequestsPtr replyRequestsWithFromPlayerColor(const PlayerColorPtr& fromPlayerColor,
                                                 const model::player::PlayerModelPtr& playerModel);

    // The first of the partners; null for none.
    virtual PlayerColorPtr playerColorToDiplomacyWithCurrentPlayerModel(const model::player::PlayerModel& playerModel,
                                                                        const std::shared_ptr<Colors>& playerColors);
    virtual request::action::DiplomacyRequestPtr diplomacyRequestWithPlayerColor(
        const PlayerColorPtr& playerColor, const ResourceTypePtr& resourceType, const PlayerColorPtr& toPlayerColor);
    virtual request::action::DiplomacyReplyRequestPtr diplomacyReplyRequestWithPlayerColor(
        const PlayerColorPtr& fromPlayerColor, bool isCanceled, const ResourceTypePtr& resourceType);

private:
    ResourceTypePtr ambassadorResourceType(const PlayerColorPtr& playerColor) const;
};

using AIDiplomacyStrategyPtr = std::shared_ptr<AIDiplomacyStrategy>;

}  // namespace tavimore::logic::ai::strategies::action
