/*
 * Redraws the board when the engine's progress changes it, listening to the arbiter for executed
 * states, coming state switches and requests about to be processed. The handlers choose between
 * single hexes, the whole board through updateBoard, and updateBeforeActionPhase, which also holds
 * the engine and may move the camera to the current player's hexes. They do nothing until the node
 * is enabled, but the two update methods do not check that themselves. Both use _idxes as a shared
 * scratch list, so its content is valid only within the call that filled it.
 */
#include "tavimore/display/navigation/screens/game/updaters/BoardUpdaterNode.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/state/game/InitialSetupStateNode.h"
#include "tavimore/logic/state/game/phase/ActionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/CleanupPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/MainActionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/MainCleanupPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/ReactionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/UpkeepPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/action/ColonizeStateNode.h"
#include "tavimore/logic/state/game/phase/combat/BattleStateNode.h"
#include "tavimore/logic/state/game/phase/combat/CombatPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/combat/TakeControlStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"

namespace tavimore::display::navigation::screens::game::updaters {

using quandrel::arbiter::ArbiterPlayerEvent;
using quandrel::arbiter::ArbiterStateEvent;
using quandrel::event::Listener;
namespace phase = logic::state::game::phase;

ORVIK_DEFINE_CLASS(
    BoardUpdaterNode, "com.veltrane.display.navigation.screens.game.updaters::BoardUpdaterNode", quandrel::core::Node,
    .creator([] { return runtime::ObjectPtr(Node::create<BoardUpdaterNode>()); })
        .field("gameModel", "GlobalReference", "GameRoot://GameModel", &BoardUpdaterNode::_gameModel)
        .field("arbiter", "GlobalReference", "GameRoot://Arbiter", &BoardUpdaterNode::_arbiter)
        .field("boardController", "GlobalReference", "GameRoot://Controllers/BoardController",
               &BoardUpdaterNode::_boardController)
        .method("onNodePropertiesChanged", "OnReferenceChanged", "gameModel, arbiter, boardController",
                &BoardUpdaterNode::onNodePropertiesChanged))

namespace {

// An empty pointer counts as no match, so the handlers can test states without a null check.
template <class T>
bool is(const std::shared_ptr<quandrel::arbiter::state::StateNode>& state) {
    return dynamic_cast<const T*>(state.get()) != nullptr;
}

}  // namespace

BoardUpdaterNode::BoardUpdaterNode() : Node(NAME) {}

BoardUpdaterNode::~BoardUpdaterNode() { stopListening(); }

// Drops the earlier registrations before adding new ones, so a repeated call does not make a
// handler run twice for one event.
void BoardUpdaterNode::onNodePropertiesChanged(bool allSet) {
    stopListening();
    if (!allSet) return;
    auto model = _gameModel.lock();
    _boardModel = model->boardModel();
    auto arbiter = _arbiter.lock();
    arbiter->addEventListener(ArbiterStateEvent::DID_EXECUTE_STATE,
                              Listener::of(this, &BoardUpdaterNode::onDidExecuteState));
    arbiter->addEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                              Listener::of(this, &BoardUpdaterNode::onWillSwitchState));
    arbiter->addEventListener(ArbiterPlayerEvent::WILL_PROCESS_REQUEST,
                              Listener::of(this, &BoardUpdaterNode::onWillProcessRequest));
    // Remembers which arbiter got the three listeners, since _arbiter may have changed by the time
    // they are removed.
    _listenedArbiter = arbiter;
}

// Mirrors onNodePropertiesChanged: a listener added there needs its removal here, with the same
// event type and method.
void BoardUpdaterNode::stopListening() {
    _oneShots.clear();
    _boardModel.reset();
    if (auto arbiter = _listenedArbiter.lock()) {
        arbiter->removeEventListener(ArbiterStateEvent::DID_EXECUTE_STATE,
                                     Listener::identity(this, &BoardUpdaterNode::onDidExecuteState));
        arbiter->removeEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                                     Listener::identity(this, &BoardUpdaterNode::onWillSwitchState));
        arbiter->removeEventListener(ArbiterPlayerEvent::WILL_PROCESS_REQUEST,
                                     Listener::identity(this, &BoardUpdaterNode::onWillProcessRequest));
    }
    _listenedArbiter.reset();
}

controllers::BoardControllerNode& BoardUpdaterNode::board() const {
    auto board = _boardController.lock();
    if (!board) throw runtime::error::TypeError::nullReference();
    return *board;
}

quandrel::arbiter::ArbiterNode& BoardUpdaterNode::arbiter() const {
    auto arbiter = _arbiter.lock();
    if (!arbiter) throw runtime::error::TypeError::nullReference();
    return *arbiter;
}

// Refreshes each hex, then the grid once. With centerFocus, hexes 0, 3 and 7 are also gathered in
// _idxes and passed to the camera in a single call; without it, _idxes is left untouched.
void BoardUpdaterNode::updateBoard(bool centerFocus) {
    auto& controller = board();
    auto model = _gameModel.lock();
    // The model may have been given a new board since the group was complete.
    auto boardModel = model ? model->boardModel() : _boardModel;
    // Without a board there is nothing to draw, and this is not an error, unlike a missing board
    // controller.
    if (!boardModel) return;
    if (centerFocus) _idxes.clear();
    for (const auto& hex : *boardModel->hexModels()) {
        const int32_t idx = hex->idx();
        controller.updateHex(idx);
        if (centerFocus) _idxes.push_back(idx);
    }
    controller.updateEntireGrid();
    if (centerFocus) controller.focusOnHexes(_idxes, false, true);
}

