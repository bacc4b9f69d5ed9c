/*
 * Plays an exploration answer back in steps: animate() leaves only the explored hex bright and
 * sends the camera there, the FOCUSED notice runs onFocused(), and a delayed call ends in
 * finish(). For a kept exploration place() repeats the draw and the placement rules on the UI
 * clone, then has the board redraw from the result. _answer carries the request from the first
 * step to the second, so finish() has to run before it is cleared. A null _updater marks a
 * disposed handler, and the steps started by notices and timers check it before they act.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/ExploreHandler.h"

#include <algorithm>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

namespace events = controllers::event;
using model::board::sector::Sector;

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}
}  // namespace

// One list for every instance, refilled by each kept exploration on the
// main thread.
orvik::collection::TypedListPtr<Sector>& ExploreHandler::scratch() {
    // Created on a thread's first call and the same list from then on. drawnSectors() hands out a
    // reference to it, so whoever needs the sectors beyond the next place() has to copy them.
    thread_local orvik::collection::TypedListPtr<Sector> drawn = orvik::collection::TypedList<Sector>::create();
    return drawn;
}

// With _updater null, an onFocused() or finish() that still arrives returns at once.
void ExploreHandler::dispose() {
    _oneShots.clear();
    _answer.reset();
    _updater = nullptr;
}

void ExploreHandler::animate(const std::shared_ptr<logic::request::action::ExploreRequest>& exploreRequest) {
    if (!_updater) nullReference();
    auto& owner = *_updater;
    auto board = owner.boardController();
    // Checked ahead of beginReplay(), as is the cancelled case below, so that neither leaves a
    // replay begun with no finish() to close it.
    if (!owner.arbiter() || !board || !owner.gameRules() || !exploreRequest) nullReference();
    // Cancelled at the centre: nothing was left to explore, no sector was
    // drawn, so there is nothing to show.
    if (exploreRequest->isCanceled() && exploreRequest->hexIndex() == 0) return;
    auto player = owner.beginReplay();
    _answer = exploreRequest;
    const int32_t hex = exploreRequest->hexIndex();
    board->updateHexOverlay({hex});
    board->showOverlay(true);
    // Registered before focusOnHex() is called, so a notice sent during that call is not missed.
    _oneShots.listenOnce(board, events::BoardControllerEvent::FOCUSED, [this] { onFocused(); });
    owner.showActionBar(EXPLORING_TEXT, {runtime::Value(owner.getProcessedPlayerName(*player))}, player->color());
    board->focusOnHex(hex, true, false, PlayerUpdaterNode::EXPLORE_ANIM_DELAY, PlayerUpdaterNode::EXPLORE_ANIM_DELAY);
}

void ExploreHandler::onFocused() {
    if (!_updater || !_answer) return;
    auto& owner = *_updater;
    // A second owner of the request: place() works on a plain reference, which stays valid even if
    // _answer is reset meanwhile.
    auto answer = _answer;
    if (!answer->isCanceled()) {
        place(*answer);
    } else {
        auto clone = owner.uiGameModel();
        auto player = clone ? clone->playerModelForColor(clone->currentPlayerColor()) : nullptr;
        if (!player) throw runtime::error::Error("no current player");
        owner.showActionBar(CANCELLED_TEXT, {runtime::Value(owner.getProcessedPlayerName(*player))}, player->color());
    }
    // Both outcomes share this wait, which keeps the placed sector or the cancellation line in
    // view before finish() clears the scene.
    owner.delayCall(PlayerUpdaterNode::EXPLORE_ANIM_DELAY, [this] { finish(); });
}

void ExploreHandler::place(const logic::request::action::ExploreRequest& answer) {
    auto& owner = *_updater;
    auto clone = owner.uiGameModel();
    auto rules = owner.gameRules();
    auto board = owner.boardController();
    if (!clone || !rules || !board) nullReference();
    auto player = clone->playerModelForColor(clone->currentPlayerColor());
    if (!player) throw runtime::error::Error("no current player");
    std::shared_ptr<model::speciesability::ExploreSpeciesAbility> ability;
    if (const auto& actions = player->availableActions()) {
        for (const auto& action : *actions) {
            ability = std::dynamic_pointer_cast<model::speciesability::ExploreSpeciesAbility>(action);
            if (ability) break;
        }
    }
    // Once chosen, the action may have left the list for the history.
    const auto& history = player->actionHistory();
    // Only the newest history entry is tried. If it is some other action, ability stays null and a
    // single sector is drawn.
    if (!ability && history && !history->isEmpty()) {
        ability = std::dynamic_pointer_cast<model::speciesability::ExploreSpeciesAbility>(history->at(history->size() - 1));
    }
    const int32_t hex = answer.hexIndex();
    auto& drawn = scratch();
    // The list still holds the previous exploration's sectors; left in, one of them could be taken
    // as the first drawn below.
    drawn->clear();
    // The count is at least one: an ability with sectorsToChoose() of 2 asks for 2 sectors, one
    // with 0 still asks for 1, and no ability asks for 1.
    rules->sectorsToExploreForHexIndex(hex, ability ? std::max(1, ability->sectorsToChoose()) : 1, clone, drawn);
    if (drawn->isEmpty()) throw runtime::error::Error("no sector drawn for hex " + std::to_string(hex));
    // The first drawn sector is the default. With sectors numbered 12 and 15 drawn and 15
    // selected, the loop below switches to 15; a selection that is null or matches nothing leaves
    // 12.
    std::shared_ptr<Sector> sector = drawn->at(0);
    if (const auto* many = dynamic_cast<const logic::request::action::ExploreWithManySectorsRequest*>(&answer)) {
        const auto& numbers = many->selectedSectorNumbers();
        for (const auto& candidate : *drawn) {
            if (numbers && numbers->contains(runtime::Value(candidate->sectorNumber()))) {
                sector = candidate;
                break;
            }
        }
    }
    const auto color = player->color();
    rules->exploreSector(sector, hex, answer.hexDirection(), clone);
    // Influence follows the placement and precedes the redraws, so the board shows the sector
    // together with its new owner.
    if (answer.isTakeControl()) rules->influenceSector(hex, color, clone);
    board->updateHex(hex, color);
    board->updateGridAt(hex, color);
    auto placed = clone->boardModel() ? clone->boardModel()->hexModelForIndex(hex) : nullptr;
    if (!placed) return;
    // The hexes around the placed one are redrawn too. From row 2, column 3, a direction of row
    // -1, column 0 looks up row 1, column 3; where the lookup gives no hex, the direction is
    // skipped.
    for (const auto& direction : model::board::HexDirection::all()) {
        auto neighbour =
            clone->boardModel()->hexModelForRowAndColumn(placed->row() + direction->row, placed->column() + direction->col);
        if (neighbour) board->updateHex(neighbour->idx(), color, false, false, true, false);
    }
}

void ExploreHandler::finish() {
    if (!_updater) return;
    auto& owner = *_updater;
    _answer.reset();
    owner.removeClonedGameModel();
    if (auto board = owner.boardController()) board->hideOverlay(true);
    owner.hideActionBar();
    // Resuming comes last, after the clone is removed and the overlay and bar are told to hide. An
    // arbiter that is not paused is left as it is.
    if (auto arbiter = owner.arbiter(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
