#pragma once

#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::display {

class ScreenNode;
class ScreenNavigatorNode;

// The end of a push or pop, dispatched on the navigator (a new object for
// every transition); never bubbles. It holds both screens for its listeners,
// also a popped screen that has already left the navigator.
class ScreenTransitionEvent : public event::Event {
    ORVIK_CLASS(ScreenTransitionEvent)
public:
    static constexpr const char* TRANSITION_COMPLETE = "screenTransitionEventComplete";

    explicit ScreenTransitionEvent(std::string type);

    // The screen on show when the transition began, or null.
    const std::shared_ptr<ScreenNode>& oldScreen() const noexcept { return _oldScreen; }
    // The screen on show now, or null.
    const std::shared_ptr<ScreenNode>& newScreen() const noexcept { return _newScreen; }
    bool animated() const noexcept { return _animated; }
    // The target as a navigator, or null.
    ScreenNavigatorNode* screenNavigator() const noexcept;
    // Stores the three, resets the event and returns it.
    ScreenTransitionEvent& resetEvent(std::shared_ptr<ScreenNode> oldScreen, std::shared_ptr<ScreenNode> newScreen,
                                      bool animated) noexcept;

private:
    std::shared_ptr<ScreenNode> _oldScreen;
    std::shared_ptr<ScreenNode> _newScreen;
    bool _animated = false;
};

}  // namespace quandrel::display
