/*
 * Brings a game's screen into service through three gates. Two reference handlers fill the game
 * root's controller and updater containers, and activate only records that the screen is wanted;
 * activationCheck lets the activation through once all three have happened, in whatever order.
 * enableUpdatersOnce starts the updaters and draws the first state, once for each set of them. The
 * activated event resumes the arbiter and notices a finished game, and the deactivated event drops
 * the root after the menu was chosen. When references are lost the availability flags fall, and a
 * new root passes through the handlers again.
 */
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"

#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundManager.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ScreenNavigatorNode.h"
#include "quandrel/display/ScreenTransitionEvent.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/navigation/screens/game/GameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/IBattleUpdater.h"
#include "tavimore/display/navigation/screens/game/IBoardUpdater.h"
#include "tavimore/display/navigation/screens/game/IPlayerUpdater.h"
#include "tavimore/display/navigation/screens/game/IUIUpdater.h"
#include "tavimore/display/navigation/screens/game/IGameScreenRoot.h"
#include "tavimore/display/navigation/screens/game/controllers/ActionBarControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerActionEvent.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::display::navigation::screens::game {

using quandrel::event::Listener;

// The second group waits for controllers that the first group's handler adds, so the updaters are
// made after them. The fields are weak pointers, since the game root may go while the screen
// lives, so the methods lock them when they need them.
ORVIK_DEFINE_CLASS(
    GameScreenNode, "com.veltrane.display.navigation.screens.game::GameScreenNode", BaseScreenNode,
    .creator([] { return runtime::ObjectPtr(Node::create<GameScreenNode>()); })
        .field("gameRoot", "GlobalReference", "GameRoot", &GameScreenNode::_gameRoot)
        .field("gameModel", "GlobalReference", "GameRoot/GameModel", &GameScreenNode::_gameModel)
        .field("arbiter", "GlobalReference", "GameRoot/Arbiter", &GameScreenNode::_arbiter)
        .field("states", "GlobalReference", "GameRoot/StateContainer", &GameScreenNode::_states)
        .field("controllers", "GlobalReference", "GameRoot/Controllers", &GameScreenNode::_controllers)
        .field("boardController", "GlobalReference", "GameRoot/Controllers/BoardController",
               &GameScreenNode::_boardController)
        .field("uiController", "GlobalReference", "GameRoot/Controllers/UIController", &GameScreenNode::_uiController)
        .field("popupController", "GlobalReference", "GameRoot/Controllers/PopupController",
               &GameScreenNode::_popupController)
        .field("actionBarController", "GlobalReference", "GameRoot/Controllers/ActionBarController",
               &GameScreenNode::_actionBarController)
        .field("battleController", "GlobalReference", "GameRoot/Controllers/BattleController",
               &GameScreenNode::_battleController)
        .field("achievementControllerNode", "GlobalReference", "GameRoot/Controllers/AchievementController",
               &GameScreenNode::_achievementController)
        .field("updaters", "GlobalReference", "GameRoot/Updaters", &GameScreenNode::_updaters)
        .method("onControllersReferencesChanged", "OnReferenceChanged",
                "controllers, assetManager, localeService, gameRoot", &GameScreenNode::onControllersReferencesChanged)
        .method("onUpdatersReferencesChanged", "OnReferenceChanged",
                "gameModel, states, arbiter, boardController, uiController, popupController, actionBarController, "
                "battleController, updaters",
                &GameScreenNode::onUpdatersReferencesChanged))

