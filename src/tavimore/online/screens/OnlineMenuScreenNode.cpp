/*
 * Runs the online lobby: who is there, the chat, two lists of games, and the ways into a game by
 * joining, resuming or creating one. Activation subscribes to the back-end, enters the lobby and
 * starts a refresh of four requests, whose answers are gathered and shown together once the last
 * has come. Response listening is tracked apart from the other listeners, because a refresh or
 * join may outlast the screen's active time. The popup flows share the navigator's confirm and
 * cancel events, so each removes its own listeners before the next starts. The set-up screen is
 * reached through pushSetupScreen.
 */
#include "tavimore/online/screens/OnlineMenuScreenNode.h"

#include <chrono>
#include <utility>

#include "engine/ui/Button.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionUtil.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ScreenTransitionEvent.h"
#include "quandrel/event/Listener.h"
#include "quandrel/game/DelegateActionNode.h"
#include "quandrel/game/GameLoopNode.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/backend/BackendEvent.h"
#include "tavimore/backend/BackendMessageEvent.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponse.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/display/components/ChatTextEnteredNotice.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/components/OnlineChatPlayer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorConfirmationPopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorCreateOnlineGamePopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorSelectOnlineFriendsPopupEvent.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/menus/GameFinishedScreenNode.h"
#include "tavimore/menus/GameRootFactory.h"
#include "tavimore/menus/MenuSupport.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/online/GameListItemRenderer.h"
#include "tavimore/online/NetworkGameRootNode.h"
#include "tavimore/online/OnlineMenuScreenSprite.h"

namespace tavimore::online::screens {

ORVIK_DEFINE_CLASS(OnlineMenuScreenNode, "com.veltrane.display.navigation.screens.menu::OnlineMenuScreenNode",
                   display::navigation::screens::menu::BaseMenuScreenNode,
                   .field("backend", "GlobalReference", "Backend", &OnlineMenuScreenNode::_backend)
                       .field("gameLoop", "GlobalReference", "GameLoop", &OnlineMenuScreenNode::_gameLoop))

namespace wire = backend::protocol::wire;
using backend::BackendEvent;
using backend::BackendMessageEvent;
using backend::BackendNode;
using backend::BackendResponseEvent;
using display::navigation::events::NavigatorConfirmationPopupEvent;
using display::navigation::events::NavigatorCreateOnlineGamePopupEvent;
using display::navigation::events::NavigatorPopupEvent;
using display::navigation::events::NavigatorSelectOnlineFriendsPopupEvent;
using display::navigation::screens::menu::MenuConst;
using quandrel::event::Listener;

namespace {

constexpr const char* kLobbyEvent = "lobbyEvent";
constexpr const char* kGetLobbyPlayers = "getLobbyPlayers";
constexpr const char* kPublicKey = "publicChallenge";
constexpr const char* kPrivateKey = "privateChallenge";

// An empty Value stands for a missing object, so calls can be nested: a challenge without script
// data gives an empty player count and not an error.
runtime::Value member(const runtime::Value& object, const std::string& key) {
    auto plain = object.as<runtime::PlainObject>();
    return plain ? plain->get(key) : runtime::Value();
}

// Text that is missing or of another type becomes the empty string, which matches none of the
// states compared in this code.
std::string textOf(const runtime::Value& value) {
    return value.isString() ? value.toString() : std::string();
}

std::string shortCodeOf(const runtime::Value& challenge) {
    return textOf(member(challenge, wire::SHORT_CODE));
}

std::string stateOf(const runtime::Value& challenge) {
    return textOf(member(challenge, wire::STATE));
}

// Counts as 0 when absent, and such a game then fails the free-seat test in acceptList, since 0 is
// not greater than any number of taken seats.
int32_t playerCountOf(const runtime::Value& challenge) {
    const runtime::Value count = member(member(challenge, wire::SCRIPT_DATA), "playerCount");
    return count.isNumber() ? static_cast<int32_t>(count.number()) : 0;
}

// A record with any other short code, or none, is treated as private.
bool isPublic(const runtime::Value& challenge) {
    return shortCodeOf(challenge) == BackendNode::publicChallengeShortCode;
}

// Null for an unknown name and for "Ancient", which is left out although it may be among the
// colours. Callers must check before parsing a seat with the result.
std::shared_ptr<model::PlayerColor> colorNamed(const std::string& name) {
    for (const auto& color : model::PlayerColor::all()) {
        if (color->toString() == name && name != "Ancient") return color;
    }
    return nullptr;
}

// The time is in milliseconds since the clock's epoch, so 1500 means one and a half seconds after
// it. Anything but a number gives the epoch itself. The cast is needed because the clock's own
// tick may be of another length.
std::chrono::system_clock::time_point dateOf(const runtime::Value& time) {
    const auto ms = std::chrono::milliseconds(static_cast<int64_t>(time.isNumber() ? time.number() : 0));
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(ms));
}

}  // namespace

OnlineMenuScreenNode::OnlineMenuScreenNode(double maxScale, double maxGameUIScale,
                                           std::shared_ptr<engine::audio::SoundManager> audioManager)
    : BaseMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager), NODE_NAME),
      _refreshAction(quandrel::core::Node::create<quandrel::game::DelegateActionNode>(
          quandrel::game::GameActionNode::DEFAULT_PRIORITY, REFRESH_ACTION_NAME)) {
    // Reset by hand only: a finished gate would leave its loop on its own.
    _refreshAction->setAutoReset(false);
    // The function holds a bare pointer to this screen, which is why the destructor clears it
    // before anything else.
    _refreshAction->setOnActionUpdatedFunction([this](double) { onGateUpdated(); });
}

