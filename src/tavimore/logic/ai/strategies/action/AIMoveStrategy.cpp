/*
 * Turns a route's conditions into a single move request. The upkeep condition is read first,
 * because the action count it leaves in _potentialActions decides how far movesBasedOnRouteMap may
 * plan beyond this action. The route maps of the fulfilled target condition then draw in turn on
 * one activation budget, passed by reference, so an earlier map can leave less for a later one.
 * The collected moves, possibly none, go into the request.
 */
#include "tavimore/logic/ai/strategies/action/AIMoveStrategy.h"

#include <algorithm>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/graph/FlowData.h"
#include "tavimore/logic/ai/conditions/CanMoveFleetToTargetAICondition.h"
#include "tavimore/logic/ai/conditions/IsUpkeepToAcceptAICondition.h"
#include "tavimore/logic/ai/conditions/OfferedAction.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace tavimore::logic::ai::strategies::action {

using model::player::aiplayer::aidecision::AIMoveRoute;
using request::action::MoveRequest;
using request::action::move::MoveInfo;

ORVIK_DEFINE_CLASS(AIMoveStrategy, "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIMoveStrategy",
                   AIStrategy)

namespace {

// The same factor is the starting budget, the size of each further action in the reach, and the
// value handed to the request.
int32_t moveFactorOf(const model::player::PlayerModel& player) {
    return RulesSupport::present(ai::conditions::OfferedAction::of<model::speciesability::MoveSpeciesAbility>(player))
        .moveFactor();
}

// The position indexes hexesInRoute directly. A whole flight passes length(), so the list must
// hold at least length() + 1 hexes.
std::shared_ptr<MoveInfo> moveOf(const AIMoveRoute& route, int32_t position) {
    return std::make_shared<MoveInfo>(route.shipType(), route.sourceHexIndex(),
                                      RulesSupport::present(route.hexesInRoute()).at(position)->idx(), false);
}

// Toward the battle place, k hexes at most and one per activation; nothing
// for k below 1 or a ship that cannot move.
void addPartialMove(const AIMoveRoute& route, int32_t k, int32_t& remainingMoves, const model::GameModelNode& model,
                    const std::shared_ptr<model::PlayerColor>& color, AIMoveStrategy::Moves& moves) {
    if (k < 1) return;
    auto design = model.shipDesignForTypeAndPlayerColor(RulesSupport::present(route.shipType()), color);
    int32_t speed = RulesSupport::present(design).speed();
    // Returning before the division avoids dividing by zero, and leaves the budget untouched for
    // the other ships of the map.
    if (speed <= 0) return;
    // Rounds k / speed up to get the activations wanted: with k 5, speed 2 and 2 left, min(3, 2)
    // gives 2, so the ship goes to position 2 and the budget drops to 0. As speed is at least 1
    // here, steps cannot exceed k, which keeps the position within the route. Callers make sure
    // some budget is left, otherwise steps would be 0.
    int32_t steps = std::min((k + speed - 1) / speed, remainingMoves);
    moves.add(moveOf(route, steps));
    remainingMoves -= steps;
}

}  // namespace

AIMoveStrategy::AIMoveStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIMoveStrategy::~AIMoveStrategy() = default;

