/*
 * Runs the in-game chat panel from the moment a group of references is complete until one of them
 * is lost. onReferencesChanged() drives setUp() and tearDown(), which must mirror each other
 * listener for listener. Between them, back-end messages and one lobby reply flow into two maps
 * keyed by player id, one for names and one for lobby presence, and refreshPlayerList() turns
 * these into the rows the panel shows. Chat entries, stored or live, go through addMessage(),
 * which looks up the sender in the same name map. The panel's slide is a tween started by
 * toggle().
 */
#include "tavimore/online/InGameChatUpdaterNode.h"

#include <chrono>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/Button.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/backend/BackendMessageEvent.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponse.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/display/components/ChatTextEnteredNotice.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/components/OnlineChatPlayer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"

namespace tavimore::online {

using backend::BackendMessageEvent;
using backend::BackendResponseEvent;
using display::components::OnlineChatDisplay;
using quandrel::event::Listener;
namespace controllers = display::navigation::screens::game::controllers;

// The names in the last method entry are the registered field names above it, not the C++ members,
// so renaming a field means changing both places.
ORVIK_DEFINE_CLASS(InGameChatUpdaterNode, "com.veltrane.online::InGameChatUpdaterNode", quandrel::core::Node,
                   .field("backend", "GlobalReference", "Backend", &InGameChatUpdaterNode::_backend)
                       .field("gameScreen", "GlobalReference", "TavimoreScreenNavigator/GameScreen",
                              &InGameChatUpdaterNode::_gameScreen)
                       .field("uiController", "GlobalReference", "GameRoot://Controllers/UIController",
                              &InGameChatUpdaterNode::_uiController)
                       .field("boardController", "GlobalReference", "GameRoot://Controllers/BoardController",
                              &InGameChatUpdaterNode::_boardController)
                       .method("onReferencesChanged", "OnReferenceChanged",
                               "backend, gameScreen, uiController, boardController",
                               &InGameChatUpdaterNode::onReferencesChanged))

namespace {

// Anything that is not a plain object gives an empty value instead of failing, so calls can be
// nested: in initialFill() a challenge without "scriptData" simply yields no "chatMessages".
runtime::Value member(const runtime::Value& object, const std::string& key) {
    auto plain = object.as<runtime::PlainObject>();
    return plain ? plain->get(key) : runtime::Value();
}

// No conversion takes place: a number or a missing key gives nullopt, which callers treat as "no
// id" or "no name", distinct from an empty string.
std::optional<std::string> stringOf(const runtime::Value& value) {
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

// Reads the time as milliseconds since the clock's epoch and drops any fraction: 1500.9 becomes
// 1500 ms, a second and a half after the epoch. A value that is not a number counts as 0, the
// epoch itself.
std::chrono::system_clock::time_point dateOf(const runtime::Value& time) {
    const auto ms = std::chrono::milliseconds(static_cast<int64_t>(time.isNumber() ? time.number() : 0));
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(ms));
}

}  // namespace

InGameChatUpdaterNode::InGameChatUpdaterNode(runtime::Value challenge)
    : Node(NAME), _challenge(std::move(challenge)) {
    // Read from the member because the parameter has already been moved from. The id has to be a
    // non-empty string, since it later filters incoming messages and addresses outgoing ones.
    const runtime::Value id = member(_challenge, "challengeId");
    if (!id.isString() || id.toString().empty()) {
        throw runtime::error::ArgumentError("the challenge record has no \"challengeId\"");
    }
    _challengeId = id.toString();
}

InGameChatUpdaterNode::~InGameChatUpdaterNode() = default;

void InGameChatUpdaterNode::onReferencesChanged(bool allSet) {
    if (allSet) {
        setUp();
    } else {
        tearDown();
    }
}

// Every step from the game screen to the chat display passes null on, so without a display the
// node still tracks names and lobby presence, while toggle() and the list refresh do nothing. The
// back-end, in contrast, is used without a check and relies on the reference group being complete.
void InGameChatUpdaterNode::setUp() {
    if (auto* scene = sceneNode()) {
        _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
    }
    _clickSound = _audioManager ? _audioManager->sound("click") : nullptr;

    auto screenNode = _gameScreen.lock();
    if (auto* screen = dynamic_cast<controllers::IGameScreen*>(screenNode.get())) _sprite = screen->display();
    _uiLayer = _sprite ? _sprite->uiLayer() : nullptr;
    _chat = _uiLayer ? _uiLayer->chatDisplay() : nullptr;

    // Strong pointers are taken here so that tearDown() can unregister from the very objects that
    // were listened to, whatever has become of the weak references by then.
    _listenedBackend = _backend.lock();
    _listenedUIController = _uiController.lock();
    if (auto* ui = dynamic_cast<controllers::IUIController*>(_listenedUIController.get())) {
        ui->eventDispatcher().addEventListener(controllers::event::UIControllerEvent::CHAT_SELECTED,
                                               Listener::of(this, &InGameChatUpdaterNode::onHudChatSelected));
    }
    if (_chat) {
        // Both lambdas capture a bare this, so the returned ids are kept for tearDown() to remove
        // them.
        _buttonListener = _chat->chatButton()->addNoticeListener(
            engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) { onPanelChatTriggered(); });
        _textListener =
            _chat->addNoticeListener(OnlineChatDisplay::TEXT_ENTERED_EVENT, [this](engine::notice::Notice& n) {
                onTextEntered(static_cast<display::components::ChatTextEnteredNotice&>(n).text());
            });
    }
    _listenedBackend->addEventListener(BackendMessageEvent::MESSAGE,
                                       Listener::of(this, &InGameChatUpdaterNode::onChatMessage));

