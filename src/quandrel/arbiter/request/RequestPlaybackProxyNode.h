#pragma once

#include <memory>
#include <string>
#include <utility>

#include "quandrel/arbiter/player/PlayerNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::arbiter::request {

class RequestRecorderNode;

// The outermost wrapper of every seat in the player container. While the
// recorder's log is ahead of the game it answers from the log without asking
// the seat; otherwise it passes the question on. It takes the seat's name,
// holds the seat as its only child and forwards `arbiter` and `request` to
// it, so that the arbiter's settings reach the seat that may answer.
//
// Make one with wrap (or the recorder's createPlaybackProxy): the seat is
// added as a child after the proxy is complete.
class RequestPlaybackProxyNode : public player::PlayerNode {
    ORVIK_CLASS(RequestPlaybackProxyNode)
public:
    // Type error for a null recorder or seat. The seat is not added here.
    RequestPlaybackProxyNode(std::shared_ptr<RequestRecorderNode> recorder,
                             std::shared_ptr<player::PlayerNode> player);
    ~RequestPlaybackProxyNode() override;

    // A proxy of class T (this class or a subclass, made with the recorder,
    // the seat and any further arguments) holding the seat as its child.
    template <class T = RequestPlaybackProxyNode, class... Args>
    static std::shared_ptr<T> wrap(std::shared_ptr<RequestRecorderNode> recorder,
                                   std::shared_ptr<player::PlayerNode> player, Args&&... args) {
        auto proxy = Node::create<T>(std::move(recorder), player, std::forward<Args>(args)...);
        proxy->addNode(std::move(player));
        return proxy;
    }

    const std::shared_ptr<RequestRecorderNode>& recorder() const noexcept { return _recorder; }
    // The wrapped seat.
    const std::shared_ptr<player::PlayerNode>& player() const noexcept { return _player; }

    std::shared_ptr<ArbiterNode> arbiter() const override;
    void setArbiter(const std::shared_ptr<ArbiterNode>& arbiter) override;
    std::shared_ptr<Request> request() const override;
    void setRequest(const std::shared_ptr<Request>& request) override;

    // While the log is ahead, the recorder's getNextRequest for the seat;
    // otherwise the seat's own answer.
    runtime::Value processRequest() override;

protected:
    std::shared_ptr<RequestRecorderNode> _recorder;
    std::shared_ptr<player::PlayerNode> _player;
};

using RequestPlaybackProxyNodePtr = std::shared_ptr<RequestPlaybackProxyNode>;

}  // namespace quandrel::arbiter::request
