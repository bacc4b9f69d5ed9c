/*
 * Shows the final scores of the game under the scene's root and decides whether that root survives
 * the screen. The display is filled from the game model and the places given by the rules.
 * Activation tells the achievement updater that the game has ended, connects the buttons and, for
 * an online game, reports the result and watches the connection. BACK, CLOSE and a lost connection
 * never remove the root themselves: they set a flag where it must go and ask the navigator to pop,
 * and deactivation acts on the flag, so it has to be set before the pop.
 */
#include "tavimore/menus/GameFinishedScreenNode.h"

#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/GameRootNode.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/BaseScreenNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/achievements/AchievementUpdaterNode.h"
#include "quandrel/event/Listener.h"
#include "tavimore/menus/GameFinishedScreenSprite.h"
#include "tavimore/menus/IOnlineGameResult.h"
#include "tavimore/menus/MainMenuScreenNode.h"
#include "tavimore/menus/MenuSupport.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(GameFinishedScreenNode, "com.veltrane.display.navigation.screens.menu::GameFinishedScreenNode",
                   display::navigation::screens::menu::BaseMenuScreenNode)

using model::player::PlayerModelPtr;

GameFinishedScreenNode::GameFinishedScreenNode(double maxScale, double maxGameUIScale,
                                               std::shared_ptr<engine::audio::SoundManager> audioManager)
    : BaseMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager), NODE_NAME) {}

// The watched connection was given a listener made from this raw pointer, so it is withdrawn here
// as well, for a node destroyed without being deactivated first.
GameFinishedScreenNode::~GameFinishedScreenNode() {
    stopWatchingConnection();
}

// Looked up on each call and not kept, so a root removed or replaced in the meantime is noticed.
std::shared_ptr<GameRootNode> GameFinishedScreenNode::gameRoot() const {
    quandrel::core::SceneNode* scene = sceneNode();
    return scene ? scene->getNodeByClass<GameRootNode>() : nullptr;
}

bool GameFinishedScreenNode::aboveGameScreen() const {
    auto* navigator = this->navigator();
    if (!navigator) return false;
    auto below = std::dynamic_pointer_cast<display::navigation::screens::BaseScreenNode>(navigator->previousScreen());
    // While this screen is being added it is not yet the top one.
    if (navigator->currentScreen().get() != this) {
        // With a game screen on top and this one on its way in, currentScreen() is the game
        // screen; once this one is on top, previousScreen() is. Both moments thus give the same
        // answer.
        below = std::dynamic_pointer_cast<display::navigation::screens::BaseScreenNode>(navigator->currentScreen());
    }
    return below && below->isGameScreen();
}

std::shared_ptr<display::navigation::screens::BaseScreenSprite> GameFinishedScreenNode::createSprite() {
    auto sprite = std::make_shared<GameFinishedScreenSprite>(maxScale(), assetManager(), localeService());
    sprite->closeButton()->setVisible(aboveGameScreen());
    std::shared_ptr<GameRootNode> root = gameRoot();
    std::shared_ptr<model::GameModelNode> gameModel = root ? root->gameModel() : nullptr;
    std::shared_ptr<logic::GameRulesNode> gameRules = root ? root->gameRules() : nullptr;
    // Without a root, a model or rules the screen still opens, with its buttons but no cards.
    if (!gameModel || !gameRules) return sprite;
    auto places = gameRules->placesByPlayerColorsOnGameEnd(gameModel);
    // The sorting works on a copy, so the model's own player list keeps its order.
    std::vector<PlayerModelPtr> players;
    for (const PlayerModelPtr& player : *gameModel->playerModels()) players.push_back(player);
    // By ascending place, the model's order kept among equal places.
    for (size_t i = 1; i < players.size(); ++i) {
        // Insertion sort; the strict comparison stops at an equal place, which keeps ties in model
        // order. Places A=2, B=1, C=1 go from A B C to B A C, then to B C A, where C stops behind
        // B.
        for (size_t j = i; j > 0 && places->valueFor(players[j]->color()) < places->valueFor(players[j - 1]->color());
             --j) {
            std::swap(players[j], players[j - 1]);
        }
    }
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerModelPtr& player = players[i];
        const std::string name = player->profile() ? player->profile()->name() : "";
        const auto species =
            model::Species::getSpeciesByFullName(player->species() ? player->species()->name() : std::string());
        // A player whose species is not found gets no card. The index in the sorted list picks the
        // card, so when the first player is skipped the large card stays away and the second
        // player still gets a small one.
        if (!species) continue;
        if (i == 0) {
            sprite->setPlayerAvatar(name, species, player->victoryPoints());
        } else {
            sprite->addOpponentAvatar(name, species, player->victoryPoints());
        }
    }
    return sprite;
}