// The action is shared with the game loop while it counts and may outlive the screen, so its way
// back here is cut first, then it is reset, and last the back-end listeners go.
OnlineMenuScreenNode::~OnlineMenuScreenNode() {
    _refreshAction->setOnActionUpdatedFunction(nullptr);
    _refreshAction->reset();
    detachBackend();
}

// Null while there is no sprite or it is of another class; callers that answer late events test
// for that.
std::shared_ptr<OnlineMenuScreenSprite> OnlineMenuScreenNode::lobbySprite() const {
    return std::dynamic_pointer_cast<OnlineMenuScreenSprite>(sprite());
}

// True until each of the four lists has been answered. An answer with errors sets its flag too, so
// a failed request cannot hold the refresh open.
bool OnlineMenuScreenNode::refreshInFlight() const noexcept {
    return !(_playerPublicReceived && _playerPrivateReceived && _availablePublicReceived && _availablePrivateReceived);
}

std::shared_ptr<display::navigation::screens::BaseScreenSprite> OnlineMenuScreenNode::createSprite() {
    return std::make_shared<OnlineMenuScreenSprite>(maxScale(), assetManager(), localeService(), backend(),
                                                    std::dynamic_pointer_cast<TavimoreAudioManager>(audioManager()));
}

// Activation and leaving.

void OnlineMenuScreenNode::onActivated() {
    // The lobby needs a signed-in back-end. Without one the screen leaves again and sets nothing
    // else up.
    auto node = backend();
    if (!node || !node->authenticated()) {
        auto& navigator = menus::support::navigatorOf(*this);
        // While the navigator is still moving, the pop is put off until the transition has
        // completed; _waitingForTransition records the listener, so that onRemoveFromScene can
        // take it off.
        if (navigator.inTransition()) {
            _waitingForTransition = true;
            navigator.addEventListener(quandrel::display::ScreenTransitionEvent::TRANSITION_COMPLETE,
                                       Listener::of(this, &OnlineMenuScreenNode::onTransitionComplete));
        } else {
            popSelf(true);
        }
        return;
    }
    _active = true;
    // An earlier visit may have left a response listener on another back-end. When the node is the
    // same, that listener stays and listenToResponses does not add a second.
    if (_listenedOn != node) detachBackend();
    _listenedOn = node;
    node->addEventListener(BackendEvent::DISCONNECTED, Listener::of(this, &OnlineMenuScreenNode::onDisconnected));
    node->addEventListener(BackendMessageEvent::MESSAGE, Listener::of(this, &OnlineMenuScreenNode::onMessage));
    listenToResponses();
    // The list is rebuilt from scratch: enterLobby is answered under "lobbyEvent", which makes
    // onResponse ask for the players, and their answer fills the map through storeLobbyPlayers.
    _players.clear();
    node->enterLobby();
    // Does nothing if a refresh from an earlier visit is still out; its answers then serve this
    // visit.
    refreshChallenges();
    wireControls();
}

void OnlineMenuScreenNode::onDeactivated() {
    // Cleared first, because stopListeningToResponsesWhenIdle below keeps the listener for as long
    // as the screen is active.
    _active = false;
    if (_listenedOn) {
        _listenedOn->removeEventListener(BackendEvent::DISCONNECTED,
                                         Listener::of(this, &OnlineMenuScreenNode::onDisconnected));
        _listenedOn->removeEventListener(BackendMessageEvent::MESSAGE,
                                         Listener::of(this, &OnlineMenuScreenNode::onMessage));
        _listenedOn->leaveLobby();
        // With a refresh or a join still out the listener stays, so that its answer can set the
        // flags back; otherwise the next refresh or join would be blocked by a state nobody ends.
        stopListeningToResponsesWhenIdle();
    }
    resetGate();
    unwireControls();
    // A flow's popup must not answer for a lobby that is gone.
    if (_createShown || _friendsShown || _leaveShown || _afterHide) {
        stopListeningToCreate();
        stopListeningToFriends();
        stopListeningToLeave();
        // A continuation waiting for the popup to hide is dropped along with its listener, so that
        // it cannot push a screen or open a popup after the lobby has been left.
        if (_afterHide) {
            _afterHide = nullptr;
            if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
                navigator->removeEventListener(NavigatorPopupEvent::HIDE,
                                               Listener::of(this, &OnlineMenuScreenNode::onPopupHidden));
            }
        }
        auto& navigator = menus::support::navigatorOf(*this);
        if (navigator.currentPopupHandler()) navigator.hideConfirmationPopup(false);
    }
}

void OnlineMenuScreenNode::onRemoveFromScene() {
    // Late answers and a still counting gate change nothing from here on.
    resetGate();
    detachBackend();
    if (_waitingForTransition) {
        _waitingForTransition = false;
        if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
            navigator->removeEventListener(quandrel::display::ScreenTransitionEvent::TRANSITION_COMPLETE,
                                           Listener::of(this, &OnlineMenuScreenNode::onTransitionComplete));
        }
    }
    BaseMenuScreenNode::onRemoveFromScene();
}

