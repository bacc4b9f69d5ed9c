#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/notice/NoticeDispatcher.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace engine::animation {
class Tween;
}
namespace engine::audio {
class Sound;
class SoundManager;
}
namespace tavimore::backend {
class BackendNode;
class BackendMessageEvent;
class BackendResponseEvent;
}  // namespace tavimore::backend
namespace tavimore::display::components {
class OnlineChatDisplay;
}
namespace tavimore::display::game::ui {
class UILayerDisplay;
}
namespace tavimore::display::navigation::screens::game::controllers {
class IGameScreenSprite;
}

namespace tavimore::online {

// The chat panel of an online game ("InGameChatUpdater" among the game's
// updaters). It opens and shuts the panel the game screen gave the HUD
// (shutting off board and panel input while it is open), fills it on the
// first opening with the messages stored with the challenge, adds the live
// ones of this challenge as they arrive, sends what the player types (shown
// only when the back-end echoes it) and keeps the list of the ready seats,
// each marked present or absent in the online lobby.
//
// It never touches the turn engine and has no `enabled` flag: it works
// while its four references are set and lets go of everything when one goes.
class InGameChatUpdaterNode : public quandrel::core::Node {
    ORVIK_CLASS(InGameChatUpdaterNode)
public:
    static constexpr const char* NAME = "InGameChatUpdater";
    static constexpr double CHAT_SHOW_HIDE_DURATION = 0.35;
    static constexpr const char* CHAT_MESSAGE = "challengeChatMessage";
    static constexpr const char* LOBBY_PLAYER_CHANGED = "lobbyPlayerChanged";
    static constexpr const char* GET_LOBBY_PLAYERS = "getLobbyPlayers";

    // The challenge record as the back-end node reports it; the argument
    // error "the challenge record has no \"challengeId\"" for one without.
    explicit InGameChatUpdaterNode(runtime::Value challenge);
    ~InGameChatUpdaterNode() override;

    const std::string& challengeId() const noexcept { return _challengeId; }
    bool chatInitialized() const noexcept { return _chatInitialized; }
    // Back-end player id to name, and to whether the player is in the lobby.
    const std::map<std::string, std::optional<std::string>>& playerNames() const noexcept { return _names; }
    const std::map<std::string, bool>& playerLobby() const noexcept { return _lobby; }
    const std::shared_ptr<display::components::OnlineChatDisplay>& chatDisplay() const noexcept { return _chat; }

    // The reference group's handler; only the framework calls it.
    void onReferencesChanged(bool allSet);

private:
    void setUp();
    void tearDown();
    void onHudChatSelected();
    void onPanelChatTriggered();
    void toggle();
    void initialFill();
    void refreshPlayerList();
    void onTextEntered(const std::string& text);
    void onChatMessage(backend::BackendMessageEvent& event);
    void onLobbyMessage(backend::BackendMessageEvent& event);
    void onResponse(backend::BackendResponseEvent& event);
    void setInteraction(bool enabled);
    void addMessage(const runtime::Value& entry);

    runtime::Value _challenge;
    std::string _challengeId;

    std::weak_ptr<backend::BackendNode> _backend;
    std::weak_ptr<quandrel::core::Node> _gameScreen;
    std::weak_ptr<quandrel::core::Node> _uiController;
    std::weak_ptr<quandrel::core::Node> _boardController;

    // Held while the group is complete, so that teardown lets go of what
    // it listened to even when the references are already cleared.
    std::shared_ptr<backend::BackendNode> _listenedBackend;
    std::shared_ptr<quandrel::core::Node> _listenedUIController;
    bool _listeningToResponses = false;

    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<engine::audio::Sound> _clickSound;
    std::shared_ptr<display::navigation::screens::game::controllers::IGameScreenSprite> _sprite;
    std::shared_ptr<display::game::ui::UILayerDisplay> _uiLayer;
    std::shared_ptr<display::components::OnlineChatDisplay> _chat;
    engine::notice::NoticeDispatcher::ListenerId _buttonListener = 0;
    engine::notice::NoticeDispatcher::ListenerId _textListener = 0;
    std::shared_ptr<engine::animation::Tween> _tween;

    bool _chatInitialized = false;
    std::map<std::string, std::optional<std::string>> _names;
    std::map<std::string, bool> _lobby;
};

using InGameChatUpdaterNodePtr = std::shared_ptr<InGameChatUpdaterNode>;

}  // namespace tavimore::online
