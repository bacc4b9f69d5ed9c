/*
 * Replays a fleet's moves in two phases on the UI clone. animate() plans first, turning each
 * requested move into a MoveData with its route and charging its cost against the moves left.
 * next() then carries out one plan at a time: the rules move the ships on the clone, the board
 * flies them, and SHIP_MOVE_FINISHED leads to the following position. After the last plan finish()
 * removes the clone and resumes the game. _moveData is shared by both phases and must keep its
 * order and size while the flights run.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/MoveHandler.h"

#include <algorithm>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/move/MoveInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

namespace events = controllers::event;

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}
}  // namespace

// A next() or finish() that arrives afterwards stops at its null check, so it does not reach the
// emptied _moveData.
void MoveHandler::dispose() {
    _oneShots.clear();
    _moveData.clear();
    _moveData.shrink_to_fit();
    _updater = nullptr;
}

void MoveHandler::animate(const logic::request::action::MoveRequest& moveRequest) {
    if (!_updater) nullReference();
    auto& owner = *_updater;
    auto rules = owner.gameRules();
    if (!owner.arbiter() || !owner.boardController() || !rules) nullReference();
    auto player = owner.beginReplay();
    auto clone = owner.uiGameModel();
    const auto color = player->color();
    _moveData.clear();
    // A reaction's move is no action of the list: then the moves the
    // request offered.
    int32_t movesLeft = moveRequest.availableMovesCount() >= 0 ? moveRequest.availableMovesCount() : 1;
    // The first move ability found overrides the request's count. If there is none and the
    // request's count is negative, one move is left to spend.
    if (const auto& actions = player->availableActions()) {
        for (const auto& action : *actions) {
            if (auto* move = dynamic_cast<const model::speciesability::MoveSpeciesAbility*>(action.get())) {
                movesLeft = move->moveFactor();
                break;
            }
        }
    }
    if (const auto& moves = moveRequest.moves()) {
        for (const auto& move : *moves) {
            if (!move) continue;
            // Limits the route search to hexes reachable with the moves still left, so the order
            // of the requested moves matters: an earlier one can use up what a later one needs.
            auto possible = rules->destinationHexesForMoveShipType(move->shipType(), movesLeft,
                                                                   move->sourceHexIndex(), color, clone);
            auto route = possible ? rules->bestRouteToMoveShipType(move->shipType(), move->sourceHexIndex(),
                                                                   move->destHexIndex(), color, *possible,
                                                                   move->dontBreakAlliance(), clone)
                                  : nullptr;
            // As the move's state does, a move without a route is skipped.
            if (!route || route->isEmpty()) continue;
            // routeIdxes starts empty and is filled by next() when the plan is carried out.
            _moveData.push_back(MoveData{route, {}, move->shipType(), color});
            auto design = clone->shipDesignForTypeAndPlayerColor(*move->shipType(), color);
            // At least 1, because the cost below divides by it. The division rounds up: a route of
            // 5 hexes is 4 hops, which at speed 3 costs (4 + 2) / 3 = 2 moves, while a route of a
            // single hex costs 0.
            const int32_t speed = std::max(1, design ? design->speed() : 1);
            const int32_t hops = std::max(0, route->size() - 1);
            movesLeft -= (hops + speed - 1) / speed;
        }
    }
    owner.showActionBar(MOVING_TEXT, {runtime::Value(owner.getProcessedPlayerName(*player))}, color);
    // If no move had a route, this goes directly to finish() and the game resumes.
    next(0);
}

void MoveHandler::next(std::size_t position) {
    if (!_updater) return;
    if (position >= _moveData.size()) {
        finish();
        return;
    }
    auto& owner = *_updater;
    auto board = owner.boardController();
    auto rules = owner.gameRules();
    auto clone = owner.uiGameModel();
    if (!board || !rules || !clone) nullReference();
    auto& data = _moveData[position];
    // The clone is changed before the flight begins, so the redraws made by the callbacks below
    // find the ships already moved.
    rules->moveShipType(data.shipType, *data.route, data.playerColor, clone);
    data.routeIdxes.clear();
    for (const auto& hex : *data.route) data.routeIdxes.push_back(hex->idx());
    // With no hex to fly through, no flight is started and no notice awaited; the chain moves on
    // by itself.
    if (data.routeIdxes.empty()) {
        next(position + 1);
        return;
    }
    const int32_t first = data.routeIdxes.front();
    const int32_t last = data.routeIdxes.back();
    // The two redraw callbacks hold the board weakly and do not touch this handler, so they may
    // run after either is gone. The source and destination indexes are copied for the same reason.
    std::weak_ptr<controllers::BoardControllerNode> weakBoard = board;
    // Set before moveShip(), so a flight that completes within the call still advances the chain.
    _oneShots.listenOnce(board, events::BoardControllerEvent::SHIP_MOVE_FINISHED,
                         [this, position] { next(position + 1); });
    board->moveShip(
        true, data.playerColor, data.routeIdxes,
        [weakBoard, first] {
            if (auto b = weakBoard.lock(); b && b->isBound()) b->updateHex(first, nullptr, true, false, false, false);
        },
        [weakBoard, last] {
            if (auto b = weakBoard.lock(); b && b->isBound()) b->updateHex(last, nullptr, true, false, false, false);
        });
}

void MoveHandler::finish() {
    if (!_updater) return;
    auto& owner = *_updater;
    // No overlay was put up for moves, so only the clone and the bar are cleared before the
    // arbiter resumes.
    owner.removeClonedGameModel();
    owner.hideActionBar();
    if (auto arbiter = owner.arbiter(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
