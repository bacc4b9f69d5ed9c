/*
 * Turns a request to a remote seat into a wait that outside events end. Control enters at
 * processRequest, which registers four listeners through listen, sends to the back-end and returns
 * a pause response with _waiting set. From there onMessage and onAppended lead to wake, which
 * undoes both and resumes the arbiter, while onResponse and onConnectionChanged change the action
 * bar's text and leave the wait as it is. The game's challenge id decides which back-end traffic
 * counts.
 */
#include "tavimore/online/RemotePlayerPluginNode.h"

#include <utility>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "tavimore/backend/BackendMessageEvent.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/online/NetworkGameRootNode.h"

namespace tavimore::online {

using backend::BackendMessageEvent;
using backend::BackendResponseEvent;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(
    RemotePlayerPluginNode, "com.veltrane.online::RemotePlayerPluginNode", logic::player::TavimorePlayerPluginNode,
    .field("backend", "GlobalReference", "Backend", &RemotePlayerPluginNode::_backend)
        .field("gameRoot", "GlobalReference", "GameRoot://", &RemotePlayerPluginNode::_gameRoot)
        .field("actionBarController", "GlobalReference", "GameRoot://Controllers/ActionBarController",
               &RemotePlayerPluginNode::_actionBarController))

namespace {

// Gives an empty Value when the object is not a PlainObject, so callers test the type of the
// result and need no check of the payload itself.
runtime::Value member(const runtime::Value& object, const std::string& key) {
    auto plain = object.as<runtime::PlainObject>();
    return plain ? plain->get(key) : runtime::Value();
}

}  // namespace

RemotePlayerPluginNode::RemotePlayerPluginNode() : TavimorePlayerPluginNode("RemotePlayerPlugin") {}

// The listeners are bound to this object, so they have to be gone before it is.
RemotePlayerPluginNode::~RemotePlayerPluginNode() {
    listen(false);
}

// Null when the reference has expired or names a node of another class. The pointer does not own
// the root, so it is fetched anew in each handler and not kept.
NetworkGameRootNode* RemotePlayerPluginNode::gameRoot() const noexcept {
    return dynamic_cast<NetworkGameRootNode*>(_gameRoot.lock().get());
}

bool RemotePlayerPluginNode::canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>&) {
    return true;
}

runtime::Value RemotePlayerPluginNode::processRequest() {
    auto node = backend();
    NetworkGameRootNode* root = gameRoot();
    auto player = playerModel();
    // Listening starts before the sends below, so the presence answer is heard however soon it
    // comes.
    listen(true);
    if (root) root->sendHeldAnswers();
    if (node && root && player) {
        node->isPlayerOnline(player->color(), root->challengeId());
        node->sendNextPlayer(player->color(), root->challengeId());
    }
    _waiting = true;
    if (root && root->connectionLost()) showNotice("CONNECTION_LOST_TEXT", {});
    return quandrel::arbiter::ArbiterNode::pauseExecutionResponse();
}

// Old registrations go first even when switching on, so a repeated call leaves one set and not
// two. They are taken from the remembered back-end and root, because the references may by now
// resolve to other nodes.
void RemotePlayerPluginNode::listen(bool on) {
    const Listener message = Listener::of(this, &RemotePlayerPluginNode::onMessage);
    const Listener response = Listener::of(this, &RemotePlayerPluginNode::onResponse);
    const Listener appended = Listener::of(this, &RemotePlayerPluginNode::onAppended);
    const Listener connection = Listener::of(this, &RemotePlayerPluginNode::onConnectionChanged);
    if (_listenedBackend) {
        _listenedBackend->removeEventListener(BackendMessageEvent::MESSAGE, message);
        _listenedBackend->removeEventListener(BackendResponseEvent::RESPONSE, response);
        _listenedBackend.reset();
    }
    if (auto root = _listenedRoot.lock()) {
        root->removeEventListener(NetworkGameRootNode::REQUESTS_APPENDED, appended);
        root->removeEventListener(NetworkGameRootNode::CONNECTION_CHANGED, connection);
    }
    _listenedRoot.reset();
    if (!on) return;
    _listenedBackend = backend();
    if (_listenedBackend) {
        _listenedBackend->addEventListener(BackendMessageEvent::MESSAGE, message);
        _listenedBackend->addEventListener(BackendResponseEvent::RESPONSE, response);
    }
    if (auto root = gameRoot() ? _gameRoot.lock() : nullptr) {
        _listenedRoot = root;
        root->addEventListener(NetworkGameRootNode::REQUESTS_APPENDED, appended);
        root->addEventListener(NetworkGameRootNode::CONNECTION_CHANGED, connection);
    }
}

