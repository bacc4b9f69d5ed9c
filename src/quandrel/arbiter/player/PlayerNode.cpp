/*
 * Stores the arbiter and request a seat works with while it is asked, and leaves the answering to
 * subclasses, as processRequest throws here.
 */
#include "quandrel/arbiter/player/PlayerNode.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace quandrel::arbiter::player {

ORVIK_DEFINE_CLASS(PlayerNode, "quandrel.arbiter.player::PlayerNode", core::ContainerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<PlayerNode>()); }))

PlayerNode::PlayerNode(std::string name) : ContainerNode(std::move(name)) {}

PlayerNode::~PlayerNode() = default;

// The arbiter is held weakly, so a paused seat does not keep it alive; the result is null when
// none is set or it is gone.
std::shared_ptr<ArbiterNode> PlayerNode::arbiter() const {
    return _arbiter.lock();
}

void PlayerNode::setArbiter(const std::shared_ptr<ArbiterNode>& arbiter) {
    _arbiter = arbiter;
}

std::shared_ptr<request::Request> PlayerNode::request() const {
    return _request;
}

void PlayerNode::setRequest(const std::shared_ptr<request::Request>& request) {
    // Held strongly, unlike the arbiter, so a paused seat keeps its request until it is replaced
    // or cleared.
    _request = request;
}

runtime::Value PlayerNode::processRequest() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

}  // namespace quandrel::arbiter::player
