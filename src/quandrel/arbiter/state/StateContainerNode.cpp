/*
 * Keeps the engine's states as a stack laid over the ordered children of a container node, with no
 * second list to keep in step. Each query reads the child list directly, so nodes added or removed
 * through the base class count as pushes and pops too.
 */
#include "quandrel/arbiter/state/StateContainerNode.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace quandrel::arbiter::state {

ORVIK_DEFINE_CLASS(StateContainerNode, "quandrel.arbiter.state::StateContainerNode", core::ContainerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<StateContainerNode>()); }))

StateContainerNode::StateContainerNode(std::string name) : ContainerNode(std::move(name)) {}

StateContainerNode::~StateContainerNode() = default;

void StateContainerNode::checkNodeToAdd(const core::Node& node) {
    // The static casts below rest on this check: admitting another node type here would make them
    // undefined behaviour.
    if (!StateNode::staticClass().isInstance(node)) {
        throw runtime::error::TypeError("StateContainer can only hold StateNodes");
    }
}

void StateContainerNode::pushState(const std::shared_ptr<StateNode>& state) {
    addNode(state);
}

// checkNodeToAdd admits StateNodes only, so the children are cast
// statically: the engine asks for the current state at every step.

std::shared_ptr<StateNode> StateContainerNode::popState() {
    // The pointer is taken before the removal so the state outlives its place in the tree. On an
    // empty stack it is null and the removal at index -1 raises the error.
    auto top = std::static_pointer_cast<StateNode>(nodeCount() > 0 ? getNodeAt(nodeCount() - 1) : nullptr);
    removeNodeAt(nodeCount() - 1);
    return top;
}

std::shared_ptr<StateNode> StateContainerNode::currentState() const {
    const auto& children = nodes();
    return children.empty() ? nullptr : std::static_pointer_cast<StateNode>(children.back());
}

std::shared_ptr<StateNode> StateContainerNode::previousState() const {
    const auto& children = nodes();
    // The size is unsigned, so the test for fewer than two must come before subtracting 2.
    return children.size() < 2 ? nullptr : std::static_pointer_cast<StateNode>(children[children.size() - 2]);
}

}  // namespace quandrel::arbiter::state
