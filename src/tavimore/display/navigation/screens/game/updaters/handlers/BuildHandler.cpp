/*
 * Replays a build request one entry at a time, applying each to the UI clone through the game
 * rules and animating it on the board. animate flattens the request into one list, starts the
 * replay and enters next, which changes the clone, starts the board animation and returns; the
 * board's BUILD_FINISHED event then calls next with the following position. Past the last entry,
 * finish drops the clone, hides the action bar and lets the arbiter run on. After dispose, next
 * and finish return at once because the updater pointer is null.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/BuildHandler.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

namespace events = controllers::event;
namespace build = logic::request::action::build;

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}
}  // namespace

// The pending listeners hold a raw pointer to this handler, so they are cleared along with the
// list and the updater they would use.
void BuildHandler::dispose() {
    _oneShots.clear();
    _buildData.clear();
    _buildData.shrink_to_fit();
    _updater = nullptr;
}

void BuildHandler::animate(const logic::request::action::BuildRequest& buildRequest) {
    if (!_updater) nullReference();
    auto& owner = *_updater;
    // Checked before beginReplay, so a missing service throws while no replay has been started.
    if (!owner.arbiter() || !owner.boardController() || !owner.gameRules()) nullReference();
    _buildData.clear();
    // Either list may be null and then adds nothing. Two ship entries and one structure entry take
    // positions 0, 1 and 2, and next(3) ends the replay.
    if (const auto& ships = buildRequest.ships()) {
        for (const auto& ship : *ships) _buildData.push_back(ship);
    }
    if (const auto& structures = buildRequest.spaceStructures()) {
        for (const auto& structure : *structures) _buildData.push_back(structure);
    }
    auto player = owner.beginReplay();
    owner.showActionBar(BUILDING_TEXT, {runtime::Value(owner.getProcessedPlayerName(*player))}, player->color());
    // With no entries this call goes straight to finish, which takes down the action bar just
    // shown.
    next(0);
}

void BuildHandler::next(std::size_t position) {
    if (!_updater) return;
    if (position >= _buildData.size()) {
        finish();
        return;
    }
    auto& owner = *_updater;
    auto board = owner.boardController();
    auto rules = owner.gameRules();
    auto clone = owner.uiGameModel();
    if (!board || !rules || !clone) nullReference();
    const auto color = clone->currentPlayerColor();
    const auto& entry = _buildData[position];
    // Leaving the game screen ends a running build at once, on a board that
    // is unbound by then: nothing is left to draw on.
    std::weak_ptr<controllers::BoardControllerNode> weakBoard = board;
    if (auto* ship = dynamic_cast<const build::BuildingShipInfo*>(entry.get())) {
        const int32_t hex = ship->destHexIndex();
        // The count repeats the rule, not the animation: an entry of 3 ships makes three calls on
        // the rules but one on the board, so one BUILD_FINISHED moves the replay on.
        for (int32_t i = 0; i < ship->count(); ++i) rules->buildShip(ship->shipType(), hex, color, clone);
        // Registered before the build is started, so that an event raised during the board call
        // itself would still be caught.
        _oneShots.listenOnce(board, events::BoardControllerEvent::BUILD_FINISHED, [this, position] { next(position + 1); });
        board->buildShip(true, color, hex, [weakBoard, hex] {
            if (auto b = weakBoard.lock(); b && b->isBound()) b->updateHex(hex, nullptr, true, false, false, false);
        });
        return;
    }
    if (auto* structure = dynamic_cast<const build::BuildingSpaceStructureInfo*>(entry.get())) {
        const int32_t hex = structure->destHexIndex();
        const auto& type = structure->spaceStructureType();
        const bool orbital = type && type->equals(runtime::Value(model::structure::SpaceStructureType::Orbital()));
        const bool monolith = type && type->equals(runtime::Value(model::structure::SpaceStructureType::Monolith()));
        // Other types, and a null one, are refused here, before the clone is changed or a listener
        // is waiting.
        if (!orbital && !monolith) {
            throw runtime::error::Error("unhandled structure type: " + (type ? type->toString() : std::string("null")));
        }
        for (int32_t i = 0; i < structure->count(); ++i) rules->buildSpaceStructure(type, hex, color, clone);
        _oneShots.listenOnce(board, events::BoardControllerEvent::BUILD_FINISHED, [this, position] { next(position + 1); });
        if (orbital) {
            board->buildOrbital(true, hex, [weakBoard, hex] {
                if (auto b = weakBoard.lock(); b && b->isBound()) b->updateHex(hex, nullptr, false, true, false, false);
            });
        } else {
            board->buildMonolith(true, hex, [weakBoard, hex] {
                if (auto b = weakBoard.lock(); b && b->isBound()) b->updateHex(hex, nullptr, false, false, false, true);
            });
        }
        return;
    }
    // A null entry also ends up here, since both casts give null for it.
    throw runtime::error::Error("unhandled build type: " + (entry ? entry->toString() : std::string("null")));
}

void BuildHandler::finish() {
    if (!_updater) return;
    auto& owner = *_updater;
    owner.removeClonedGameModel();
    owner.hideActionBar();
    // The arbiter is looked up again because the replay has spanned several events, and it is
    // resumed only if it is still paused.
    if (auto arbiter = owner.arbiter(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
