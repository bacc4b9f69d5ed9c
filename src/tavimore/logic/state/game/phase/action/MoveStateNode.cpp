/*
 * Asks the mover for its moves on the first run of execute and applies the answer in
 * executeWithResponse, which takes a route for each ship from the game rules and then has the
 * rules move it. Colours met on the routes gather in a set shared by all moves, and that set alone
 * decides whether the state leaves at once or pushes a child state first. A flag raised in execute
 * makes the run after the child leave instead of asking again.
 */
#include "tavimore/logic/state/game/phase/action/MoveStateNode.h"

#include <string>
#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/move/MoveInfo.h"
#include "tavimore/logic/state/game/phase/action/diplomacy/BreakAllianceStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace tavimore::logic::state::game::phase::action {

using logic::request::action::MoveRequest;
using runtime::Value;

ORVIK_DEFINE_CLASS(MoveStateNode, "com.veltrane.logic.state.game.phase.action::MoveStateNode", AbstractStateNode)

MoveStateNode::MoveStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor,
                             std::shared_ptr<model::speciesability::MoveSpeciesAbility> newMoveSpeciesAbility,
                             std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(newPlayerColor)),
      _moveSpeciesAbility(std::move(newMoveSpeciesAbility)) {}

MoveStateNode::~MoveStateNode() = default;

int32_t MoveStateNode::moveFactor() const { return _moveSpeciesAbility ? _moveSpeciesAbility->moveFactor() : 1; }

runtime::Value MoveStateNode::execute() {
    // Run again after the alliance-breaking state, or after the answer: the action is over.
    if (_isMoveProcessed) return previousStateResult();
    // Raised before the request goes out, so one node asks at most once, whatever brings execute
    // back.
    _isMoveProcessed = true;
    return sendRequestToPlayerColor(std::make_shared<MoveRequest>(moveFactor()), _playerColor);
}

runtime::Value MoveStateNode::executeWithResponse() {
    // The cast yields null when the request is of another type, so the result goes through
    // RulesSupport::present before any field is read.
    auto answered = std::dynamic_pointer_cast<MoveRequest>(request());
    const MoveRequest& answer = RulesSupport::present(answered);
    auto gameModel = requireGameModel();
    auto gameRules = requireGameRules();
    // The set is a member that outlives this call, so it is emptied to hold the colours of this
    // answer alone.
    _enemyAmbassadorColors->clear();
    // A list the seat set to none moves nothing.
    if (const auto& moves = answer.moves()) {
        for (const auto& move : *moves) {
            const auto& info = RulesSupport::present(move);
            // Asked again inside the loop because moveShipType below changes the model:
            // destinations gathered once up front would be stale from the second move on.
            auto destinations = gameRules->destinationHexesForMoveShipType(
                info.shipType(), moveFactor(), info.sourceHexIndex(), _playerColor, gameModel);
            auto route = gameRules->bestRouteToMoveShipType(info.shipType(), info.sourceHexIndex(),
                                                            info.destHexIndex(), _playerColor, *destinations,
                                                            info.dontBreakAlliance(), gameModel);
            if (!route) {
                runtime::Trace::line("no route for the move " + info.toString() + ", move skipped");
                // Skips this move alone and collects no colours for it: of three moves with no
                // route for the second, the first and third are still carried out.
                continue;
            }
            gameRules->moveShipType(info.shipType(), *route, _playerColor, gameModel);
            _scratchPlayerColors->clear();
            // Runs after the ship has moved, so the rule sees the model as this move left it. The
            // list holds one route's colours, and the set merges the routes.
            gameRules->playersWithBreakAlliancesDuringMove(*route, _playerColor, gameModel, _scratchPlayerColors);
            for (const auto& color : *_scratchPlayerColors) _enemyAmbassadorColors->add(Value(color));
        }
    }
    _scratchPlayerColors->clear();
    // The set is also empty when the answer had no list or no move found a route, and the action
    // then ends without a child state.
    if (_enemyAmbassadorColors->isEmpty()) return previousStateResult();
    return pushStateResult(
        quandrel::core::Node::create<diplomacy::BreakAllianceStateNode>(_playerColor, *_enemyAmbassadorColors));
}

}  // namespace tavimore::logic::state::game::phase::action
