/*
 * Supplies the base behaviour of a screen: the parts a subclass must provide throw, the display
 * hooks do nothing, and the two protected dispatch methods announce the end of activation or
 * deactivation. Both go through dispatchOwn, which reuses one event object per kind, made in the
 * constructor.
 */
#include "quandrel/display/ScreenNode.h"

#include "quandrel/core/ContainerNode.h"
#include "quandrel/display/ScreenEvent.h"
#include "quandrel/display/ScreenNavigatorNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace quandrel::display {

ORVIK_DEFINE_CLASS(ScreenNode, "quandrel.display::ScreenNode", core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<ScreenNode>()); }))

namespace {
[[noreturn]] void abstractMethodCall() {
    throw runtime::error::Error("abstract method call");
}
}  // namespace

ScreenNode::ScreenNode(std::string name)
    : Node(std::move(name)),
      _activatedEvent(std::make_shared<ScreenEvent>(ScreenEvent::ACTIVATED)),
      _deactivatedEvent(std::make_shared<ScreenEvent>(ScreenEvent::DEACTIVATED)) {}

ScreenNode::~ScreenNode() = default;

bool ScreenNode::active() const {
    abstractMethodCall();
}

std::shared_ptr<engine::displaylist::DisplayObject> ScreenNode::display() {
    abstractMethodCall();
}

void ScreenNode::setUpDisplay(double, double) {}

void ScreenNode::cleanUpDisplay() {}

void ScreenNode::activate(bool) {
    abstractMethodCall();
}

void ScreenNode::deactivate(bool) {
    abstractMethodCall();
}

// Looked up from the parent at call time, so it turns null once the screen is removed or when the
// parent is another kind of node.
ScreenNavigatorNode* ScreenNode::navigator() const noexcept {
    return dynamic_cast<ScreenNavigatorNode*>(parentNode());
}

void ScreenNode::dispatchOwn(const std::shared_ptr<ScreenEvent>& own, bool animated) {
    // A listener may make the screen report the same change again while the first report is still
    // being delivered. Resetting the shared event then would alter it under the remaining
    // listeners, so the nested report gets an object of its own.
    if (own->isDispatching()) {
        auto fresh = std::make_shared<ScreenEvent>(own->type());
        dispatchEvent(fresh->resetEvent(animated));
        return;
    }
    dispatchEvent(own->resetEvent(animated));
}

void ScreenNode::dispatchActivatedEvent(bool animated) {
    dispatchOwn(_activatedEvent, animated);
}

void ScreenNode::dispatchDeactivatedEvent(bool animated) {
    dispatchOwn(_deactivatedEvent, animated);
}

}  // namespace quandrel::display