// Removes the three kinds of listener whether or not each is present, and lowers
// _listeningToResponses with them. Left up, that flag would make listenToResponses skip the next
// back-end.
void OnlineMenuScreenNode::detachBackend() {
    if (!_listenedOn) return;
    _listenedOn->removeEventListener(BackendEvent::DISCONNECTED,
                                     Listener::of(this, &OnlineMenuScreenNode::onDisconnected));
    _listenedOn->removeEventListener(BackendMessageEvent::MESSAGE, Listener::of(this, &OnlineMenuScreenNode::onMessage));
    _listenedOn->removeEventListener(BackendResponseEvent::RESPONSE,
                                     Listener::of(this, &OnlineMenuScreenNode::onResponse));
    _listeningToResponses = false;
    _listenedOn.reset();
}

// Pops when this screen is the one on top. A disconnect that arrives while another screen covers
// the lobby must not take that screen away.
void OnlineMenuScreenNode::popSelf(bool animated) {
    auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator());
    if (!navigator || navigator->currentScreen().get() != this) return;
    navigator->popScreen(animated);
}

void OnlineMenuScreenNode::onTransitionComplete() {
    // The listener serves one transition: it is taken off before the pop, which may start a
    // transition of its own.
    _waitingForTransition = false;
    auto& navigator = menus::support::navigatorOf(*this);
    navigator.removeEventListener(quandrel::display::ScreenTransitionEvent::TRANSITION_COMPLETE,
                                  Listener::of(this, &OnlineMenuScreenNode::onTransitionComplete));
    popSelf(true);
}

void OnlineMenuScreenNode::onDisconnected() {
    popSelf(true);
}

void OnlineMenuScreenNode::onLogout() {
    playClickSound();
    popSelf(true);
}

// The controls.

void OnlineMenuScreenNode::wireControls() {
    // Clears earlier registrations first, so that a screen activated again does not answer one
    // press twice.
    unwireControls();
    auto sprite = lobbySprite();
    if (!sprite) return;
    // Keeps each target together with its listener id. Holding the target by shared pointer lets
    // unwireControls remove the listener even if the sprite has let go of that control.
    auto on = [this](const std::shared_ptr<engine::notice::NoticeDispatcher>& target, const char* type,
                     engine::notice::NoticeDispatcher::Listener listener) {
        _controlListeners.emplace_back(target, target->addNoticeListener(type, std::move(listener)));
    };
    on(sprite->logoutButton(), engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) { onLogout(); });
    on(sprite->createGameButton(), engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) { onCreateGame(); });
    on(sprite->refreshButton(), engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        playClickSound();
        refreshChallenges();
    });
    on(sprite->chatDisplay(), display::components::OnlineChatDisplay::TEXT_ENTERED_EVENT,
       [this](engine::notice::Notice& notice) {
           if (auto* entered = dynamic_cast<display::components::ChatTextEnteredNotice*>(&notice)) {
               onChatTextEntered(entered->text());
           }
       });
    // A notice of another class yields an empty Value, so the row handlers always receive
    // something they can pass to member.
    auto challengeOf = [](engine::notice::Notice& notice) {
        auto* n = dynamic_cast<GameListItemRenderer::ChallengeNotice*>(&notice);
        return n ? n->challenge : runtime::Value();
    };
    on(sprite, OnlineMenuScreenSprite::AVAILABLE_GAME_TRIGGERED_EVENT,
       [this, challengeOf](engine::notice::Notice& notice) { onAvailableGameTriggered(challengeOf(notice)); });
    on(sprite, OnlineMenuScreenSprite::PLAYER_GAME_TRIGGERED_EVENT,
       [this, challengeOf](engine::notice::Notice& notice) { onPlayerGameTriggered(challengeOf(notice)); });
    on(sprite, OnlineMenuScreenSprite::PLAYER_GAME_CANCELED_EVENT,
       [this, challengeOf](engine::notice::Notice& notice) { onPlayerGameCanceled(challengeOf(notice)); });
}

void OnlineMenuScreenNode::unwireControls() {
    for (auto& [target, id] : _controlListeners) target->removeNoticeListener(id);
    _controlListeners.clear();
}

void OnlineMenuScreenNode::onChatTextEntered(const std::string& text) {
    // Shown only when the back-end sends it back, like anyone's line.
    if (auto node = backend()) node->sendLobbyChatMessage(text);
}

// Answers and pushes.

void OnlineMenuScreenNode::listenToResponses() {
    // The flag makes this safe to call from activation, refresh and join alike: whichever comes
    // first registers, the others change nothing.
    if (_listeningToResponses || !_listenedOn) return;
    _listeningToResponses = true;
    _listenedOn->addEventListener(BackendResponseEvent::RESPONSE, Listener::of(this, &OnlineMenuScreenNode::onResponse));
}

void OnlineMenuScreenNode::stopListeningToResponsesWhenIdle() {
    // The listener goes when three things hold together: the screen is inactive, all four lists
    // are in, and no join is out. It is called whenever one of these may have changed.
    if (!_listeningToResponses || _active || refreshInFlight() || _joining) return;
    _listeningToResponses = false;
    _listenedOn->removeEventListener(BackendResponseEvent::RESPONSE,
                                     Listener::of(this, &OnlineMenuScreenNode::onResponse));
}

