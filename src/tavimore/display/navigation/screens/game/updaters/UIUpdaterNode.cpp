/*
 * Keeps the HUD, the popups and the music in step with the arbiter's states. One arbiter event,
 * sent after a state has executed, leads to the initial refresh or the new-round popup; the other,
 * sent before a switch, leads to battle music, battle results or the hiding of the action bar. The
 * steps that hold the game share a pattern: pause the arbiter, register a one-shot HIDE listener,
 * start the popup or the bar's exit, and resume from the listener. Both event handlers do nothing
 * while the updater is disabled.
 */
#include "tavimore/display/navigation/screens/game/updaters/UIUpdaterNode.h"

#include <utility>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/logic/state/game/BeginTurnStateNode.h"
#include "tavimore/logic/state/game/InitialSetupStateNode.h"
#include "tavimore/logic/state/game/phase/ActionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/ReactionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/UpkeepPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/action/ColonizeStateNode.h"
#include "tavimore/logic/state/game/phase/action/TradeStateNode.h"
#include "tavimore/logic/state/game/phase/action/diplomacy/DiplomacyStateNode.h"
#include "tavimore/logic/state/game/phase/combat/BattleReputationStateNode.h"
#include "tavimore/logic/state/game/phase/combat/BattleStateNode.h"
#include "tavimore/logic/state/game/phase/combat/CombatPhaseStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::display::navigation::screens::game::updaters {

using quandrel::arbiter::ArbiterStateEvent;
using quandrel::event::Listener;
namespace phase = logic::state::game::phase;
namespace events = controllers::event;

// The change callback names three of the five references. The popup and action bar controllers can
// therefore still be unset when listening starts, which is why popups() and actionBar() check them
// at each use.
ORVIK_DEFINE_CLASS(
    UIUpdaterNode, "com.veltrane.display.navigation.screens.game.updaters::UIUpdaterNode", quandrel::core::Node,
    .creator([] { return runtime::ObjectPtr(Node::create<UIUpdaterNode>()); })
        .field("gameModel", "GlobalReference", "GameRoot://GameModel", &UIUpdaterNode::_gameModel)
        .field("arbiter", "GlobalReference", "GameRoot://Arbiter", &UIUpdaterNode::_arbiter)
        .field("uiController", "GlobalReference", "GameRoot://Controllers/UIController",
               &UIUpdaterNode::_uiController)
        .field("popupController", "GlobalReference", "GameRoot://Controllers/PopupController",
               &UIUpdaterNode::_popupController)
        .field("actionBarController", "GlobalReference", "GameRoot://Controllers/ActionBarController",
               &UIUpdaterNode::_actionBarController)
        .method("onNodePropertiesChanged", "OnReferenceChanged", "gameModel, arbiter, uiController",
                &UIUpdaterNode::onNodePropertiesChanged))

namespace {

// Matches subclasses of T as well, and is false for a null state, so the handlers need no null
// check of their own.
template <class T>
bool is(const std::shared_ptr<quandrel::arbiter::state::StateNode>& state) {
    return dynamic_cast<const T*>(state.get()) != nullptr;
}

[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}

// Turns a weakly held node into the controller interface it implements. An expired reference and a
// node without that interface both end in the same null-reference error. The lock is released on
// return, so the result stays valid only while something else owns the node.
template <class I>
I& face(const std::weak_ptr<quandrel::core::Node>& node) {
    auto* controller = dynamic_cast<I*>(node.lock().get());
    if (!controller) nullReference();
    return *controller;
}

}  // namespace

UIUpdaterNode::UIUpdaterNode() : Node(NAME) {}

// The arbiter's listeners are bound to this object, so they must be gone before it is.
UIUpdaterNode::~UIUpdaterNode() { stopListening(); }

void UIUpdaterNode::onNodePropertiesChanged(bool allSet) {
    // Detaching first keeps a repeated call from registering the handlers twice, and leaves the
    // updater detached when a reference has been lost.
    stopListening();
    if (!allSet) return;
    if (auto* scene = sceneNode()) {
        _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
    }
    // Sound is optional: without a manager both themes stay null and the music steps are skipped,
    // while HUD and popups work as usual.
    if (_audioManager) {
        _playTheme = _audioManager->sound(PLAY_THEME);
        _combatTheme = _audioManager->sound(COMBAT_THEME);
    }
    auto arbiter = _arbiter.lock();
    arbiter->addEventListener(ArbiterStateEvent::DID_EXECUTE_STATE,
                              Listener::of(this, &UIUpdaterNode::onDidExecuteState));
    arbiter->addEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                              Listener::of(this, &UIUpdaterNode::onWillSwitchState));
    // Remembers the arbiter that was really subscribed to, since _arbiter may point to another
    // one, or to none, when the listeners have to be removed.
    _listenedArbiter = arbiter;
}