void GameFinishedScreenNode::onActivated() {
    if (std::shared_ptr<GameRootNode> root = gameRoot()) {
        // A lookup that finds nothing, or a node of another type, only skips the achievements; the
        // rest of the activation goes on.
        if (auto updaters = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Updaters"))) {
            if (auto updater = std::dynamic_pointer_cast<logic::achievements::AchievementUpdaterNode>(
                    updaters->getNodeByName("AchievementUpdater"))) {
                updater->onGameEnd();
            }
        }
    }
    auto sprite = std::dynamic_pointer_cast<GameFinishedScreenSprite>(this->sprite());
    // Without a display the online report below is skipped too, while the achievements have been
    // handled already.
    if (!sprite) return;
    // The order of these two entries matters: onDeactivated takes the first as BACK's and the
    // second as CLOSE's.
    _listeners.push_back(sprite->backButton()->addNoticeListener(engine::ui::Button::TRIGGERED,
                                                                 [this](engine::notice::Notice&) { onBack(); }));
    _listeners.push_back(sprite->closeButton()->addNoticeListener(engine::ui::Button::TRIGGERED,
                                                                  [this](engine::notice::Notice&) { onClose(); }));
    // The held challenge is not refreshed by the report, so an unrecorded
    // result goes out again on every activation; the back-end keeps the first.
    if (IOnlineGameResult* online = onlineGame(); online && online->reportResult()) {
        // Lets go of a connection left from an earlier activation, so that at most one is watched.
        stopWatchingConnection();
        _watchedConnection = online->connectionSource();
        if (_watchedConnection) {
            _watchedConnection->addEventListener(
                IOnlineGameResult::DISCONNECTED_EVENT,
                quandrel::event::Listener::of(this, &GameFinishedScreenNode::onDisconnectedEvent));
        }
    }
}

// The result owns nothing: the shared pointer behind it ends with this statement, so use it at
// once and do not store it.
IOnlineGameResult* GameFinishedScreenNode::onlineGame() const {
    return dynamic_cast<IOnlineGameResult*>(gameRoot().get());
}

void GameFinishedScreenNode::stopWatchingConnection() {
    if (!_watchedConnection) return;
    // Event, object and method must match the registration in onActivated; change the two
    // together.
    _watchedConnection->removeEventListener(
        IOnlineGameResult::DISCONNECTED_EVENT,
        quandrel::event::Listener::of(this, &GameFinishedScreenNode::onDisconnectedEvent));
    _watchedConnection = nullptr;
}

void GameFinishedScreenNode::onDisconnectedEvent(quandrel::event::Event&) {
    onDisconnected();
}

void GameFinishedScreenNode::onDisconnected() {
    auto* navigator = this->navigator();
    // Only the top screen leaves; one already leaving is not stopped.
    if (!navigator || navigator->currentScreen().get() != this || navigator->inTransition()) return;
    // Set only after the checks above, so an ignored disconnection does not cost a later BACK its
    // game.
    _removeGameRootOnDeactivation = true;
    navigator->popToScreen<MainMenuScreenNode>(true);
}

void GameFinishedScreenNode::onDeactivated() {
    auto sprite = std::dynamic_pointer_cast<GameFinishedScreenSprite>(this->sprite());
    // Both ids are present only after an activation that found the display; otherwise there is
    // nothing to take off the buttons.
    if (sprite && _listeners.size() == 2) {
        sprite->backButton()->removeNoticeListener(_listeners[0]);
        sprite->closeButton()->removeNoticeListener(_listeners[1]);
    }
    _listeners.clear();
    stopWatchingConnection();
    if (_removeGameRootOnDeactivation) {
        // Cleared before the removal, so one request removes one root and a later deactivation
        // starts afresh.
        _removeGameRootOnDeactivation = false;
        if (std::shared_ptr<GameRootNode> root = gameRoot()) root->removeFromParent();
    }
}

void GameFinishedScreenNode::onBack() {
    // Opened by the online lobby for a finished game: its root goes with it.
    if (onlineGame() && !aboveGameScreen()) _removeGameRootOnDeactivation = true;
    playClickSound();
    support::navigatorOf(*this).popScreen(true);
}

void GameFinishedScreenNode::onClose() {
    playClickSound();
    _removeGameRootOnDeactivation = true;
    auto& navigator = support::navigatorOf(*this);
    if (onlineGame()) {
        // The lobby is found by name and its runtime class is passed on, so its type is not needed
        // here. If it is not found, control falls through to the main menu.
        if (auto lobby = navigator.getNodeByName(ScreenNames::ONLINE_MENU_SCREEN)) {
            navigator.popToScreen(lobby->getClass(), true);
            return;
        }
    }
    navigator.popToScreen<MainMenuScreenNode>(true);
}

}  // namespace tavimore::menus