void OnlineMenuScreenNode::onResponse(BackendResponseEvent& event) {
    const auto& response = event.response();
    if (!response) return;
    const std::string kind = response->kind();
    // The key tells apart requests of the same kind, such as the public and the private list. An
    // answer without a key is treated as having an empty one.
    const std::string key = event.requestEventKey().value_or("");
    if (kind == wire::LOG_EVENT && _active) {
        if (key == kLobbyEvent && !response->hasErrors()) {
            // Entering the lobby has been acknowledged, so now the player list can be asked for.
            if (auto node = backend()) node->getLobbyPlayers();
        } else if (key == kGetLobbyPlayers && !response->hasErrors()) {
            storeLobbyPlayers(member(response->scriptData(), "playerData"));
        }
        return;
    }
    const bool publicKey = key == kPublicKey;
    const bool privateKey = key == kPrivateKey;
    // An answer with errors holds no challenges but still counts as come.
    const runtime::Value challenges =
        response->hasErrors() ? runtime::Value() : response->get(wire::CHALLENGE_INSTANCES);
    // Kind and key together name one of the four lists: a list answer holds the player's own
    // games, a find answer the open ones. A list already received in this round is not accepted
    // again, so a repeated answer cannot double its rows.
    if (kind == wire::LIST_CHALLENGE && ((publicKey && !_playerPublicReceived) || (privateKey && !_playerPrivateReceived))) {
        (publicKey ? _playerPublicReceived : _playerPrivateReceived) = true;
        acceptList(challenges, true);
        finishRefresh();
    } else if (kind == wire::FIND_CHALLENGE &&
               ((publicKey && !_availablePublicReceived) || (privateKey && !_availablePrivateReceived))) {
        (publicKey ? _availablePublicReceived : _availablePrivateReceived) = true;
        acceptList(challenges, false);
        finishRefresh();
    } else if (kind == wire::JOIN_CHALLENGE && _joining) {
        // The join is over whatever its outcome, so flag and touch lock are released before errors
        // are looked at. A failed join thus leaves the lobby usable.
        _joining = false;
        if (auto sprite = lobbySprite()) sprite->setTouchable(true);
        // Taken out of the field before the set-up screen is pushed, so no old record remains for
        // a later join.
        const runtime::Value challenge = std::move(_joiningChallenge);
        _joiningChallenge = runtime::Value();
        stopListeningToResponsesWhenIdle();
        if (response->hasErrors() || !_active) return;
        // The count includes the own seat: a game for 4 has 3 opponents.
        pushSetupScreen(challenge, playerCountOf(challenge) - 1, isPublic(challenge));
    }
}

// Gathers into the pending lists, not into the display; finishRefresh shows them. An answer
// without an array, as after an error, adds nothing.
void OnlineMenuScreenNode::acceptList(const runtime::Value& challenges, bool playerList) {
    auto array = challenges.as<runtime::Array>();
    if (!array) return;
    auto node = backend();
    for (size_t i = 0; i < array->length(); ++i) {
        const runtime::Value challenge = array->get(i);
        if (playerList) {
            _playerChallenges.push_back(challenge);
            continue;
        }
        // Players who joined without taking a seat leave it free.
        if (node && playerCountOf(challenge) > static_cast<int32_t>(node->parseSetUpPlayerColors(challenge).size())) {
            // A game for 4 with 3 colours set up passes as 4 > 3 and is offered; with 4 set up it
            // is dropped as full. Without a back-end the colours cannot be read and no open game
            // is offered.
            _availableChallenges.push_back(challenge);
        }
    }
}

// Runs after each of the four answers and returns early for the first three, so both lists change
// in one go and rows do not appear piece by piece.
void OnlineMenuScreenNode::finishRefresh() {
    if (refreshInFlight()) return;
    stopListeningToResponsesWhenIdle();
    auto sprite = lobbySprite();
    // After detachBackend, or without a sprite, the refresh counts as finished but is not shown.
    if (!sprite || !_listenedOn) return;
    auto fill = [](engine::ui::ListView& list, std::vector<runtime::Value> rows) {
        // Replacing the rows could move the list, so the position is read before and put back
        // after.
        const double scroll = list.verticalScrollPosition();
        list.setItems(std::move(rows));
        list.setVerticalScrollPosition(scroll);
    };
    fill(*sprite->allGamesList(), sortedChallenges(std::move(_availableChallenges)));
    fill(*sprite->playerGamesList(), sortedChallenges(std::move(_playerChallenges)));
    // The vectors were moved from, which leaves their contents unspecified; clearing makes them
    // empty for certain.
    _availableChallenges.clear();
    _playerChallenges.clear();
    auto loop = _gameLoop.lock();
    // The wait before the next manual refresh is counted by the game loop from this point on. The
    // parent check keeps an action that is already in a loop from being added a second time.
    if (loop && _refreshAction->parentNode() == nullptr) loop->addNode(_refreshAction);
}

