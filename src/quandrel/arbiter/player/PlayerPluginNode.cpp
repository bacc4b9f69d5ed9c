/*
 * Forms the base for plugins that answer requests on behalf of the seat they are attached to. The
 * arbiter and request accessors keep no copy but forward to the parent seat, so plugin and seat
 * see the same values. canHandleRequest and processRequest throw until overridden, whereas the
 * activation hooks may be left as they are.
 */
#include "quandrel/arbiter/player/PlayerPluginNode.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace quandrel::arbiter::player {

ORVIK_DEFINE_CLASS(PlayerPluginNode, "quandrel.arbiter.player::PlayerPluginNode", core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<PlayerPluginNode>()); }))

PlayerPluginNode::PlayerPluginNode(std::string name) : Node(std::move(name)) {}

PlayerPluginNode::~PlayerPluginNode() = default;

bool PlayerPluginNode::canHandleRequest(const std::shared_ptr<request::Request>&) {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

runtime::Value PlayerPluginNode::processRequest() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

// Looked up from the parent on each call and not cached, so a plugin moved to another seat works
// with that one at once.
PluggablePlayerNode* PlayerPluginNode::player() const noexcept {
    return runtime::objectCast<PluggablePlayerNode>(parentNode());
}

void PlayerPluginNode::activate() {}

void PlayerPluginNode::deactivate() {}

std::shared_ptr<ArbiterNode> PlayerPluginNode::arbiter() const {
    PluggablePlayerNode* seat = player();
    return seat ? seat->arbiter() : nullptr;
}

// Without a seat the value is dropped and not kept for a seat joined later.
void PlayerPluginNode::setArbiter(const std::shared_ptr<ArbiterNode>& arbiter) {
    if (PluggablePlayerNode* seat = player()) {
        seat->setArbiter(arbiter);
    }
}

std::shared_ptr<request::Request> PlayerPluginNode::request() const {
    PluggablePlayerNode* seat = player();
    return seat ? seat->request() : nullptr;
}

// This changes the seat's own request, so other plugins of the same seat see the new one too.
void PlayerPluginNode::setRequest(const std::shared_ptr<request::Request>& request) {
    if (PluggablePlayerNode* seat = player()) {
        seat->setRequest(request);
    }
}

}  // namespace quandrel::arbiter::player
