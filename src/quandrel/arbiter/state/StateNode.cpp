/*
 * Supplies the base of the engine's states, whose two execute methods only throw. The class can
 * still be created by itself, so a missing override shows up when the state is executed, not when
 * it is made.
 */
#include "quandrel/arbiter/state/StateNode.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace quandrel::arbiter::state {

ORVIK_DEFINE_CLASS(StateNode, "quandrel.arbiter.state::StateNode", core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<StateNode>()); }))

StateNode::StateNode(std::string name) : Node(std::move(name)) {}

StateNode::~StateNode() = default;

// A subclass overrides this one to start or continue its work, and executeWithResponse to handle
// an answer held in request().
runtime::Value StateNode::execute() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

runtime::Value StateNode::executeWithResponse() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

}  // namespace quandrel::arbiter::state