void OnlineMenuScreenNode::onMessage(BackendMessageEvent& event) {
    const auto& message = event.message();
    if (!message || message->kind() != wire::SCRIPT_MESSAGE) return;
    const std::string code = message->extCode();
    const runtime::Value data = message->data();
    if (code == LOBBY_PLAYER_CHANGED) {
        const runtime::Value id = member(data, "playerId");
        // Players are keyed by id, so a record without one cannot be stored or removed.
        if (!id.isString()) return;
        const runtime::Value inLobby = member(data, "isInLobby");
        // True stores or replaces the record and false removes it. Without a boolean the map stays
        // as it was, yet the display is still rebuilt below.
        if (inLobby.isBoolean() && inLobby.boolean()) {
            _players[id.toString()] = data;
        } else if (inLobby.isBoolean()) {
            _players.erase(id.toString());
        }
        showLobbyPlayers();
    } else if (code == LOBBY_CHAT_MESSAGE) {
        const runtime::Value id = member(data, "playerId");
        auto it = id.isString() ? _players.find(id.toString()) : _players.end();
        // The chat line carries just the sender's id; the name comes from the stored record. A
        // sender who is not in the map is traced and the line is not shown.
        if (it == _players.end()) {
            runtime::Trace::line("lobby chat: a message from " + (id.isString() ? id.toString() : std::string("?")) +
                                 " but has no playerName registered");
            return;
        }
        auto sprite = lobbySprite();
        if (!sprite) return;
        const runtime::Value text = member(data, "message");
        const runtime::Value name = member(it->second, "displayName");
        // Text and name are passed on as absent when they are not strings, which keeps a missing
        // value distinct from an empty one.
        sprite->chatDisplay()->addChatMessage(text.isString() ? std::optional<std::string>(text.toString())
                                                              : std::nullopt,
                                              dateOf(member(data, "time")),
                                              name.isString() ? std::optional<std::string>(name.toString())
                                                              : std::nullopt);
    }
}

void OnlineMenuScreenNode::storeLobbyPlayers(const runtime::Value& players) {
    // Merges into the map without clearing it, so players announced by a push before this answer
    // stay. A record for a known id replaces the earlier one.
    if (auto array = players.as<runtime::Array>()) {
        for (size_t i = 0; i < array->length(); ++i) {
            const runtime::Value record = array->get(i);
            const runtime::Value id = member(record, "playerId");
            if (id.isString()) _players[id.toString()] = record;
        }
    }
    showLobbyPlayers();
}

// Rebuilds the chat's whole player list from the map, in the map's order, after any change. Count
// and rows come from the same vector and therefore agree.
void OnlineMenuScreenNode::showLobbyPlayers() {
    auto sprite = lobbySprite();
    if (!sprite) return;
    std::vector<display::components::OnlineChatPlayerPtr> players;
    for (const auto& [id, record] : _players) {
        const runtime::Value name = member(record, "displayName");
        const runtime::Value inLobby = member(record, "isInLobby");
        players.push_back(std::make_shared<display::components::OnlineChatPlayer>(
            name.isString() ? std::optional<std::string>(name.toString()) : std::nullopt,
            inLobby.isBoolean() ? std::optional<bool>(inLobby.boolean()) : std::nullopt));
    }
    auto& chat = *sprite->chatDisplay();
    chat.setPlayerCount(static_cast<int32_t>(players.size()));
    chat.setPlayerData(players);
}

// Refresh.

void OnlineMenuScreenNode::refreshChallenges() {
    auto node = backend();
    // One refresh at a time: a second one would clear lists that the first is still filling.
    // Callers need no check of their own.
    if (refreshInFlight() || !node) return;
    // The flags must be down before the requests go out, because onResponse ignores an answer
    // whose flag is already up.
    _playerPublicReceived = _playerPrivateReceived = _availablePublicReceived = _availablePrivateReceived = false;
    _playerChallenges.clear();
    _availableChallenges.clear();
    // The button stays off through the refresh and the waiting time after it; onGateUpdated
    // switches it on again.
    if (auto sprite = lobbySprite()) sprite->refreshButton()->setEnabled(false);
    if (_listenedOn != node) {
        detachBackend();
        _listenedOn = node;
    }
    listenToResponses();
    // These four calls match the four flags. Dropping one of them would leave refreshInFlight true
    // and block later refreshes.
    node->listPlayerPublicChallenges(0, LIST_SIZE);
    node->listPlayerPrivateChallenges(0, LIST_SIZE);
    node->findAvailablePublicChallenges(0, LIST_SIZE);
    node->findAvailablePrivateChallenges(0, LIST_SIZE);
}

void OnlineMenuScreenNode::onGateUpdated() {
    // Called on each update of the action, so it returns until the interval is reached. The reset
    // comes before the button is enabled, which leaves the action ready for the next refresh.
    if (_refreshAction->totalTime() < CHALLENGES_REFRESH_INTERVAL) return;
    resetGate();
    if (auto sprite = lobbySprite()) sprite->refreshButton()->setEnabled(true);
}

void OnlineMenuScreenNode::resetGate() {
    // The reset drops ordinary listeners only; the update function stays.
    _refreshAction->reset();
}

// Lower scores are listed first: anything neither running nor issued, such as a complete game,
// gets 0 and leads, then running games, then issued ones.
int32_t OnlineMenuScreenNode::getStateScore(const runtime::Value& challenge) {
    const std::string state = stateOf(challenge);
    if (state == "RUNNING") return 1;
    if (state == "ISSUED") return 2;
    return 0;
}

// A game that names no current player counts as the user's turn. Otherwise the named colour's row
// must have the type "human"; an unknown colour, a missing row or a missing back-end gives false.
bool OnlineMenuScreenNode::isMyTurn(const runtime::Value& challenge) const {
    const runtime::Value current = member(member(challenge, wire::SCRIPT_DATA), "currentPlayer");
    if (!current.isString()) return true;
    auto node = backend();
    const auto color = colorNamed(current.toString());
    const auto row = node && color ? node->parsePlayerData(color, challenge) : nullptr;
    const runtime::Value type = row ? row->get("type") : runtime::Value();
    return type.isString() && type.toString() == "human";
}

