/*
 * Reduces three kinds of answer to one queue of hex indexes, _influenceData, and plays it back on
 * the UI clone. replay() first frames all the queued hexes together, and the FOCUSED notice then
 * starts next(0). Each next() flips one hex's owner, waits for the camera, redraws the hex, waits
 * again and goes on to the following position; past the end, finish() removes the clone and
 * resumes the game. Positions index straight into the queue, so it must not change while the chain
 * is running.
 */
#include "tavimore/display/navigation/screens/game/updaters/handlers/InfluenceHandler.h"

#include <algorithm>

#include "orvik/collection/ArrayList.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::display::navigation::screens::game::updaters::handlers {

namespace events = controllers::event;

namespace {
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}
}  // namespace

// Throws once the handler is disposed. next() tests _updater itself instead, since a late timer
// should end quietly there.
PlayerUpdaterNode& InfluenceHandler::updater() const {
    if (!_updater) nullReference();
    return *_updater;
}

void InfluenceHandler::dispose() {
    _oneShots.clear();
    _influenceData.clear();
    _influenceData.shrink_to_fit();
    _playerColor.reset();
    _updater = nullptr;
}

void InfluenceHandler::append(const std::shared_ptr<orvik::collection::ArrayList>& hexIndexes) {
    // A null list counts as empty. Indexes are added behind those already queued, so the callers
    // clear the queue first.
    if (!hexIndexes) return;
    for (int32_t i = 0; i < hexIndexes->size(); ++i) {
        _influenceData.push_back(static_cast<int32_t>(hexIndexes->get(i).number()));
    }
}

void InfluenceHandler::animateInfluence(const logic::request::action::InfluenceRequest& influenceRequest) {
    _influenceData.clear();
    // Additions are visited before removals: adding 4 and 7 and removing 9 queues 4, 7, 9. The
    // queue does not record which is which, as next() decides from the hex's current owner.
    append(influenceRequest.hexIndexesToAdd());
    append(influenceRequest.hexIndexesToRemove());
    replay();
}

void InfluenceHandler::animateTakeControl(const logic::request::combat::TakeControlRequest& takeControl) {
    _influenceData.clear();
    append(takeControl.hexIndexesToAdd());
    replay();
}

// Relies on the given-up hexes belonging to the acting player on the clone: next() clears that
// owner, but would put the player on a hex held by nobody or by someone else.
void InfluenceHandler::animateBankruptcy(const logic::request::upkeep::BankruptcyRequest& bankruptcyRequest) {
    _influenceData.clear();
    append(bankruptcyRequest.hexIndexesToRemove());
    replay();
}

void InfluenceHandler::replay() {
    auto& owner = updater();
    auto board = owner.boardController();
    if (!owner.arbiter() || !board) nullReference();
    auto player = owner.beginReplay();
    _playerColor = player->color();
    owner.showActionBar(INFLUENCING_TEXT, {runtime::Value(owner.getProcessedPlayerName(*player))}, _playerColor);
    // Only the queued hexes stay bright; a hex queued twice (put on and
    // taken off again) is cut out once.
    std::vector<int32_t> hexes;
    // A queue of 5, 8, 5 gives the frames and overlay 5, 8, while next() still makes all three
    // visits.
    for (int32_t idx : _influenceData) {
        if (std::find(hexes.begin(), hexes.end(), idx) == hexes.end()) hexes.push_back(idx);
    }
    board->updateHexInfluenceChangeFrames(hexes);
    board->updateHexOverlay(hexes);
    board->showOverlay(true);
    // An empty queue passes through here as well: next(0) then finds nothing to visit and goes
    // directly to finish().
    _oneShots.listenOnce(board, events::BoardControllerEvent::FOCUSED, [this] { next(0); });
    board->focusOnHexes(hexes, true, false);
}

void InfluenceHandler::next(std::size_t position) {
    if (!_updater) return;
    if (position >= _influenceData.size()) {
        finish();
        return;
    }
    auto board = _updater->boardController();
    auto clone = _updater->uiGameModel();
    if (!board || !clone) nullReference();
    const int32_t idx = _influenceData[position];
    auto hex = clone->boardModel() ? clone->boardModel()->hexModelForIndex(idx) : nullptr;
    if (!hex || !hex->sector()) throw runtime::error::Error("no sector at hex " + std::to_string(idx));
    // The toggle is the whole change: the answer's state applies the real one.
    const auto& sector = hex->sector();
    // With hex 5 unowned and queued twice, the first visit sets the player's colour and the second
    // clears it again. Another player's colour is replaced, not cleared.
    if (sector->ownerColor() && sector->ownerColor()->equals(runtime::Value(_playerColor))) {
        sector->setOwnerColor(nullptr);
    } else {
        sector->setOwnerColor(_playerColor);
    }
    // The clone has already changed, but the hex is redrawn only when the camera has arrived, so
    // the flip happens in view. The listener is in place before focusOnHex() is called.
    _oneShots.listenOnce(board, events::BoardControllerEvent::FOCUSED, [this, idx, position] {
        if (!_updater) return;
        if (auto b = _updater->boardController()) b->updateHex(idx, _playerColor, false, false, true, true);
        _updater->delayCall(PlayerUpdaterNode::INFLUENCE_ANIM_DELAY, [this, position] { next(position + 1); });
    });
    board->focusOnHex(idx, true, false, PlayerUpdaterNode::INFLUENCE_ANIM_DELAY);
}

void InfluenceHandler::finish() {
    auto& owner = updater();
    owner.removeClonedGameModel();
    if (auto board = owner.boardController()) {
        // An empty list takes away the frames that replay() set.
        board->updateHexInfluenceChangeFrames({});
        board->hideOverlay(true);
    }
    owner.hideActionBar();
    if (auto arbiter = owner.arbiter(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

}  // namespace tavimore::display::navigation::screens::game::updaters::handlers
