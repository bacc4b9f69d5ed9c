/*
 * Narrows a general node container to seats: registering and unregistering go through the
 * inherited addNode and removeNode, and getPlayer casts the node at an index back to the seat
 * type.
 */
#include "quandrel/arbiter/player/PlayerContainerNode.h"

#include "quandrel/arbiter/player/PlayerNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace quandrel::arbiter::player {

ORVIK_DEFINE_CLASS(PlayerContainerNode, "quandrel.arbiter.player::PlayerContainerNode", core::ContainerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<PlayerContainerNode>()); }))

PlayerContainerNode::PlayerContainerNode(std::string name) : ContainerNode(std::move(name)) {}

PlayerContainerNode::~PlayerContainerNode() = default;

// registerPlayer admits only seats by its parameter type, so this check matters for nodes that are
// added through the inherited container methods.
void PlayerContainerNode::checkNodeToAdd(const core::Node& node) {
    if (!PlayerNode::staticClass().isInstance(node)) {
        throw runtime::error::TypeError("PlayerContainer can only hold PlayerNodes");
    }
}

void PlayerContainerNode::registerPlayer(const std::shared_ptr<PlayerNode>& player) {
    addNode(player);
}

void PlayerContainerNode::unregisterPlayer(const std::shared_ptr<PlayerNode>& player) {
    removeNode(player);
}

// The cast relies on checkNodeToAdd keeping other node types out of the direct children.
std::shared_ptr<PlayerNode> PlayerContainerNode::getPlayer(int32_t index) const {
    return runtime::objectPointerCast<PlayerNode>(getNodeAt(index));
}

}  // namespace quandrel::arbiter::player