// Sorts by state score, then among running games by whose turn it is, then private before public.
// For example, a complete game comes before a running one on the user's turn, that one before a
// running game on someone else's turn, and an issued game last.
std::vector<runtime::Value> OnlineMenuScreenNode::sortedChallenges(std::vector<runtime::Value> challenges) const {
    struct Keyed {
        runtime::Value challenge;
        int32_t score;
        bool myTurn;
        bool privateGame;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(challenges.size());
    for (auto& challenge : challenges) {
        const int32_t score = getStateScore(challenge);
        // The turn is worked out once per running game here and not in the comparison, which may
        // visit a game many times and would parse its data each time.
        const bool myTurn = score == 1 && isMyTurn(challenge);
        const bool privateGame = !isPublic(challenge);
        // The record is moved out last, after the keys above have been read from it.
        keyed.push_back({std::move(challenge), score, myTurn, privateGame});
    }
    orvik::collection::CollectionUtil::sortVector(keyed, [](const Keyed& a, const Keyed& b) {
        if (a.score != b.score) return a.score < b.score ? -1 : 1;
        if (a.score == 1 && a.myTurn != b.myTurn) return a.myTurn ? -1 : 1;
        if (a.privateGame != b.privateGame) return a.privateGame ? -1 : 1;
        // Games equal in all keys have no preferred order here.
        return 0;
    });
    std::vector<runtime::Value> sorted;
    sorted.reserve(keyed.size());
    for (auto& k : keyed) sorted.push_back(std::move(k.challenge));
    return sorted;
}

// Rows.

void OnlineMenuScreenNode::onAvailableGameTriggered(const runtime::Value& challenge) {
    auto node = backend();
    // While a join is out, further presses on open games are ignored, since there is one field for
    // the challenge being joined.
    if (!node || _joining) return;
    playClickSound();
    _joining = true;
    // The record is kept because the join answer is not used as its source: onResponse opens the
    // set-up screen from this copy.
    _joiningChallenge = challenge;
    if (_listenedOn != node) {
        detachBackend();
        _listenedOn = node;
    }
    listenToResponses();
    // Locks the whole lobby until the join answer arrives, which unlocks it on success and on
    // failure.
    if (auto sprite = lobbySprite()) sprite->setTouchable(false);
    node->joinChallenge(textOf(member(challenge, "challengeId")),
                        shortCodeOf(challenge) == BackendNode::privateChallengeShortCode);
}

void OnlineMenuScreenNode::onPlayerGameTriggered(const runtime::Value& challenge) {
    auto node = backend();
    // A press on one of the user's own games takes one of three ways: the set-up screen, the game
    // screen or the finished screen, depending on the state and on whether the user already has an
    // outcome.
    if (!node) return;
    playClickSound();
    const std::string state = stateOf(challenge);
    // Any state but running or complete means that the game has not started, so its seats are
    // still being set up.
    if (state != "RUNNING" && state != "COMPLETE") {
        pushSetupScreen(challenge, playerCountOf(challenge) - 1, isPublic(challenge));
        return;
    }
    const auto own = node->parseConnectedPlayerColor(challenge);
    // A running game can be over for this user already, for instance when an outcome is recorded
    // while the others play on. It then opens the finished screen and not the game. Without a
    // connected colour there is no outcome to read.
    const bool hasOutcome = own && !node->parsePlayerOutcome(own, challenge).isNull();
    auto& navigator = menus::support::navigatorOf(*this);
    auto roots = menus::support::gameRootsOf(*this);
    // Without a root factory the game is built asynchronously and stored in the application
    // folder.
    const bool async = roots ? roots->async() : true;
    const StorageFolder storage = roots ? roots->storage() : StorageFolder::application();
    // A record the game cannot be built from opens nothing; the lobby stays.
    std::shared_ptr<NetworkGameRootNode> root;
    quandrel::display::ScreenNodePtr screen;
    try {
        root = quandrel::core::Node::create<NetworkGameRootNode>(challenge, maxGameUIScale(), async, storage);
        root->setDisableLastTurnReplay(state == "COMPLETE");
        if (state == "RUNNING" && !hasOutcome) {
            // Made first: without a game screen no root joins the scene.
            screen = navigator.createScreen(menus::ScreenNames::GAME_SCREEN);
            if (auto game = std::dynamic_pointer_cast<display::navigation::screens::game::GameScreenNode>(screen)) {
                // Its menu leads back here, not to the main menu.
                game->menuScreenClass = &OnlineMenuScreenNode::staticClass();
            }
        }
        // The restore and the replay of the log run inside the add.
        menus::support::sceneOf(*this).addNode(root);
    } catch (const runtime::error::Error& error) {
        runtime::Trace::line("online lobby: the game " + textOf(member(challenge, "challengeId")) +
                             " cannot be opened: " + error.toString());
        // The failure may come during the add, when the root is already in the scene; it is taken
        // out again so that no half-built game stays behind.
        if (root && root->parentNode()) root->removeFromParent();
        return;
    }
    if (screen) {
        navigator.pushScreen(screen, true);
        return;
    }
    if (state == "COMPLETE") {
        // A complete game can be restored to a point before its end phase. The victory points are
        // then calculated and the phase set, in that order and before the finished screen is made.
        // The check on the phase keeps a game that did reach its end from being scored twice.
        auto model = root->gameModel();
        auto rules = root->gameRules();
        if (model && rules && model->gamePhase() != model::GamePhaseType::EndGame()) {
            rules->calculateteVictoryPointsOnEndGame(model);
            model->setGamePhase(model::GamePhaseType::EndGame());
        }
    }
    navigator.pushScreen(
        quandrel::core::Node::create<menus::GameFinishedScreenNode>(maxScale(), maxGameUIScale(), audioManager()),
        true);
}

void OnlineMenuScreenNode::onPlayerGameCanceled(const runtime::Value& challenge) {
    // One leave question at a time, so the id stored below is the one the open popup asks about.
    if (_leaveShown) return;
    playClickSound();
    // Kept as a field because the confirm event is handled without a challenge; onLeaveConfirmed
    // sends this id.
    _leavingChallenge = textOf(member(challenge, "challengeId"));
    const auto& texts = *localeService();
    auto get = [&](std::string_view key) { return texts.getString(MenuConst::MENU_UI_BUNDLE, key); };
    auto& navigator = menus::support::navigatorOf(*this);
    _leaveShown = true;
    // The listeners are in place before the popup is shown, so no answer to it can be missed.
    navigator.addEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                               Listener::of(this, &OnlineMenuScreenNode::onLeaveConfirmed));
    navigator.addEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                               Listener::of(this, &OnlineMenuScreenNode::onLeaveCancelled));
    navigator.showConfirmationPopup(get(MenuConst::GAME_LEAVE_POPUP_TITLE_TEXT),
                                    get(MenuConst::GAME_LEAVE_POPUP_DESC_TEXT),
                                    get(MenuConst::GAME_LEAVE_CONFIRM_TEXT), get(MenuConst::GAME_LEAVE_CANCEL_TEXT),
                                    true);
}