    // Seeds both maps with the ready seats, each absent until the back-end says otherwise. The
    // handlers below only update ids found here, so this has to be done before the lobby is asked.
    // A player without a name still gets an entry, holding nullopt.
    for (const auto& color : _listenedBackend->parseReadyPlayerColors(_challenge)) {
        if (!color) continue;  // a name that is no seat
        auto row = _listenedBackend->parsePlayerData(color, _challenge);
        if (!row) continue;
        const auto id = stringOf(row->get("playerId"));
        if (!id) continue;
        _names[*id] = stringOf(row->get("name"));
        _lobby[*id] = false;
    }

    _listenedBackend->addEventListener(BackendMessageEvent::MESSAGE,
                                       Listener::of(this, &InGameChatUpdaterNode::onLobbyMessage));
    _listenedBackend->addEventListener(BackendResponseEvent::RESPONSE,
                                       Listener::of(this, &InGameChatUpdaterNode::onResponse));
    _listeningToResponses = true;
    // Asked last, once the response listener and the maps are in place, so that even an immediate
    // reply finds both ready.
    _listenedBackend->getLobbyPlayers();
}

// Each part is checked before use, so this also works when setUp() never ran or ran without a chat
// display. Listeners are removed before the pointers they hang on are reset, and the cleared
// pointers then make the remaining handlers return early.
void InGameChatUpdaterNode::tearDown() {
    removeEventListeners();
    _names.clear();
    _lobby.clear();
    if (_listenedUIController) {
        if (auto* ui = dynamic_cast<controllers::IUIController*>(_listenedUIController.get())) {
            ui->eventDispatcher().removeEventListener(controllers::event::UIControllerEvent::CHAT_SELECTED,
                                                      Listener::of(this, &InGameChatUpdaterNode::onHudChatSelected));
        }
        _listenedUIController.reset();
    }
    if (_chat) {
        if (_buttonListener) _chat->chatButton()->removeNoticeListener(_buttonListener);
        if (_textListener) _chat->removeNoticeListener(_textListener);
    }
    // Zero stands for "not registered", which the checks above test for.
    _buttonListener = 0;
    _textListener = 0;
    if (_listenedBackend) {
        _listenedBackend->removeEventListener(BackendMessageEvent::MESSAGE,
                                              Listener::of(this, &InGameChatUpdaterNode::onChatMessage));
        _listenedBackend->removeEventListener(BackendMessageEvent::MESSAGE,
                                              Listener::of(this, &InGameChatUpdaterNode::onLobbyMessage));
        _listenedBackend->removeEventListener(BackendResponseEvent::RESPONSE,
                                              Listener::of(this, &InGameChatUpdaterNode::onResponse));
        _listenedBackend.reset();
    }
    _listeningToResponses = false;
    _chat.reset();
    _uiLayer.reset();
    _sprite.reset();
    _clickSound.reset();
    _audioManager.reset();
}