void UIUpdaterNode::stopListening() {
    // Drops pending HIDE callbacks too, as they capture this object.
    _oneShots.clear();
    if (auto arbiter = _listenedArbiter.lock()) {
        arbiter->removeEventListener(ArbiterStateEvent::DID_EXECUTE_STATE,
                                     Listener::identity(this, &UIUpdaterNode::onDidExecuteState));
        arbiter->removeEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                                     Listener::identity(this, &UIUpdaterNode::onWillSwitchState));
    }
    _listenedArbiter.reset();
}

quandrel::arbiter::ArbiterNode& UIUpdaterNode::arbiter() const {
    auto arbiter = _arbiter.lock();
    if (!arbiter) nullReference();
    return *arbiter;
}

controllers::IUIController& UIUpdaterNode::ui() const { return face<controllers::IUIController>(_uiController); }

controllers::IPopupController& UIUpdaterNode::popups() const {
    return face<controllers::IPopupController>(_popupController);
}

controllers::IActionBarController& UIUpdaterNode::actionBar() const {
    return face<controllers::IActionBarController>(_actionBarController);
}

// Does nothing when the arbiter is gone or already running, so a HIDE callback can call it without
// checking.
void UIUpdaterNode::resume() {
    if (auto arbiter = _arbiter.lock(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

// A null theme counts as not playing.
bool UIUpdaterNode::playing(const std::shared_ptr<engine::audio::Sound>& theme) const {
    return theme && theme->isSounding();
}

// Works with two models: the phase comes from the model the controller currently shows, the player
// whose turn it is from the live one.
void UIUpdaterNode::refreshHud() {
    auto& controller = ui();
    auto active = controller.activeGameModel();
    auto live = _gameModel.lock();
    const bool actionPhase = active && active->gamePhase() == model::GamePhaseType::Action();
    bool revealVP = false;
    if (live && controller.singlePlayerGame()) {
        auto current = live->playerModelForColor(live->currentPlayerColor());
        // True only in a single-player game while the current player has a human profile; on a
        // computer seat's turn the diplomacy panel gets false.
        revealVP = current && std::dynamic_pointer_cast<model::player::HumanPlayerProfile>(current->profile());
    }
    controller.updateResourcesAndInfluence(nullptr, true, true);
    controller.updateAvailableActions();
    controller.updateRoundOrder(nullptr, actionPhase);
    controller.updateResearchPanel();
    controller.updateTechnologyPanel();
    controller.updateDiplomacyPanel(nullptr, true, revealVP);
    controller.updateShipPanel();
}

void UIUpdaterNode::updateInitialSetup() {
    auto& controller = ui();
    controller.hideResearchPanel(false);
    controller.hideTechnologyPanel(false);
    controller.hideDiplomacyPanel(false);
    controller.hideShipsPanel(false);
    refreshHud();
    actionBar().hideActionBar(false);
    // One entry in any action history or in the pass order is enough to drop the popup: histories
    // of 0, 0 and 1 entries give false. With no active model the flag stays true.
    bool roundUntouched = true;
    if (auto active = controller.activeGameModel()) {
        for (const auto& player : *active->playerModels()) {
            if (player && player->actionHistory() && player->actionHistory()->size() > 0) roundUntouched = false;
        }
        if (active->passOrder() && active->passOrder()->size() > 0) roundUntouched = false;
    }
    if (roundUntouched) showNewRoundPopup();
    // A theme that is already sounding plays on instead of starting over; any other music, such as
    // the menu's, is stopped first.
    if (_audioManager && !playing(_playTheme) && !playing(_combatTheme)) {
        _audioManager->stopMusic();
        _audioManager->playMusic(PLAY_THEME);
    }
}

void UIUpdaterNode::onMenuSelected() {
    if (!_audioManager) return;
    _audioManager->stopMusic();
    _audioManager->playMusic(MENU_THEME);
}

void UIUpdaterNode::showNewRoundPopup() {
    // Fetched before the pause, so a missing controller throws while the arbiter is still running.
    auto& popupController = popups();
    arbiter().pauseExecution();
    refreshHud();
    // Registered before the popup is shown, so that its HIDE cannot be missed; without that event
    // the arbiter would stay paused.
    _oneShots.listenOnce(_popupController.lock(), events::PopupControllerEvent::HIDE, [this] { resume(); });
    popupController.showNewRoundPopup(true);
}

// The same hold as for the new-round popup, but released by the action bar's HIDE event once the
// bar has gone.
void UIUpdaterNode::beforeNextAction() {
    auto& bar = actionBar();
    arbiter().pauseExecution();
    refreshHud();
    _oneShots.listenOnce(_actionBarController.lock(), events::ActionBarControllerEvent::HIDE, [this] { resume(); });
    bar.hideActionBar(true);
}

void UIUpdaterNode::showBattleResults() {
    arbiter().pauseExecution();
    // A separate list, shared by the callbacks, so later changes to the battle result do not
    // disturb a running sequence.
    auto colors = std::make_shared<std::vector<std::shared_ptr<model::PlayerColor>>>();
    auto live = _gameModel.lock();
    if (live && live->lastBattleResult()) {
        if (auto participants = live->lastBattleResult()->participatedPlayers()) {
            for (const auto& color : *participants) {
                // Ancient takes part in battles but gets no popup. Participants Ancient and two
                // players leave two colours, so showNextBattleResult runs with 0, 1 and finally 2,
                // where it resumes the game.
                if (color && color != model::PlayerColor::Ancient()) colors->push_back(color);
            }
        }
    }
    showNextBattleResult(std::move(colors), 0);
}

void UIUpdaterNode::showNextBattleResult(
    std::shared_ptr<std::vector<std::shared_ptr<model::PlayerColor>>> colors, std::size_t next) {
    // Also the way out for an empty list: with no battle result the pause ends at once and no
    // popup opens.
    if (next >= colors->size()) {
        resume();
        return;
    }
    auto color = (*colors)[next];
    // Each HIDE opens the popup of the next index, so the results appear one after another under a
    // single pause.
    _oneShots.listenOnce(_popupController.lock(), events::PopupControllerEvent::HIDE,
                         [this, colors, next] { showNextBattleResult(colors, next + 1); });
    popups().showBattleResultPopup(true, color);
}

void UIUpdaterNode::onDidExecuteState(ArbiterStateEvent& event) {
    if (!_enabled) return;
    if (is<logic::state::game::InitialSetupStateNode>(event.currentState())) {
        updateInitialSetup();
    } else if (is<logic::state::game::BeginTurnStateNode>(event.currentState())) {
        showNewRoundPopup();
    }
}

// Runs before the switch takes place, so a pause made here comes ahead of the next state.
void UIUpdaterNode::onWillSwitchState(ArbiterStateEvent& event) {
    if (!_enabled) return;
    const auto& current = event.currentState();
    const auto& next = event.newState();
    if (is<phase::combat::CombatPhaseStateNode>(current) && is<phase::combat::BattleStateNode>(next)) {
        if (!_audioManager) return;
        if (playing(_playTheme)) _audioManager->stopMusic();
        // Left alone if it is already sounding, so the music does not restart.
        if (!playing(_combatTheme)) _audioManager->playMusic(COMBAT_THEME);
    } else if (is<phase::combat::BattleReputationStateNode>(current) &&
               is<phase::combat::CombatPhaseStateNode>(next)) {
        // Called ahead of the audio check, so the results appear even without a sound manager. The
        // call is virtual, which lets a subclass add to the sequence.
        showBattleResults();
        if (!_audioManager) return;
        if (playing(_combatTheme)) _audioManager->stopMusic();
        if (!playing(_playTheme)) _audioManager->playMusic(PLAY_THEME);
    } else if ((is<phase::action::ColonizeStateNode>(current) || is<phase::action::TradeStateNode>(current) ||
                is<phase::action::diplomacy::DiplomacyStateNode>(current)) &&
               (is<phase::ActionPhaseStateNode>(next) || is<phase::ReactionPhaseStateNode>(next) ||
                is<phase::UpkeepPhaseStateNode>(next))) {
        // Reached only when one of these three actions gives way to the action, reaction or upkeep
        // phase; a switch from trade to diplomacy, for example, passes without a pause.
        beforeNextAction();
    }
}

}  // namespace tavimore::display::navigation::screens::game::updaters