// Needs a current player even when no focus is asked for. Both this check and the arbiter lookup
// throw before the pause, so those failures leave the engine running.
void BoardUpdaterNode::updateBeforeActionPhase(bool focusOnHexes, bool center, bool animated) {
    auto model = _gameModel.lock();
    if (!model || !model->currentPlayerColor()) {
        throw runtime::error::IllegalOperationError("current player color not set");
    }
    auto& engine = arbiter();
    engine.pauseExecution();
    updateBoard(false);
    // Without a focus there is no event to wait for, so the engine is held just for the redraw and
    // released here.
    if (!focusOnHexes) {
        engine.resumeExecution();
        return;
    }
    _idxes.clear();
    const auto& boardModel = model->boardModel();
    for (const auto& sector : *boardModel->sectors()) {
        // Empty entries and sectors of other owners are passed over.
        if (!sector || sector->ownerColor() != model->currentPlayerColor()) continue;
        const int32_t number = sector->sectorNumber();
        // A sector with no hex assigned is left out. If the player owns sectors 5 and 8 and the
        // map holds only 5 -> 12, _idxes becomes {12}.
        if (boardModel->sectorsToHexes()->has(number)) _idxes.push_back(boardModel->sectorsToHexes()->valueFor(number));
    }
    // The callback needs the arbiter alone, so it captures a weak pointer to it instead of this,
    // and does nothing if the arbiter has gone or already runs.
    std::weak_ptr<quandrel::arbiter::ArbiterNode> weakArbiter = _arbiter;
    _oneShots.listenOnce(_boardController.lock(), controllers::event::BoardControllerEvent::FOCUSED, [weakArbiter] {
        if (auto a = weakArbiter.lock(); a && a->isPaused()) a->resumeExecution();
    });
    // Comes after the registration, so that a focus which ends at once is still heard. The engine
    // stays held until FOCUSED arrives, even if the list is empty.
    board().focusOnHexes(_idxes, animated, center);
}

// Waits for the setup state to have executed, so the redraw shows the board as that state left it.
void BoardUpdaterNode::onDidExecuteState(ArbiterStateEvent& event) {
    if (!_enabled) return;
    if (is<logic::state::game::InitialSetupStateNode>(event.currentState())) updateBoard(false);
}

// The first matching pair of states decides. Entering the action phase from its main phase uses
// the default arguments, while cleanup and the end of a colonization pass false and leave the
// camera where it is.
void BoardUpdaterNode::onWillSwitchState(ArbiterStateEvent& event) {
    if (!_enabled) return;
    const auto& current = event.currentState();
    const auto& next = event.newState();
    if (is<phase::MainActionPhaseStateNode>(current) &&
        (is<phase::ActionPhaseStateNode>(next) || is<phase::ReactionPhaseStateNode>(next))) {
        updateBeforeActionPhase();
    } else if (is<phase::MainCleanupPhaseStateNode>(current) && is<phase::CleanupPhaseStateNode>(next)) {
        updateBeforeActionPhase(false);
    } else if (is<phase::action::ColonizeStateNode>(current) &&
               (is<phase::ActionPhaseStateNode>(next) || is<phase::ReactionPhaseStateNode>(next) ||
                is<phase::UpkeepPhaseStateNode>(next))) {
        updateBeforeActionPhase(false);
    } else if (is<phase::combat::BattleStateNode>(current) && is<phase::combat::CombatPhaseStateNode>(next)) {
        auto model = _gameModel.lock();
        const auto& battle = model ? model->battleModel() : nullptr;
        // After a battle just its own hex is redrawn; if the model, the battle or its place is
        // missing, the step is skipped.
        if (battle && battle->battlePlaceHexModel()) {
            board().updateHex(battle->battlePlaceHexModel()->idx(), nullptr, true, true, false, false);
        }
    } else if (is<phase::combat::TakeControlStateNode>(current) && is<phase::combat::CombatPhaseStateNode>(next)) {
        // Control may have changed on several hexes, so the whole board is redrawn, without a
        // pause or a camera move.
        updateBoard(false);
    }
}

void BoardUpdaterNode::onWillProcessRequest(ArbiterPlayerEvent& event) {
    if (!_enabled) return;
    auto* takeControl = dynamic_cast<const logic::request::combat::TakeControlRequest*>(event.request().get());
    // Other requests, and one without a hex list, end here before the board controller is needed.
    if (!takeControl || !takeControl->hexIndexes()) return;
    auto& controller = board();
    const auto& indexes = *takeControl->hexIndexes();
    // Runs before the request is processed, so the hexes are redrawn one by one from the indexes
    // in the request itself.
    for (int32_t i = 0; i < indexes.size(); ++i) {
        controller.updateHex(static_cast<int32_t>(indexes.get(i).number()), nullptr, false, false, false, true);
    }
}

}  // namespace tavimore::display::navigation::screens::game::updaters