// The two controllers are looked up separately, so one that is gone does not keep the other from
// being switched.
void InGameChatUpdaterNode::setInteraction(bool enabled) {
    if (auto board = std::dynamic_pointer_cast<controllers::BoardControllerNode>(_boardController.lock())) {
        board->setUserBoardInteractionEnabled(enabled);
    }
    if (auto* ui = dynamic_cast<controllers::IUIController*>(_uiController.lock().get())) {
        ui->setUserPanelInteractionEnabled(enabled);
    }
}

void InGameChatUpdaterNode::onHudChatSelected() {
    setInteraction(false);
    toggle();
}

void InGameChatUpdaterNode::onPanelChatTriggered() {
    // Played on its own, not as a queued effect, but still only while the
    // player has effects on.
    if (_clickSound && _audioManager && _audioManager->effectsEnabled()) {
        _clickSound->play(_audioManager->effectsVolume());
    }
    setInteraction(true);
    toggle();
}

// Only a panel fully shut or fully open reacts: 0 slides to 1, 1 slides to 0, and a value between,
// such as 0.4, is left alone. The exact comparison depends on the tween ending precisely on its
// target; a slide that stopped at 0.999 would leave the panel unable to toggle.
void InGameChatUpdaterNode::toggle() {
    if (!_chat) return;
    if (!_chatInitialized) {
        // Set before filling, so the stored messages are added on the first call only and later
        // openings do not repeat them.
        _chatInitialized = true;
        initialFill();
    }
    const double visibility = _chat->visibility();
    double target;
    if (visibility == 0) {
        target = 1;
    } else if (visibility == 1) {
        target = 0;
    } else {
        return;  // a slide is under way
    }
    _tween = std::make_shared<engine::animation::Tween>(_chat.get(), CHAT_SHOW_HIDE_DURATION,
                                                        engine::animation::Tween::Easing::EaseOut);
    // The callbacks hold the display weakly, so a running slide does not keep it alive; once it is
    // gone, reading gives 0 and writing does nothing.
    std::weak_ptr<OnlineChatDisplay> weak = _chat;
    _tween->animate([weak] { auto chat = weak.lock(); return chat ? chat->visibility() : 0.0; },
                    [weak](double value) {
                        if (auto chat = weak.lock()) chat->setVisibility(value);
                    },
                    target);
    engine::animation::AnimationClock::main().add(_tween);
}

// Uses _chat unchecked, so callers must make sure it is set. An unknown sender and a known one
// without a name both reach the display as nullopt.
void InGameChatUpdaterNode::addMessage(const runtime::Value& entry) {
    std::optional<std::string> name;
    if (const auto id = stringOf(member(entry, "playerId"))) {
        auto it = _names.find(*id);
        if (it != _names.end()) name = it->second;
    }
    _chat->addChatMessage(stringOf(member(entry, "message")), dateOf(member(entry, "time")), name);
}

void InGameChatUpdaterNode::initialFill() {
    if (auto stored = member(member(_challenge, "scriptData"), "chatMessages").as<runtime::Array>()) {
        for (size_t i = 0; i < stored->length(); ++i) addMessage(stored->get(i));
    }
    refreshPlayerList();
}

