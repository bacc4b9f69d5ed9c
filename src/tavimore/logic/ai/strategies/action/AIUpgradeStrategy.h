#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {
class CanUpgradeForAdvanceAICondition;
}

namespace tavimore::logic::ai::strategies::action {

// The Upgrade action's answer after the Upgrade verdict: the part changes
// the upgrade-planning condition already worked out, unchanged and in
// their order (the state applies every removal before any addition).
class AIUpgradeStrategy : public AIStrategy {
    ORVIK_CLASS(AIUpgradeStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using UpgradeInfos = orvik::collection::TypedList<request::action::upgrade::ShipUpgradeInfo>;

    AIUpgradeStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIUpgradeStrategy() override;

    // Without a fulfilled planning condition on the route, an upgrade of
    // nothing. A null route or player is the runtime's null-reference error.
    RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                       const model::player::PlayerModelPtr& playerModel);

    // The request carries copies of the lists (the entries themselves are
    // shared); a null list counts as empty.
    virtual request::action::UpgradeRequestPtr upgradeRequestWithShipPartsToAdd(
        const std::shared_ptr<UpgradeInfos>& shipPartsToAdd, const std::shared_ptr<UpgradeInfos>& shipPartsToRemove,
        const model::player::PlayerModel& playerModel);
    virtual std::shared_ptr<ai::conditions::CanUpgradeForAdvanceAICondition>
    findFulfilledCanUpgradeForAdvanceAIConditionInConditions(const Conditions& conditions);
};

using AIUpgradeStrategyPtr = std::shared_ptr<AIUpgradeStrategy>;

}  // namespace tavimore::logic::ai::strategies::action