void OnlineMenuScreenNode::onLeaveConfirmed() {
    playClickSound();
    // The listeners go first, as the same confirm event is used by the create and friends popups.
    stopListeningToLeave();
    if (auto node = backend()) node->leaveChallenge(_leavingChallenge);
    // Asked for after the leave request has been sent, so that the new lists can do without the
    // game. If a refresh is already out, this call does nothing.
    refreshChallenges();
    menus::support::navigatorOf(*this).hideConfirmationPopup(true);
}

void OnlineMenuScreenNode::onLeaveCancelled() {
    playClickSound();
    stopListeningToLeave();
    menus::support::navigatorOf(*this).hideConfirmationPopup(true);
}

void OnlineMenuScreenNode::stopListeningToLeave() {
    // The flag tells whether the listeners are on, so this can be called from any exit, including
    // deactivation, and a repeat has no effect.
    if (!_leaveShown) return;
    _leaveShown = false;
    if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                                       Listener::of(this, &OnlineMenuScreenNode::onLeaveConfirmed));
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                                       Listener::of(this, &OnlineMenuScreenNode::onLeaveCancelled));
    }
}

// Creating a game.

void OnlineMenuScreenNode::onCreateGame() {
    // Covers the whole flow: the first popup, the friends popup and the gap between them, when
    // _afterHide holds the next step. A press in that gap would otherwise start a second flow.
    if (_createShown || _friendsShown || _afterHide) return;
    playClickSound();
    // A new flow begins with a public game for two; later changes are written to these two fields.
    _pendingPlayerCount = 2;
    _pendingPublic = true;
    showCreatePopup();
}

// Also used to come back from the friends popup, so it shows the pending values and does not reset
// them.
void OnlineMenuScreenNode::showCreatePopup() {
    auto& navigator = menus::support::navigatorOf(*this);
    _createShown = true;
    navigator.addEventListener(NavigatorCreateOnlineGamePopupEvent::CHANGED,
                               Listener::of(this, &OnlineMenuScreenNode::onCreateChanged));
    navigator.addEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                               Listener::of(this, &OnlineMenuScreenNode::onCreateConfirmed));
    navigator.addEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                               Listener::of(this, &OnlineMenuScreenNode::onCreateCancelled));
    navigator.showCreateOnlineGamePopup(true, _pendingPlayerCount, _pendingPublic);
}

void OnlineMenuScreenNode::onCreateChanged(NavigatorCreateOnlineGamePopupEvent& event) {
    // Each change in the popup is stored at once, because the confirm handler takes no event and
    // reads these fields.
    _pendingPlayerCount = event.playerCount();
    _pendingPublic = event.publicAccess();
}

void OnlineMenuScreenNode::onCreateConfirmed() {
    stopListeningToCreate();
    auto& navigator = menus::support::navigatorOf(*this);
    // The next step waits until this popup is hidden, as it opens a screen or another popup. It is
    // registered before the hide is requested, so the hide event cannot slip past.
    afterPopupHidden([this] {
        if (_pendingPublic) {
            // An empty challenge means a new game. For a chosen count of 4 it is pushed with 3
            // opponents.
            pushSetupScreen(runtime::Value(), _pendingPlayerCount - 1, true);
            return;
        }
        auto& nav = menus::support::navigatorOf(*this);
        // Friends are handed over as plain records with an id and a display name;
        // onFriendsConfirmed reads the same "id" back. Without a back-end the list is empty and
        // the popup still opens.
        auto friends = orvik::collection::ArrayList::create();
        if (auto node = backend()) {
            for (const auto& f : node->friends()) {
                auto record = std::make_shared<runtime::PlainObject>();
                record->set("id", runtime::Value(f.id));
                record->set("displayName", runtime::Value(f.displayName));
                friends->add(runtime::Value(record));
            }
        }
        _friendsShown = true;
        nav.addEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                             Listener::of(this, &OnlineMenuScreenNode::onFriendsConfirmed));
        nav.addEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                             Listener::of(this, &OnlineMenuScreenNode::onFriendsCancelled));
        // One less than the player count, because the own seat needs no friend.
        nav.showSelectOnlineFriendsPopup(true, friends, _pendingPlayerCount - 1);
    });
    navigator.hideConfirmationPopup(true);
}