AIStrategy::RequestsPtr AIMoveStrategy::requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                                               const model::player::PlayerModelPtr& playerModel) {
    const auto& route = RulesSupport::present(conditions);
    const auto& player = RulesSupport::present(playerModel);
    // The field outlives the call, so it is cleared first; a route without the upkeep value must
    // not inherit the count of the previous one.
    _potentialActions = 0;
    for (const auto& condition : route) {
        auto upkeep = std::dynamic_pointer_cast<ai::conditions::IsUpkeepToAcceptAICondition>(condition);
        if (!upkeep) continue;
        if (upkeep->flowData() && upkeep->flowData()->contains("potentialInfluencesToUse")) {
            _potentialActions = upkeep->flowData()->potentialInfluencesToUse();
        }
        // The first upkeep condition settles the matter even when it carries no value, in which
        // case the count stays 0.
        break;
    }
    auto moves = Moves::create();
    auto target = findFulfilledCanMoveFleetToTargetAIConditionInConditions(route);
    if (target) {
        int32_t remainingMoves = moveFactorOf(player);
        const auto& routeMaps = RulesSupport::present(target->flowData()).allRouteMaps();
        if (routeMaps) {
            for (const auto& routeMap : *routeMaps) {
                // Reduces remainingMoves in place, so the order of the maps is their priority.
                auto mapMoves = movesBasedOnRouteMap(RulesSupport::present(routeMap), remainingMoves, playerModel,
                                                     aiConfig());
                for (const auto& move : *mapMoves) moves->add(move);
            }
        }
    }
    auto request = moveRequestWithMoves(moves, playerModel);
    auto result = Requests::create();
    result->add(request);
    return result;
}

auto AIMoveStrategy::movesBasedOnRouteMap(const AIRouteMap& routeMap, int32_t& remainingMoves,
                                          const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig)
    -> std::shared_ptr<Moves> {
    const auto& player = RulesSupport::present(playerModel);
    const auto& model = RulesSupport::present(aiConfig.gameModel());
    const auto& color = player.color();
    auto moves = Moves::create();
    int64_t need = RulesSupport::present(aiConfig.aiHelper()).movesCountOfRoadMap(routeMap, aiConfig);
    int64_t reach = remainingMoves;
    // This action is already covered by remainingMoves, hence the minus one. With factor 3, 3
    // activations left and 3 potential actions, reach is 3 + 3 * 2 = 9. The product is formed in
    // 64 bits so that it cannot overflow.
    if (_potentialActions > 0) reach += int64_t{moveFactorOf(player)} * (_potentialActions - 1);

    if (need <= remainingMoves) {
        for (const auto& route : routeMap) {
            moves->add(moveOf(*route, route->length()));
            remainingMoves -= route->movesCount(model);
        }
    } else if (need < ai::helper::AIHelperNode::unreachable() && need <= reach) {
        // The plan is started now for later actions to finish. Routes that fit the rest of the
        // budget are flown whole, and one that does not takes what it can: with 3 left and routes
        // costing 2 and 5, the first arrives and the second gets the last activation.
        for (const auto& route : routeMap) {
            int32_t count = route->movesCount(model);
            if (count <= remainingMoves) {
                moves->add(moveOf(*route, route->length()));
                remainingMoves -= count;
            } else if (remainingMoves > 0) {
                addPartialMove(*route, route->length(), remainingMoves, model, color, *moves);
            }
            if (remainingMoves == 0) break;
        }
    } else {
        for (const auto& route : routeMap) {
            // Passing length() - 1 keeps the ship at least one hex short of the route's end. For
            // length 4, speed 2 and 3 left, k is 3, two activations are spent and the ship stops
            // at position 2.
            if (remainingMoves > 0) addPartialMove(*route, route->length() - 1, remainingMoves, model, color, *moves);
            if (remainingMoves == 0) break;
        }
    }
    return moves;
}

request::action::MoveRequestPtr AIMoveStrategy::moveRequestWithMoves(const std::shared_ptr<Moves>& moves,
                                                                     const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    RulesSupport::present(moves);
    auto request = std::make_shared<MoveRequest>(moveFactorOf(player));
    request->setMoves(moves);
    return request;
}

std::shared_ptr<ai::conditions::CanMoveFleetToTargetAICondition>
AIMoveStrategy::findFulfilledCanMoveFleetToTargetAIConditionInConditions(const Conditions& conditions) {
    for (const auto& condition : conditions) {
        auto target = std::dynamic_pointer_cast<ai::conditions::CanMoveFleetToTargetAICondition>(condition);
        if (target && target->isFulfill()) return target;
    }
    return nullptr;
}

}  // namespace tavimore::logic::ai::strategies::action
