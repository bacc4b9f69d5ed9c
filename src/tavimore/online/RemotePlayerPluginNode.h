#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"

namespace quandrel::core {
class Node;
}
namespace quandrel::event {
class Event;
}
namespace tavimore::backend {
class BackendNode;
class BackendMessageEvent;
class BackendResponseEvent;
}  // namespace tavimore::backend

namespace tavimore::online {

class NetworkGameRootNode;

// The remote seat's one plugin ("RemotePlayerPlugin"): it takes every
// request. Asked, it listens to the back-end, asks whether the seat's
// player is online ("isOnlineByName"), names the seat whose turn it is
// ("nextPlayer"), and pauses the arbiter once. A "requestsSent" message of
// the game's challenge (or answers the game root fetched after a lost
// connection) ends the wait: the listeners go and the arbiter is resumed
// once, so that at the next step the seat's playback proxy answers from
// the log; a log still without the answer asks the plugin again.
//
// While it waits the action bar tells why: "PLAYER_IS_OFFLINE_TEMPLATE"
// when the presence answer says the player is away, "CONNECTION_LOST_TEXT"
// while this device has no connection.
class RemotePlayerPluginNode : public logic::player::TavimorePlayerPluginNode {
    ORVIK_CLASS(RemotePlayerPluginNode)
public:
    RemotePlayerPluginNode();
    ~RemotePlayerPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;

    std::shared_ptr<backend::BackendNode> backend() const noexcept { return _backend.lock(); }
    NetworkGameRootNode* gameRoot() const noexcept;
    // Whether the plugin holds a pause of the arbiter.
    bool waiting() const noexcept { return _waiting; }

private:
    void listen(bool on);
    void onMessage(backend::BackendMessageEvent& event);
    void onResponse(backend::BackendResponseEvent& event);
    void onAppended(quandrel::event::Event& event);
    void onConnectionChanged(quandrel::event::Event& event);
    void wake();
    void showNotice(const std::string& textID, const std::vector<runtime::Value>& params);

    std::weak_ptr<backend::BackendNode> _backend;
    std::weak_ptr<quandrel::core::Node> _gameRoot;
    std::weak_ptr<quandrel::core::Node> _actionBarController;
    std::shared_ptr<backend::BackendNode> _listenedBackend;
    // Weak: the root holds the plugin.
    std::weak_ptr<quandrel::core::Node> _listenedRoot;
    bool _waiting = false;
};

}  // namespace tavimore::online