void RemotePlayerPluginNode::onMessage(BackendMessageEvent& event) {
    NetworkGameRootNode* root = gameRoot();
    const auto& message = event.message();
    if (!root || !message || message->extCode() != "requestsSent") return;
    const runtime::Value id = member(message->data(), "challengeInstanceId");
    // The same message may concern another game: with "a" here and "b" in the message, the wait
    // goes on.
    if (!id.isString() || id.toString() != root->challengeId()) return;
    wake();
}

void RemotePlayerPluginNode::onAppended(quandrel::event::Event&) {
    if (gameRoot()) wake();
}

void RemotePlayerPluginNode::onConnectionChanged(quandrel::event::Event&) {
    NetworkGameRootNode* root = gameRoot();
    // Outside a wait the bar's text is left alone. A restored connection puts the waiting text
    // back, which needs the player's profile for the name.
    if (!root || !_waiting) return;
    auto player = playerModel();
    if (root->connectionLost()) {
        showNotice("CONNECTION_LOST_TEXT", {});
    } else if (player && player->profile()) {
        showNotice("WAITING_FOR_PLAYER_TEMPLATE", {runtime::Value(player->profile()->name())});
    }
}

void RemotePlayerPluginNode::onResponse(BackendResponseEvent& event) {
    NetworkGameRootNode* root = gameRoot();
    const auto& response = event.response();
    auto player = playerModel();
    if (!root || !response || !player || event.requestEventKey() != std::string("isOnlineByName")) return;
    if (response->hasErrors()) return;
    const runtime::Value data = response->scriptData();
    const runtime::Value seat = member(data, "playerName");
    const runtime::Value id = member(data, "challengeInstanceId");
    const runtime::Value present = member(data, "isInLobby");
    // The answer must match both the seat's colour and the challenge, since several remote seats
    // can ask under the same event key.
    if (!seat.isString() || seat.toString() != player->color()->toString()) return;
    if (!id.isString() || id.toString() != root->challengeId()) return;
    // Speaks up on an explicit false alone; a missing or non-boolean value shows nothing.
    if (!present.isBoolean() || present.boolean()) return;
    showNotice("PLAYER_IS_OFFLINE_TEMPLATE",
               {runtime::Value(player->profile() ? player->profile()->name() : std::string())});
}

// Flag and listeners are cleared before the resume, so if resuming leads straight back to
// processRequest, the new wait is not wiped out here. A second wake-up finds the flag down and
// does nothing.
void RemotePlayerPluginNode::wake() {
    if (!_waiting) return;
    listen(false);
    _waiting = false;
    if (auto running = arbiter()) running->resumeExecution();
}

void RemotePlayerPluginNode::showNotice(const std::string& textID, const std::vector<runtime::Value>& params) {
    auto* bar = dynamic_cast<display::navigation::screens::game::controllers::IActionBarController*>(
        _actionBarController.lock().get());
    auto player = playerModel();
    if (!bar || !player) return;
    auto color = player->color();
    // The text id, parameters and colour are captured by value because the action may run after
    // this call has returned.
    bar->callWhileHidden(true, [bar, textID, params, color] { bar->updateBasicInfoAction(textID, params, color); });
}

}  // namespace tavimore::online
