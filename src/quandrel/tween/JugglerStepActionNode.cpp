/*
 * Forwards each game action update to the juggler's step through a plain pointer that doesn't keep
 * the juggler alive.
 */
#include "quandrel/tween/JugglerStepActionNode.h"

#include "quandrel/tween/JugglerNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace quandrel::tween {

ORVIK_DEFINE_CLASS(JugglerStepActionNode, "quandrel.tween::JugglerStepActionNode", game::GameActionNode)

namespace {
// The base constructor needs the priority before _juggler is set, so the null test has to happen
// inside its argument.
int32_t priorityOf(const JugglerNode* juggler) {
    if (!juggler) {
        throw runtime::error::ArgumentError("'juggler' cannot be null");
    }
    return juggler->actionPriority();
}
}  // namespace

JugglerStepActionNode::JugglerStepActionNode(JugglerNode* juggler, std::string name)
    : GameActionNode(priorityOf(juggler), std::move(name)), _juggler(juggler) {}

void JugglerStepActionNode::actionUpdated(double dt) {
    // Null once the juggler is destroyed, while a loop may still hold this action.
    if (_juggler) {
        _juggler->step(dt);
    }
}

}  // namespace quandrel::tween