namespace {

// The names are also the last part of reference paths such as
// "GameRoot/Controllers/BoardController". If one of the first five differed from its path, that
// reference would stay unset and the updaters' group would not become complete.
constexpr const char* kControllerNames[] = {"BoardController",  "UIController",     "PopupController",
                                            "ActionBarController", "BattleController", "AchievementController"};
// The controllers taken away with the root's set, by name.
constexpr const char* kRemovedControllers[] = {"BoardController", "UIController", "PopupController",
                                               "ActionBarController", "BattleController"};
constexpr const char* kUpdaterNames[] = {"BoardUpdater", "UIUpdater", "BattleUpdater", "AIUpdaterNode",
                                         "InGameChatUpdater", "AchievementUpdater"};
constexpr const char* kRemovedUpdaters[] = {"BoardUpdater", "UIUpdater", "BattleUpdater", "AIUpdaterNode",
                                            "InGameChatUpdater"};

// A node of a class of a layer above the display code, made through the
// class registry by its stored name; null when this program lacks it.
std::shared_ptr<quandrel::core::Node> createRegistered(const char* qualifiedName, const std::string& name) {
    const auto* info = runtime::ClassRegistry::instance().find(qualifiedName);
    if (!info || !info->canCreate()) return nullptr;
    auto node = std::dynamic_pointer_cast<quandrel::core::Node>(info->create());
    // A node under another name counts as none. Paths and getNodeByName depend on the name, so the
    // caller falls back to a placeholder that carries the right one.
    return node && node->name() == name ? node : nullptr;
}

// A stand-in that only holds the name until its class is built.
std::shared_ptr<quandrel::core::Node> placeholder(const std::string& name) {
    return quandrel::core::Node::create<quandrel::core::Node>(name);
}

}  // namespace

GameScreenNode::GameScreenNode() : BaseScreenNode(NAME) {
    addEventListener("screenEventActivated", Listener::of(this, &GameScreenNode::onActivated));
    addEventListener("screenEventDeactivated", Listener::of(this, &GameScreenNode::onDeactivated));
}

GameScreenNode::~GameScreenNode() = default;

std::shared_ptr<BaseScreenSprite> GameScreenNode::createSprite() {
    // The scale and the network answer are read when the sprite is made, so a root that arrives
    // later does not change an existing sprite. Without a root that has this interface the scale
    // is 1 and the chat is left out. The local pointer keeps the face valid through the method.
    auto root = _gameRoot.lock();
    auto* face = dynamic_cast<IGameScreenRoot*>(root.get());
    const double uiScale = face ? face->uiScale() : 1;
    auto sprite = std::make_shared<GameScreenSprite>(assetManager(), localeService(), uiScale, _starSeed);
    if (face && face->isNetworkGame()) {
        // Online the resources bar's right button is the chat's, and the HUD
        // holds the chat panel, shut at first.
        const auto& hud = sprite->uiLayer();
        hud->resourcesDisplay()->setChatButtonVisible(true);
        auto chat = std::make_shared<components::OnlineChatDisplay>(1024, 768, 768, assetManager(), localeService());
        chat->setInGameChat(true);
        hud->setChatDisplay(std::move(chat));
    }
    return sprite;
}

std::shared_ptr<GameScreenSprite> GameScreenNode::gameSprite() {
    // The unchecked cast holds because createSprite here returns a GameScreenSprite; a subclass
    // that overrides it must return that class or one derived from it. The call makes the sprite
    // if there is none yet.
    return std::static_pointer_cast<GameScreenSprite>(BaseScreenNode::display());
}

std::shared_ptr<controllers::IGameScreenSprite> GameScreenNode::gameDisplay() { return gameSprite(); }

std::shared_ptr<quandrel::core::Node> GameScreenNode::createController(const std::string& name) {
    if (name == "BoardController") return Node::create<controllers::BoardControllerNode>();
    if (name == "ActionBarController") return Node::create<controllers::ActionBarControllerNode>();
    if (name == "UIController") return Node::create<controllers::UIControllerNode>();
    if (name == "PopupController") return Node::create<controllers::PopupControllerNode>();
    if (name == "BattleController") return Node::create<controllers::BattleControllerNode>();
    if (name == "AchievementController") {
        if (auto node = createRegistered("com.veltrane.logic.achievements::AchievementControllerNode", name)) return node;
    }
    return placeholder(name);
}

std::shared_ptr<quandrel::core::Node> GameScreenNode::createUIUpdaterNode() {
    if (auto node = createRegistered("com.veltrane.display.navigation.screens.game.updaters::UIUpdaterNode", "UIUpdater")) return node;
    return placeholder("UIUpdater");
}