void OnlineMenuScreenNode::onCreateCancelled() {
    stopListeningToCreate();
    menus::support::navigatorOf(*this).hideConfirmationPopup(true);
}

void OnlineMenuScreenNode::stopListeningToCreate() {
    if (!_createShown) return;
    _createShown = false;
    if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
        navigator->removeEventListener(NavigatorCreateOnlineGamePopupEvent::CHANGED,
                                       Listener::of(this, &OnlineMenuScreenNode::onCreateChanged));
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                                       Listener::of(this, &OnlineMenuScreenNode::onCreateConfirmed));
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                                       Listener::of(this, &OnlineMenuScreenNode::onCreateCancelled));
    }
}

void OnlineMenuScreenNode::onFriendsConfirmed(NavigatorSelectOnlineFriendsPopupEvent& event) {
    // The ids are copied out of the event now, since the set-up screen is pushed later, when the
    // event is over. An entry without a string id is skipped, and no selection gives an empty
    // list.
    std::vector<std::string> ids;
    if (const auto& picked = event.friends()) {
        for (int32_t i = 0; i < picked->size(); ++i) {
            const runtime::Value id = member(picked->get(i), "id");
            if (id.isString()) ids.push_back(id.toString());
        }
    }
    stopListeningToFriends();
    const int32_t opponents = _pendingPlayerCount - 1;
    // Count and ids are captured by value, so they hold until the popup has gone.
    afterPopupHidden([this, opponents, ids] { pushSetupScreen(runtime::Value(), opponents, false, ids); });
    menus::support::navigatorOf(*this).hideConfirmationPopup(true);
}

void OnlineMenuScreenNode::onFriendsCancelled() {
    stopListeningToFriends();
    // Back to the first popup, as last chosen.
    afterPopupHidden([this] { showCreatePopup(); });
    menus::support::navigatorOf(*this).hideConfirmationPopup(true);
}

// Works like the other two stop methods: it lowers its flag first and tolerates a missing
// navigator, since it may run while the screen is being left.
void OnlineMenuScreenNode::stopListeningToFriends() {
    if (!_friendsShown) return;
    _friendsShown = false;
    if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CONFIRM,
                                       Listener::of(this, &OnlineMenuScreenNode::onFriendsConfirmed));
        navigator->removeEventListener(NavigatorConfirmationPopupEvent::CANCEL,
                                       Listener::of(this, &OnlineMenuScreenNode::onFriendsCancelled));
    }
}

// There is one slot for the next step, so a new one replaces any that is waiting. The step runs
// once, at the next hide event.
void OnlineMenuScreenNode::afterPopupHidden(std::function<void()> then) {
    _afterHide = std::move(then);
    menus::support::navigatorOf(*this).addEventListener(NavigatorPopupEvent::HIDE,
                                                        Listener::of(this, &OnlineMenuScreenNode::onPopupHidden));
}

void OnlineMenuScreenNode::onPopupHidden() {
    menus::support::navigatorOf(*this).removeEventListener(NavigatorPopupEvent::HIDE,
                                                           Listener::of(this, &OnlineMenuScreenNode::onPopupHidden));
    // The slot is emptied before the step runs. The step may push a screen and so deactivate this
    // one, and onDeactivated must not find it still pending; the step may also set a new one.
    auto then = std::move(_afterHide);
    _afterHide = nullptr;
    if (then) then();
}

// The single way from the lobby to the set-up screen, for joined, waiting and new games alike. The
// friend ids matter for private new games; the other callers leave them out.
void OnlineMenuScreenNode::pushSetupScreen(const runtime::Value& challenge, int32_t opponentCount, bool publicGame,
                                           const std::vector<std::string>& friendIds) {
    auto& navigator = menus::support::navigatorOf(*this);
    // Without a registered factory for the screen the press is traced and the lobby stays as it
    // is.
    if (!navigator.hasScreenFactory(menus::ScreenNames::SETUP_ONLINE_GAME_SCREEN)) {
        runtime::Trace::line("online lobby: no set-up screen in this build");
        return;
    }
    auto ids = std::make_shared<runtime::Array>();
    for (const auto& id : friendIds) ids->push(runtime::Value(id));
    auto argument = std::make_shared<runtime::PlainObject>();
    // The argument carries an explicit null for a new game, so an undefined value does not reach
    // the set-up screen.
    argument->set("challenge", challenge.isNullish() ? runtime::Value(nullptr) : challenge);
    argument->set("opponentCount", runtime::Value(static_cast<double>(opponentCount)));
    argument->set("publicGame", runtime::Value(publicGame));
    argument->set("selectedFriendIds", runtime::Value(ids));
    navigator.pushScreen(navigator.createScreen(menus::ScreenNames::SETUP_ONLINE_GAME_SCREEN, runtime::Value(argument)),
                         true);
}

}  // namespace tavimore::online::screens
