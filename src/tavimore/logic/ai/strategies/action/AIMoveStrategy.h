#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/move/MoveInfo.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIMoveRoute.h"

namespace tavimore::logic::ai::conditions {
class CanMoveFleetToTargetAICondition;
}

namespace tavimore::logic::ai::strategies::action {

// The Move action's answer after the MakeWar verdict: spends this action's
// activations on the route maps the conditions planned, in their order. A
// plan that fits is flown whole, one that the further actions the seat can
// pay for this round could finish is started, and one beyond that is only
// brought closer, always stopping short of the battle place.
//
// A partial move advances a ship one hex per activation spent, whatever its
// speed. A ship whose blueprint cannot move (speed 0) is never sent: its
// route needs unreachable() activations and gets no move.
class AIMoveStrategy : public AIStrategy {
    ORVIK_CLASS(AIMoveStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using Moves = orvik::collection::TypedList<request::action::move::MoveInfo>;
    using AIRouteMap = model::player::aiplayer::aidecision::AIRouteMap;

    AIMoveStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIMoveStrategy() override;

    // One MoveRequest at the move factor the seat is offered; no moves
    // without a fulfilled move-to-target condition. A null route or player,
    // or a seat not offered the Move action, is the null-reference error.
    RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                       const model::player::PlayerModelPtr& playerModel);

    // The moves of one route map with remainingMoves activations left (in
    // and out), reaching on through the further actions of the current
    // call's potential actions at the seat's move factor.
    virtual std::shared_ptr<Moves> movesBasedOnRouteMap(const AIRouteMap& routeMap, int32_t& remainingMoves,
                                                        const model::player::PlayerModelPtr& playerModel,
                                                        const helper::AIConfig& aiConfig);
    virtual request::action::MoveRequestPtr moveRequestWithMoves(const std::shared_ptr<Moves>& moves,
                                                                 const model::player::PlayerModelPtr& playerModel);
    virtual std::shared_ptr<ai::conditions::CanMoveFleetToTargetAICondition>
    findFulfilledCanMoveFleetToTargetAIConditionInConditions(const Conditions& conditions);

    // The actions the seat can still pay for this round, this one included,
    // as the upkeep condition on the last route left them; 0 without one.
    int32_t potentialActions() const noexcept { return _potentialActions; }

private:
    int32_t _potentialActions = 0;
};

using AIMoveStrategyPtr = std::shared_ptr<AIMoveStrategy>;

}  // namespace tavimore::logic::ai::strategies::action