std::shared_ptr<quandrel::core::Node> GameScreenNode::createUpdater(const std::string& name) {
    if (name == "UIUpdater") return createUIUpdaterNode();
    auto* chatRoot = dynamic_cast<IGameScreenRoot*>(_gameRoot.lock().get());
    // Null makes the handler skip the name and add no node, whereas a name whose class cannot be
    // created still gets a placeholder.
    if (name == "InGameChatUpdater") return chatRoot ? chatRoot->createInGameChatUpdater() : nullptr;
    // The updaters read the states, requests and seats: they are built above
    // the display code and made by their stored names.
    const char* stored = nullptr;
    if (name == "BoardUpdater") stored = "com.veltrane.display.navigation.screens.game.updaters::BoardUpdaterNode";
    if (name == "BattleUpdater") stored = "com.veltrane.display.navigation.screens.game.updaters::BattleUpdaterNode";
    // The class and node names differ here: what this class creates must call itself
    // "AIUpdaterNode", or createRegistered refuses it and a placeholder is used.
    if (name == "AIUpdaterNode") stored = "com.veltrane.display.navigation.screens.game.updaters::PlayerUpdaterNode";
    if (name == "AchievementUpdater") stored = "com.veltrane.logic.achievements::AchievementUpdaterNode";
    if (stored) {
        if (auto node = createRegistered(stored, name)) return node;
    }
    return placeholder(name);
}

void GameScreenNode::onControllersReferencesChanged(bool allSet) {
    auto container = _controllers.lock();
    if (allSet) {
        if (auto* scene = sceneNode()) {
            _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
        }
        std::shared_ptr<quandrel::core::Node> uiController;
        for (const char* name : kControllerNames) {
            auto node = createController(name);
            container->addNode(node);
            if (std::string(name) == "UIController") uiController = node;
        }
        listenToUIController(uiController.get(), true);
        // Set after the loop. Adding a node can complete the updaters' group, and if that handler
        // runs at once, its activationCheck is still stopped by this flag; the check below then
        // lets the activation through with the UI controller already listened to.
        _controllersAvailable = true;
        activationCheck();
        return;
    }
    _controllersAvailable = false;
    listenToUIController(nullptr, false);
    if (!container) return;
    for (const char* name : kRemovedControllers) {
        if (auto node = container->getNodeByName(name)) container->removeNode(node);
    }
}

void GameScreenNode::listenToUIController(quandrel::core::Node* uiController, bool listen) {
    // The former node goes first, so the screen listens to one UI controller at a time. The strong
    // pointer keeps that node alive after it has left its container, so its listeners can still be
    // taken off. Removal passes a newly made Listener::of and counts on it matching the one added
    // for the same object and method.
    if (_listenedUIController) {
        _listenedUIController->removeEventListener(MENU_SELECTED, Listener::of(this, &GameScreenNode::onMenuSelected));
        _listenedUIController->removeEventListener(UNDO_SELECTED, Listener::of(this, &GameScreenNode::onUndoSelected));
        _listenedUIController.reset();
    }
    if (!listen || !uiController) return;
    _listenedUIController = uiController->selfAs<quandrel::core::Node>();
    uiController->addEventListener(MENU_SELECTED, Listener::of(this, &GameScreenNode::onMenuSelected));
    uiController->addEventListener(UNDO_SELECTED, Listener::of(this, &GameScreenNode::onUndoSelected));
}

void GameScreenNode::onUpdatersReferencesChanged(bool allSet) {
    auto container = _updaters.lock();
    if (allSet) {
        for (const char* name : kUpdaterNames) {
            // No node: an updater this game has none of (the chat offline).
            auto node = createUpdater(name);
            if (!node) continue;
            if (std::string(name) == "UIUpdater") _uiUpdater = node;
            container->addNode(node);
        }
        _updatersAvailable = true;
        // A fresh set for a new root (after an undo) on a screen already
        // active is brought into service at once, like the first.
        if (active()) enableUpdatersOnce();
        activationCheck();
        return;
    }
    _updatersAvailable = false;
    // Cleared so that the next set is enabled too; left true, it would make enableUpdatersOnce
    // return before reaching the new updaters.
    _updatersEnabled = false;
    _uiUpdater.reset();
    if (!container) return;
    for (const char* name : kRemovedUpdaters) {
        if (auto node = container->getNodeByName(name)) container->removeNode(node);
    }
}

