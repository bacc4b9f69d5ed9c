/*
 * Runs one push or pop as a chain of steps: deactivate the old screen, add the new display, run
 * the navigator's visual transition, take the old display out, activate the new screen, dispatch
 * the complete event. Steps are linked by screen events and a callback, which may arrive at once
 * or on a later frame. The phase guards the chain, so a repeated or late report is ignored. Both
 * displays refuse touches while they take part, and get their own setting back afterwards.
 */
#include "quandrel/display/Transition.h"

#include <algorithm>
#include <utility>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "quandrel/display/ScreenEvent.h"
#include "quandrel/display/ScreenNavigatorNode.h"
#include "quandrel/display/ScreenNode.h"
#include "quandrel/display/ScreenTransitionEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace quandrel::display {

ORVIK_DEFINE_CLASS(Transition, "quandrel.display::Transition", runtime::Object)

using engine::displaylist::DisplayObject;
using engine::displaylist::DisplayObjectContainer;

namespace {

// Listener slots of the transition on its screens.
constexpr std::intptr_t kWaitDeactivated = 1;
constexpr std::intptr_t kWaitActivated = 2;

// Shared failure for a subclass that returns no display or no container; it raises a
// null-reference type error before the missing object is used.
[[noreturn]] void nullObject() {
    throw runtime::error::TypeError::nullReference();
}

std::shared_ptr<DisplayObject> displayOf(ScreenNode& screen) {
    std::shared_ptr<DisplayObject> d = screen.display();
    if (!d) {
        nullObject();
    }
    return d;
}

std::shared_ptr<DisplayObjectContainer> containerOf(ScreenNavigatorNode& navigator) {
    std::shared_ptr<DisplayObjectContainer> c = navigator.displayContainer();
    if (!c) {
        nullObject();
    }
    return c;
}

}  // namespace

Transition::Transition(const std::shared_ptr<ScreenNavigatorNode>& owner, std::shared_ptr<ScreenNode> oldScreen,
                       std::shared_ptr<ScreenNode> newScreen, bool animated)
    : _owner(owner), _oldScreen(std::move(oldScreen)), _newScreen(std::move(newScreen)), _animated(animated) {
    // A new screen that is not a child yet is pushed; otherwise (none, or
    // the one below the top) the old screen is popped.
    _push = _newScreen && _newScreen->parentNode() != owner.get();
}

Transition::~Transition() = default;

void Transition::start() {
    // Completion makes the navigator drop its reference, possibly within this call, so the steps
    // hold one of their own.
    std::shared_ptr<Transition> keep = selfAs<Transition>();
    // Nothing to deactivate, as in the first push; the phase is still Created, which the next step
    // accepts.
    if (!_oldScreen) {
        onOldScreenDeactivated();
        return;
    }
    _oldDisplay = displayOf(*_oldScreen);
    // The screen's own setting is remembered before touches are switched off, so a display that
    // was untouchable stays so afterwards.
    _oldScreenTouchable = _oldDisplay->touchable();
    _oldDisplay->setTouchable(false);
    _phase = Phase::DeactivatingOld;
    // The listener and the phase must be in place before deactivate, since a screen without an
    // animation may report from inside that call.
    _oldScreen->addEventListener(ScreenEvent::DEACTIVATED,
                                 event::Listener::keyed(this, kWaitDeactivated, [this] { onOldScreenDeactivated(); }));
    _oldScreen->deactivate(_animated);
}

