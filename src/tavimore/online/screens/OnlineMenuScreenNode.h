#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "runtime/Value.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"

namespace quandrel::game {
class DelegateActionNode;
class GameLoopNode;
}  // namespace quandrel::game
namespace tavimore::backend {
class BackendNode;
class BackendEvent;
class BackendMessageEvent;
class BackendResponseEvent;
}  // namespace tavimore::backend
namespace tavimore::display::navigation::events {
class NavigatorCreateOnlineGamePopupEvent;
class NavigatorSelectOnlineFriendsPopupEvent;
}  // namespace tavimore::display::navigation::events

namespace tavimore::online {
class OnlineMenuScreenSprite;
}

namespace tavimore::online::screens {

// The online lobby ("OnlineMenuScreen"), between the play menu and every
// online game: ONLINE GAMES (public and friends-only challenges with a free
// seat) and YOUR GAMES (the player's own), the lobby's players and chat,
// and the ways into a game. CREATE GAME, a joined challenge and a gathering
// game of one's own lead to the set-up screen, made by name
// (ScreenNames::SETUP_ONLINE_GAME_SCREEN) with a plain object of
// "challenge" (the record or null), "opponentCount", "publicGame" and
// "selectedFriendIds" (an Array of back-end player ids); a running game
// leads to the game screen through a network game root (its menu leading
// back here), a finished one to the final scores. A record the game cannot
// be built from opens nothing (a trace line says why).
//
// While shown it is in the back-end's lobby (entered on activation, left on
// deactivation). A refresh asks four lists at once and shows them only when
// all four have answered, in any order; REFRESH then stays off for 7.5 s of
// frame time (the gate "RefreshChallenges" under "GameLoop"), so the button
// cannot flood the back-end. Nothing else refreshes but activation and
// leaving a game: no push does.
//
// A refresh under way when the lobby is covered still completes; answers
// that come after the lobby left the scene change nothing.
class OnlineMenuScreenNode : public display::navigation::screens::menu::BaseMenuScreenNode {
    ORVIK_CLASS(OnlineMenuScreenNode)
public:
    static constexpr const char* NODE_NAME = "OnlineMenuScreen";
    static constexpr double CHALLENGES_REFRESH_INTERVAL = 7.5;
    static constexpr const char* REFRESH_ACTION_NAME = "RefreshChallenges";
    static constexpr int32_t LIST_SIZE = 50;
    static constexpr const char* LOBBY_PLAYER_CHANGED = "lobbyPlayerChanged";
    static constexpr const char* LOBBY_CHAT_MESSAGE = "lobbyChatMessage";

    OnlineMenuScreenNode(double maxScale, double maxGameUIScale,
                         std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~OnlineMenuScreenNode() override;

    std::shared_ptr<backend::BackendNode> backend() const noexcept { return _backend.lock(); }
    std::shared_ptr<OnlineMenuScreenSprite> lobbySprite() const;
    const std::shared_ptr<quandrel::game::DelegateActionNode>& refreshAction() const noexcept { return _refreshAction; }
    bool refreshInFlight() const noexcept;
    // Back-end player id to the lobby player record, as last heard.
    const std::map<std::string, runtime::Value>& lobbyPlayers() const noexcept { return _players; }
    bool joining() const noexcept { return _joining; }

    // The order of both lists: finished, running (the player's turn first),
    // gathering; private before public; otherwise as received.
    std::vector<runtime::Value> sortedChallenges(std::vector<runtime::Value> challenges) const;
    // Whether it is the signed-in player's turn in a challenge (none to move counts as so).
    bool isMyTurn(const runtime::Value& challenge) const;
    static int32_t getStateScore(const runtime::Value& challenge);

    // What the controls do (the tests use them too).
    void refreshChallenges();
    void onCreateGame();
    void onAvailableGameTriggered(const runtime::Value& challenge);
    void onPlayerGameTriggered(const runtime::Value& challenge);
    void onPlayerGameCanceled(const runtime::Value& challenge);
    void onLogout();
    void onChatTextEntered(const std::string& text);

protected:
    std::shared_ptr<display::navigation::screens::BaseScreenSprite> createSprite() override;
    void onActivated() override;
    void onDeactivated() override;
    void onRemoveFromScene() override;

private:
    void popSelf(bool animated);
    void onTransitionComplete();
    void onDisconnected();
    void onResponse(backend::BackendResponseEvent& event);
    void onMessage(backend::BackendMessageEvent& event);
    void listenToResponses();
    void stopListeningToResponsesWhenIdle();
    void acceptList(const runtime::Value& challenges, bool playerList);
    void finishRefresh();
    void storeLobbyPlayers(const runtime::Value& players);
    void showLobbyPlayers();
    void onGateUpdated();
    void resetGate();
    void wireControls();
    void unwireControls();
    void detachBackend();

    void showCreatePopup();
    void onCreateChanged(display::navigation::events::NavigatorCreateOnlineGamePopupEvent& event);
    void onCreateConfirmed();
    void onCreateCancelled();
    void stopListeningToCreate();
    void onFriendsConfirmed(display::navigation::events::NavigatorSelectOnlineFriendsPopupEvent& event);
    void onFriendsCancelled();
    void stopListeningToFriends();
    void afterPopupHidden(std::function<void()> then);
    void onPopupHidden();
    void onLeaveConfirmed();
    void onLeaveCancelled();
    void stopListeningToLeave();
    void pushSetupScreen(const runtime::Value& challenge, int32_t opponentCount, bool publicGame,
                         const std::vector<std::string>& friendIds = {});

    std::weak_ptr<backend::BackendNode> _backend;
    std::weak_ptr<quandrel::game::GameLoopNode> _gameLoop;
    // The node the listeners are on (the reference may be cleared first).
    std::shared_ptr<backend::BackendNode> _listenedOn;
    bool _listeningToResponses = false;
    bool _active = false;
    bool _waitingForTransition = false;
    bool _playerPublicReceived = true;
    bool _playerPrivateReceived = true;
    bool _availablePublicReceived = true;
    bool _availablePrivateReceived = true;
    bool _joining = false;
    runtime::Value _joiningChallenge;
    std::vector<runtime::Value> _playerChallenges;
    std::vector<runtime::Value> _availableChallenges;
    std::map<std::string, runtime::Value> _players;
    std::shared_ptr<quandrel::game::DelegateActionNode> _refreshAction;
    std::vector<std::pair<std::shared_ptr<engine::notice::NoticeDispatcher>, uint64_t>> _controlListeners;

    // The popup flows: the configuration of a new game, and which popup's
    // answers are listened to.
    int32_t _pendingPlayerCount = 2;
    bool _pendingPublic = true;
    bool _createShown = false;
    bool _friendsShown = false;
    bool _leaveShown = false;
    std::string _leavingChallenge;
    std::function<void()> _afterHide;
};

}  // namespace tavimore::online::screens