void GameScreenNode::activate(bool) {
    // Only the wish is stored, and the animated argument is dropped: activationCheck passes true
    // to the base when the time comes. Until then active() stays false.
    _activated = true;
    activationCheck();
}

void GameScreenNode::deactivate(bool animated) {
    _activated = false;
    BaseScreenNode::deactivate(animated);
}

void GameScreenNode::activationCheck() {
    // Say activate comes first, the controllers next and the updaters last: the first two calls
    // stop here at a false flag and the third goes on. Later calls stop at active(), so one
    // activation does not send its event twice.
    if (!_controllersAvailable || !_updatersAvailable || !_activated || active()) return;
    BaseScreenNode::activate(true);
    enableUpdatersOnce();
}

void GameScreenNode::setUpDisplay(double width, double height) {
    BaseScreenNode::setUpDisplay(width, height);
    // The display can be set up before the screen is active, so the updaters may be enabled here
    // first. If they do not exist yet this does nothing, and the call is made again once they do.
    enableUpdatersOnce();
}

void GameScreenNode::enableUpdatersOnce() {
    if (_updatersEnabled || !_updatersAvailable) return;
    // Set before the work, so a call that comes back here from an updater or controller returns
    // and does not start a second pass.
    _updatersEnabled = true;
    auto container = _updaters.lock();
    IBoardUpdater* boardUpdater = nullptr;
    IUIUpdater* uiUpdater = nullptr;
    IBattleUpdater* battleUpdater = nullptr;
    IPlayerUpdater* playerUpdater = nullptr;
    if (container) {
        // Updaters are found by interface, not by name: the first node that has an interface gets
        // that role, and one node can fill several. A role with no match, as when a placeholder
        // stands in, stays null and its steps are skipped.
        for (const auto& node : container->nodes()) {
            if (!boardUpdater) boardUpdater = dynamic_cast<IBoardUpdater*>(node.get());
            if (!uiUpdater) uiUpdater = dynamic_cast<IUIUpdater*>(node.get());
            if (!battleUpdater) battleUpdater = dynamic_cast<IBattleUpdater*>(node.get());
            if (!playerUpdater) playerUpdater = dynamic_cast<IPlayerUpdater*>(node.get());
        }
    }
    auto board = std::dynamic_pointer_cast<controllers::BoardControllerNode>(_boardController.lock());
    if (board && board->isBound()) board->focusOnHex(0, false, true);
    if (boardUpdater) boardUpdater->setEnabled(true);
    if (uiUpdater) uiUpdater->setEnabled(true);
    if (battleUpdater) battleUpdater->setEnabled(true);
    if (playerUpdater) playerUpdater->setEnabled(true);
    auto model = _gameModel.lock();
    if (boardUpdater && board && board->isBound()) {
        if (!model || !model->currentPlayerColor()) {
            boardUpdater->updateBoard(false);
        } else {
            boardUpdater->updateBeforeActionPhase(true, false, false);
        }
    }
    if (uiUpdater) uiUpdater->updateInitialSetup();
    if (playerUpdater) playerUpdater->initialRefresh();
    if (battleUpdater && battleUpdater->battleInProgress()) battleUpdater->initBattleLayer();
}