// Rebuilds the whole list from the challenge and the two maps on every call. With three ready
// seats, one in the lobby, one not and one without a player id, it shows three rows and a count of
// 1: the seat without an id stays listed, unnamed and absent.
void InGameChatUpdaterNode::refreshPlayerList() {
    if (!_chat || !_listenedBackend) return;
    std::vector<display::components::OnlineChatPlayerPtr> players;
    int32_t present = 0;
    for (const auto& color : _listenedBackend->parseReadyPlayerColors(_challenge)) {
        if (!color) continue;
        const auto id = _listenedBackend->parsePlayerId(color, _challenge);
        std::optional<std::string> name;
        bool inLobby = false;
        if (id) {
            if (auto it = _names.find(*id); it != _names.end()) name = it->second;
            if (auto it = _lobby.find(*id); it != _lobby.end()) inLobby = it->second;
        }
        if (inLobby) ++present;
        players.push_back(std::make_shared<display::components::OnlineChatPlayer>(name, inLobby));
    }
    _chat->setPlayerData(players);
    _chat->setPlayerCount(present);
}

void InGameChatUpdaterNode::onTextEntered(const std::string& text) {
    // Not shown here: the back-end's echo brings it like anyone's message.
    if (_listenedBackend) _listenedBackend->sendChalengeChatMessage(text, _challengeId);
}

// Shares the message event with onLobbyMessage(); each handler picks out its own kind by the ext
// code.
void InGameChatUpdaterNode::onChatMessage(BackendMessageEvent& event) {
    const auto& message = event.message();
    if (!message || !_chat || message->extCode() != CHAT_MESSAGE) return;
    const runtime::Value data = message->data();
    // A message without a string id compares unequal too, so it is dropped like one that belongs
    // to another challenge.
    if (stringOf(member(data, "challengeInstanceId")) != _challengeId) return;
    addMessage(data);
}

void InGameChatUpdaterNode::onLobbyMessage(BackendMessageEvent& event) {
    const auto& message = event.message();
    if (!message || message->extCode() != LOBBY_PLAYER_CHANGED) return;
    const runtime::Value data = message->data();
    const auto id = stringOf(member(data, "playerId"));
    if (!id) return;
    auto it = _lobby.find(*id);
    // Players who hold no ready seat in this challenge are ignored, which keeps the map from
    // growing with everybody who enters or leaves the lobby.
    if (it == _lobby.end()) return;
    const runtime::Value inLobby = member(data, "isInLobby");
    // Anything but a boolean true counts as having left.
    it->second = inLobby.isBoolean() && inLobby.boolean();
    refreshPlayerList();
}

// Waits for the first good reply to the lobby request, then stops listening. A failed reply
// returns before the flag is cleared, so a later successful one is still taken.
void InGameChatUpdaterNode::onResponse(BackendResponseEvent& event) {
    if (!_listeningToResponses || event.requestEventKey() != std::string(GET_LOBBY_PLAYERS)) return;
    const auto& response = event.response();
    if (!response || response->hasErrors()) return;
    _listeningToResponses = false;
    if (_listenedBackend) {
        _listenedBackend->removeEventListener(BackendResponseEvent::RESPONSE,
                                              Listener::of(this, &InGameChatUpdaterNode::onResponse));
    }
    if (auto players = member(response->scriptData(), "playerData").as<runtime::Array>()) {
        for (size_t i = 0; i < players->length(); ++i) {
            const auto id = stringOf(member(players->get(i), "playerId"));
            if (!id) continue;
            // The reply only ever marks players present. Seats it does not list keep what they
            // had, be it the initial false or a state set by an earlier lobby message.
            if (auto it = _lobby.find(*id); it != _lobby.end()) it->second = true;
        }
    }
    refreshPlayerList();
}

}  // namespace tavimore::online
