#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {
class NotFullyColonizedSystemAICondition;
}

namespace tavimore::logic::ai::strategies::action {

// The Colonize action after the Manage verdict: the free places the route's
// colonisation condition found, ranked by ColonizationInfoByPriorityComparator
// and planned one after the other on a partial copy of the model (each place
// takes the most wanted of its resources whose track still has a cube, and
// a place with no such track is dropped), as many as there are colony ships
// to use: all of them, or after an Influence action only those beyond the
// seat's maximum.
class AIColonizeStrategy : public AIStrategy {
    ORVIK_CLASS(AIColonizeStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using ColonizationInfos = orvik::collection::TypedList<request::action::colonize::ColonizationInfo>;
    using ResourceTypes = orvik::collection::TypedList<model::ResourceType>;

    AIColonizeStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIColonizeStrategy() override;

    // One ColonizeRequest, cancelled (no colonisations) when the seat has no
    // colony ship, no place is kept, or the route holds no fulfilled
    // colonisation condition. A null route or player is the runtime's
    // null-reference error.
    RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                       const model::player::PlayerModelPtr& playerModel);

    // The kept places in rank order, each a new record with its resource
    // type; the condition's records are left as they are.
    virtual std::shared_ptr<ColonizationInfos> sortPotentialColonizationsByPriority(
        const std::shared_ptr<ColonizationInfos>& potentialColonizations,
        const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);
    // Whether one of the accepted resources still has a cube on the track of
    // that player (of the planning copy).
    virtual bool isSufficientIncomeWithAcceptedResources(const ResourceTypes& acceptedResources,
                                                         const model::player::PlayerModel& playerModel);
    // The request as the colonize state sends it (with the seat's colony
    // ship count, which the answer must keep) with the first places of the
    // list, as many as shipsToUse allows (none when cancelled).
    virtual request::action::ColonizeRequestPtr colonizeRequestWithIsCanceled(
        bool isCanceled, const std::shared_ptr<ColonizationInfos>& colonizations, int32_t colonyShipsCount,
        int32_t shipsToUse);
    // The same, every ship used.
    request::action::ColonizeRequestPtr colonizeRequestWithIsCanceled(
        bool isCanceled, const std::shared_ptr<ColonizationInfos>& colonizations, int32_t colonyShipsCount) {
        return colonizeRequestWithIsCanceled(isCanceled, colonizations, colonyShipsCount, colonyShipsCount);
    }
    // The first fulfilled colonisation condition of the route (the
    // after-influence one included); null for none.
    virtual std::shared_ptr<ai::conditions::NotFullyColonizedSystemAICondition>
    findFulfilledNotFullyColonizedSystemAIConditionInConditions(const Conditions& conditions);
};

using AIColonizeStrategyPtr = std::shared_ptr<AIColonizeStrategy>;

}  // namespace tavimore::logic::ai::strategies::action