void Transition::onOldScreenDeactivated() {
    if (_phase != Phase::Created && _phase != Phase::DeactivatingOld) {
        return;
    }
    std::shared_ptr<Transition> keep = selfAs<Transition>();
    std::shared_ptr<ScreenNavigatorNode> owner = _owner.lock();
    if (_oldScreen) {
        // The listener is identified by this object and the slot number, so an empty body is
        // enough to remove it.
        _oldScreen->removeEventListener(ScreenEvent::DEACTIVATED, event::Listener::keyed(this, kWaitDeactivated, [] {}));
    }
    if (!owner) {
        return;
    }
    // Set before the navigator's transition is called, because the base version reports back at
    // once and that report is accepted in this phase alone.
    _phase = Phase::Visual;
    if (_push) {
        // The screen enters the scene, so its references resolve before its display is asked for.
        owner->addNode(_newScreen);
        std::shared_ptr<DisplayObjectContainer> container = containerOf(*owner);
        _newDisplay = displayOf(*_newScreen);
        container->addChild(_newDisplay);
        _newScreen->setUpDisplay(container->width(), container->height());
        _newScreenTouchable = _newDisplay->touchable();
        _newDisplay->setTouchable(false);
    } else if (_newScreen) {
        std::shared_ptr<DisplayObjectContainer> container = containerOf(*owner);
        _newDisplay = displayOf(*_newScreen);
        // The new display goes just beneath the topmost one, so the leaving screen still covers
        // it. With one child the index is 0 and the old display moves up to 1; for an empty
        // container max keeps the index from becoming -1.
        container->addChildAt(_newDisplay, std::max(0, container->numChildren() - 1));
        _newScreen->setUpDisplay(container->width(), container->height());
        _newScreenTouchable = _newDisplay->touchable();
        _newDisplay->setTouchable(false);
    }
    std::weak_ptr<Transition> weak = selfAs<Transition>();
    // The callback holds a weak reference, so a subclass that stores it does not keep the
    // transition alive, and calling it after the transition is gone does nothing.
    owner->transition(_oldScreen, _newScreen, _animated, [weak] {
        if (std::shared_ptr<Transition> t = weak.lock()) {
            t->onVisualTransitionComplete();
        }
    });
}

void Transition::onVisualTransitionComplete() {
    // The visual transition reports once; a second report changes nothing.
    if (_phase != Phase::Visual) {
        return;
    }
    std::shared_ptr<Transition> keep = selfAs<Transition>();
    std::shared_ptr<ScreenNavigatorNode> owner = _owner.lock();
    if (!owner) {
        return;
    }
    // Advanced before any screen code runs, so a second report from within these steps is already
    // refused.
    _phase = Phase::ActivatingNew;
    if (_oldScreen) {
        _oldScreen->cleanUpDisplay();
        _oldDisplay->removeFromParent();
        // Restored even though the display is now out of the container: a covered screen comes
        // back on a later pop, which reads this value as the screen's own setting.
        _oldDisplay->setTouchable(_oldScreenTouchable);
        // After a push the old screen stays a child, merely covered, so that a pop can return to
        // it.
        if (!_push) {
            // The popped screen leaves the navigator and the scene.
            owner->removeNode(_oldScreen);
        }
    }
    // The only screen was popped; with nothing to activate, the transition completes here.
    if (!_newScreen) {
        complete(*owner);
        return;
    }
    // Added before activate for the same reason as the deactivation listener: the report may come
    // from inside the call.
    _newScreen->addEventListener(ScreenEvent::ACTIVATED,
                                 event::Listener::keyed(this, kWaitActivated, [this] { onNewScreenActivated(); }));
    _newScreen->activate(_animated);
}

void Transition::onNewScreenActivated() {
    if (_phase != Phase::ActivatingNew) {
        return;
    }
    std::shared_ptr<Transition> keep = selfAs<Transition>();
    _newScreen->removeEventListener(ScreenEvent::ACTIVATED, event::Listener::keyed(this, kWaitActivated, [] {}));
    std::shared_ptr<ScreenNavigatorNode> owner = _owner.lock();
    if (!owner) {
        return;
    }
    // Must precede the complete event, whose listeners may push or pop at once. The next
    // transition would otherwise record the temporary false as the screen's own setting.
    _newDisplay->setTouchable(_newScreenTouchable);
    complete(*owner);
}

void Transition::complete(ScreenNavigatorNode& owner) {
    _phase = Phase::Complete;
    auto event = std::make_shared<ScreenTransitionEvent>(ScreenTransitionEvent::TRANSITION_COMPLETE);
    // The navigator's own listener clears its stored transition during this dispatch; the callers'
    // local references keep this object alive until the call returns.
    owner.dispatchEvent(event->resetEvent(_oldScreen, _newScreen, _animated));
}

}  // namespace quandrel::display
