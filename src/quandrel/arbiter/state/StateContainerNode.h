#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"

namespace quandrel::arbiter::state {

class StateNode;

// The turn engine's stack of states: its children in order, the top being
// the last child. Pushing adds the state to the tree, so its references
// resolve before it executes; popping removes it, which clears them.
class StateContainerNode : public core::ContainerNode {
    ORVIK_CLASS(StateContainerNode)
public:
    explicit StateContainerNode(std::string name = "StateContainer");
    ~StateContainerNode() override;

    // Adds the state as the last child: a child already moves to the top, a
    // state elsewhere in the tree is detached from there first.
    void pushState(const std::shared_ptr<StateNode>& state);
    // Removes the last child and returns it; range error "Invalid child
    // index" on an empty stack.
    std::shared_ptr<StateNode> popState();

    // The top of the stack, or null.
    std::shared_ptr<StateNode> currentState() const;
    // The state below the top, or null with fewer than two.
    std::shared_ptr<StateNode> previousState() const;
    int32_t stateCount() const noexcept { return nodeCount(); }

protected:
    // Type error "StateContainer can only hold StateNodes".
    void checkNodeToAdd(const core::Node& node) override;
};

using StateContainerNodePtr = std::shared_ptr<StateContainerNode>;

}  // namespace quandrel::arbiter::state