void GameScreenNode::onActivated() {
    auto arbiter = _arbiter.lock();
    // The flag is read before this method can set it. The activation that discovers the end
    // therefore takes the resume branch, and only a later one, such as the return from the scores,
    // offers the way back to them on the action bar.
    if (!_gameFinished) {
        if (arbiter && arbiter->isPaused()) arbiter->resumeExecution();
    } else if (auto bar = std::dynamic_pointer_cast<controllers::ActionBarControllerNode>(_actionBarController.lock());
               bar && bar->isBound()) {
        bar->addEventListener(controllers::event::ActionBarControllerActionEvent::ACTION_TRIGGERED,
                              Listener::of(this, &GameScreenNode::onBackToScores));
        auto* barPtr = bar.get();
        bar->callWhileHidden(true, [barPtr] {
            barPtr->updateBasicInfoAction("END_GAME_BACK_TO_SCORES_TEXT");
            barPtr->appendControls(false, false, true);
            barPtr->setControlsEnabled(false, false, true);
        });
    }
    auto states = _states.lock();
    // No current state counts as the end of the game. It is read after the resume above, so an end
    // reached while resuming is noticed at once. The flag keeps later activations out; otherwise
    // each return to the board would push the scores again.
    if (states && !states->currentState() && !_gameFinished) {
        _gameFinished = true;
        auto* nav = navigator();
        if (nav && !nav->inTransition()) {
            showGameFinishedScreen();
        } else if (nav) {
            nav->addEventListener(quandrel::display::ScreenTransitionEvent::TRANSITION_COMPLETE,
                                  Listener::of(this, &GameScreenNode::onTransitionComplete));
        }
    }
}

void GameScreenNode::onTransitionComplete() {
    if (auto* nav = navigator()) {
        // Taken off before the push, since the push may start a transition of its own, whose end
        // would push the scores a second time.
        nav->removeEventListener(quandrel::display::ScreenTransitionEvent::TRANSITION_COMPLETE,
                                 Listener::of(this, &GameScreenNode::onTransitionComplete));
    }
    showGameFinishedScreen();
}

void GameScreenNode::showGameFinishedScreen() {
    auto* nav = navigator();
    if (!nav || !gameFinishedScreenFactory) return;
    if (auto screen = gameFinishedScreenFactory()) nav->pushScreen(screen, true);
}

void GameScreenNode::onDeactivated() {
    if (_removeGameRootOnDeactivation) {
        // Cleared so that one menu choice removes one root; a deactivation for another reason,
        // such as the scores being pushed on top, leaves the root in place.
        _removeGameRootOnDeactivation = false;
        if (auto root = _gameRoot.lock()) root->removeFromParent();
    }
    // The listener is put on the bar only for a finished game; removing it here keeps the next
    // onActivated from adding a second.
    if (!_gameFinished) return;
    if (auto bar = _actionBarController.lock()) {
        bar->removeEventListener(controllers::event::ActionBarControllerActionEvent::ACTION_TRIGGERED,
                                 Listener::of(this, &GameScreenNode::onBackToScores));
    }
}

void GameScreenNode::onBackToScores(quandrel::event::Event&) {
    if (auto bar = std::dynamic_pointer_cast<controllers::ActionBarControllerNode>(_actionBarController.lock());
        bar && bar->isBound()) {
        bar->hideActionBar(true);
    }
    showGameFinishedScreen();
}

void GameScreenNode::onMenuSelected() {
    if (auto* hud = dynamic_cast<IUIUpdater*>(_uiUpdater.get())) hud->onMenuSelected();
    // Set before the pop: if the deactivation happens inside popToScreen, onDeactivated must
    // already see it, or the root would stay.
    _removeGameRootOnDeactivation = true;
    if (auto* nav = navigator()) {
        nav->popToScreen(menuScreenClass ? *menuScreenClass : menu::BaseMenuScreenNode::staticClass(), true);
    }
}

void GameScreenNode::onUndoSelected() {
    // The field is weak, so this local pointer keeps the root alive while the undo runs, even if
    // the undo takes it out of the scene. A root without the interface makes the choice do
    // nothing.
    auto root = _gameRoot.lock();
    auto* face = dynamic_cast<IGameScreenRoot*>(root.get());
    if (!face) return;
    if (face->isNetworkGame()) throw runtime::error::Error("undo is not supported in online games");
    face->undoLastActionForScreen();
}

}  // namespace tavimore::display::navigation::screens::game
