/*
 * Keeps the screen stack in the node's child list and turns a push or pop into a Transition. A
 * request passes checkCanChange, becomes a pair of old and new screen, and goes to
 * startTransition, which stores the Transition and starts it. The stored pointer doubles as the
 * busy flag: it blocks further requests until onTransitionComplete clears it. The Transition, not
 * this code, adds the pushed screen and removes the popped one.
 */
#include "quandrel/display/ScreenNavigatorNode.h"

#include <utility>

#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ScreenNode.h"
#include "quandrel/display/ScreenTransitionEvent.h"
#include "quandrel/display/Transition.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/TypeError.h"
#include "runtime/error/UninitializedError.h"

namespace quandrel::display {

ORVIK_DEFINE_CLASS(ScreenNavigatorNode, "quandrel.display::ScreenNavigatorNode", core::ContainerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<ScreenNavigatorNode>()); }))

namespace {
constexpr const char* kPushBusy = "pushing a new screen before current transition completes";
constexpr const char* kPopBusy = "popping a screen before current transition completes";
}  // namespace

ScreenNavigatorNode::ScreenNavigatorNode(std::string name) : ContainerNode(std::move(name)) {
    // First of all listeners: the transition is over before anyone else hears of it.
    addEventListener(ScreenTransitionEvent::TRANSITION_COMPLETE,
                     event::Listener::of(this, &ScreenNavigatorNode::onTransitionComplete));
}

ScreenNavigatorNode::~ScreenNavigatorNode() = default;

std::shared_ptr<engine::displaylist::DisplayObjectContainer> ScreenNavigatorNode::displayContainer() {
    throw runtime::error::Error("abstract method call");
}

// Reports completion before it returns, so without an override the displays are swapped with no
// animation.
void ScreenNavigatorNode::transition(const ScreenPtr&, const ScreenPtr&, bool, std::function<void()> onComplete) {
    onComplete();
}

void ScreenNavigatorNode::checkNodeToAdd(const core::Node& node) {
    if (!dynamic_cast<const ScreenNode*>(&node)) {
        throw runtime::error::TypeError("ScreenContainer can only hold ScreenNodes");
    }
}

ScreenNavigatorNode::ScreenPtr ScreenNavigatorNode::currentScreen() const {
    const int32_t n = nodeCount();
    // The static cast relies on checkNodeToAdd, which refuses children that are not ScreenNodes.
    return n > 0 ? std::static_pointer_cast<ScreenNode>(nodes()[static_cast<size_t>(n - 1)]) : nullptr;
}

ScreenNavigatorNode::ScreenPtr ScreenNavigatorNode::previousScreen() const {
    const int32_t n = nodeCount();
    return n > 1 ? std::static_pointer_cast<ScreenNode>(nodes()[static_cast<size_t>(n - 2)]) : nullptr;
}

void ScreenNavigatorNode::checkCanChange(const char* busyMessage) const {
    // The scene test comes first, so a navigator outside a scene gets the uninitialized error even
    // while a transition is stored.
    if (!sceneNode()) {
        throw runtime::error::UninitializedError(
            "screen navigator has to be added to SceneNode before pushing/popping any screens");
    }
    if (_currentTransition) {
        throw runtime::error::IllegalOperationError(busyMessage);
    }
}

void ScreenNavigatorNode::pushScreen(ScreenPtr screen, bool animated) {
    checkCanChange(kPushBusy);
    if (!screen) {
        throw runtime::error::ArgumentError("screen to push may not be null");
    }
    // Transition tells a push from a pop by the new screen's parent, so a screen that is already a
    // child would be handled as a pop.
    if (screen->parentNode() == this) {
        throw runtime::error::ArgumentError("screen to push is already in the screen navigator");
    }
    startTransition(currentScreen(), std::move(screen), animated);
}

ScreenNavigatorNode::ScreenPtr ScreenNavigatorNode::popScreen(bool animated) {
    checkCanChange(kPopBusy);
    ScreenPtr popped = currentScreen();
    if (popped) {
        // With a single screen, previousScreen is null and the transition ends with an empty
        // navigator. The local pointer keeps the popped screen alive for the caller after it has
        // left the child list.
        startTransition(popped, previousScreen(), animated);
    }
    return popped;
}

ScreenNavigatorNode::ScreenPtr ScreenNavigatorNode::popToScreen(const runtime::ClassInfo& screenClass,
                                                                bool animated) {
    checkCanChange(kPopBusy);
    // With A, B, C, D from the bottom and A's class wanted, C and then B are removed, and the
    // final pop leads from D to A. If no screen matches, the loop stops at two screens and the pop
    // ends on the bottom one.
    for (ScreenPtr below = previousScreen(); below && !screenClass.isInstance(*below) && nodeCount() > 2;
         below = previousScreen()) {
        // Covered screens were deactivated and cleaned up when they were covered.
        removeNode(below);
    }
    return popScreen(animated);
}

void ScreenNavigatorNode::startTransition(ScreenPtr oldScreen, ScreenPtr newScreen, bool animated) {
    auto self = selfAs<ScreenNavigatorNode>();
    // Stored before start, because a transition whose steps all finish at once completes inside
    // start; storing it afterwards would leave the navigator busy for good.
    _currentTransition = std::make_shared<Transition>(self, std::move(oldScreen), std::move(newScreen), animated);
    // Completion clears the member while start may still be running, so this second reference
    // keeps the object alive until start returns.
    std::shared_ptr<Transition> running = _currentTransition;
    running->start();
}

void ScreenNavigatorNode::onTransitionComplete(ScreenTransitionEvent&) {
    _currentTransition = nullptr;
}

}  // namespace quandrel::display
