/*
 * Forwards the action's hooks to optional callbacks. The setters store an empty function as a null
 * pointer, so the hooks need only a pointer test, and the getters hand out a shared empty function
 * in its place. The update callback takes the time and so has its own type, but follows the same
 * path as the others.
 */
#include "quandrel/game/DelegateActionNode.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::game {

ORVIK_DEFINE_CLASS(DelegateActionNode, "quandrel.game::DelegateActionNode", GameActionNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<DelegateActionNode>()); }))

DelegateActionNode::DelegateActionNode(int32_t priority, std::string name, UpdateFunction onActionUpdatedFunction)
    : GameActionNode(priority, std::move(name)) {
    setOnActionUpdatedFunction(std::move(onActionUpdatedFunction));
}

// The reference to a callback lasts only until a setter replaces it, unless a call in progress
// still holds it.
const DelegateActionNode::UpdateFunction& DelegateActionNode::onActionUpdatedFunction() const noexcept {
    static const UpdateFunction none;
    return _onActionUpdatedFunction ? *_onActionUpdatedFunction : none;
}

void DelegateActionNode::setOnActionUpdatedFunction(UpdateFunction f) {
    _onActionUpdatedFunction = f ? std::make_shared<const UpdateFunction>(std::move(f)) : nullptr;
}

const DelegateActionNode::Function& DelegateActionNode::get(const FunctionPtr& f) noexcept {
    static const Function none;
    return f ? *f : none;
}

void DelegateActionNode::set(FunctionPtr& slot, Function f) {
    slot = f ? std::make_shared<const Function>(std::move(f)) : nullptr;
}

void DelegateActionNode::call(const FunctionPtr& f) {
    if (f) {
        // The parameter refers to the member itself, which a callback may overwrite; this copy
        // keeps the running function alive until it returns.
        FunctionPtr running = f;
        (*running)();
    }
}

// The base version throws, so this override is what lets an action without an update callback
// simply pass the time.
void DelegateActionNode::actionUpdated(double dt) {
    if (_onActionUpdatedFunction) {
        std::shared_ptr<const UpdateFunction> running = _onActionUpdatedFunction;
        (*running)(dt);
    }
}

void DelegateActionNode::actionStarted() {
    call(_onActionStartedFunction);
}

void DelegateActionNode::stepStarted() {
    call(_onStepStartedFunction);
}

void DelegateActionNode::stepFinished() {
    call(_onStepFinishedFunction);
}

void DelegateActionNode::actionFinished() {
    call(_onActionFinishedFunction);
}

void DelegateActionNode::actionCanceled() {
    call(_onActionCanceledFunction);
}

}  // namespace quandrel::game
