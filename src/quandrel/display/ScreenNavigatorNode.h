#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/displaylist/DisplayObjectContainer.h"
#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"

namespace runtime {
class ClassInfo;
}

namespace quandrel::display {

class ScreenNode;
class ScreenTransitionEvent;
class Transition;

// A stack of screens: its children, bottom first; the last child is on show.
// Every push or pop runs as one transition (see Transition): the old screen
// is deactivated, the displays are swapped inside displayContainer, the
// visual transition runs, the new screen is activated and the navigator
// dispatches "screenTransitionEventComplete". One transition at a time:
// pushes and pops are refused until the complete event has reached the
// navigator's own listener, which runs before every listener added later,
// so those may push or pop at once.
//
// Subclasses supply displayContainer (the base throws "abstract method
// call") and may animate transition. The navigator does not put its display
// container anywhere: the subclass that owns the container attaches it to
// the display tree.
class ScreenNavigatorNode : public core::ContainerNode {
    ORVIK_CLASS(ScreenNavigatorNode)
public:
    using ScreenPtr = std::shared_ptr<ScreenNode>;

    explicit ScreenNavigatorNode(std::string name = "ScreenNavigator");
    ~ScreenNavigatorNode() override;

    // The display object into which the screens' displays are put.
    virtual std::shared_ptr<engine::displaylist::DisplayObjectContainer> displayContainer();
    // The visual transition between two screens (either may be null). The
    // base calls onComplete at once; a subclass may call it on a later frame,
    // once (later calls do nothing). During a push the new screen is already
    // the last child; during a pop the old screen still is, with the new one
    // below it.
    virtual void transition(const ScreenPtr& oldScreen, const ScreenPtr& newScreen, bool animated,
                            std::function<void()> onComplete);

    // From the start of a push or pop until its complete event reached the navigator.
    bool inTransition() const noexcept { return _currentTransition != nullptr; }

    // Errors: not in a scene (uninitialized-state error "screen navigator has
    // to be added to SceneNode before pushing/popping any screens"), a
    // transition running (illegal-operation error "pushing a new screen
    // before current transition completes"), a null screen or one already
    // in this navigator (argument errors "screen to push may not be null",
    // "screen to push is already in the screen navigator").
    void pushScreen(ScreenPtr screen, bool animated);
    // Pops the current screen back to the previous one (none when it was
    // the only one); answers the popped screen, or null without a screen
    // (then nothing happens). The scene test as above; a running transition
    // is an illegal-operation error "popping a screen before current
    // transition completes".
    ScreenPtr popScreen(bool animated);
    // Removes the screens below the top while the one below the top is not
    // an instance of the class and more than two are left (they leave
    // without being deactivated again), then pops. The tests of popScreen
    // come first, so a refused call removes nothing.
    ScreenPtr popToScreen(const runtime::ClassInfo& screenClass, bool animated);
    template <class T>
    ScreenPtr popToScreen(bool animated) {
        return popToScreen(T::staticClass(), animated);
    }

    // The last child, or null.
    ScreenPtr currentScreen() const;
    // The last child but one, or null.
    ScreenPtr previousScreen() const;
    int32_t screenCount() const noexcept { return nodeCount(); }

protected:
    // Only screens: a type error "ScreenContainer can only hold ScreenNodes",
    // before anything changes.
    void checkNodeToAdd(const core::Node& node) override;

private:
    friend class Transition;

    void onTransitionComplete(ScreenTransitionEvent& event);
    void checkCanChange(const char* busyMessage) const;
    void startTransition(ScreenPtr oldScreen, ScreenPtr newScreen, bool animated);

    std::shared_ptr<Transition> _currentTransition;
};

using ScreenNavigatorNodePtr = std::shared_ptr<ScreenNavigatorNode>;

}  // namespace quandrel::display
