/*
 * Implements the event that closes a push or pop. Transition fills it through resetEvent and
 * dispatches it on the navigator, which is why the target can be read back as one.
 */
#include "quandrel/display/ScreenTransitionEvent.h"

#include <utility>

#include "quandrel/display/ScreenNavigatorNode.h"
#include "quandrel/display/ScreenNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::display {

ORVIK_DEFINE_CLASS(ScreenTransitionEvent, "quandrel.display::ScreenTransitionEvent", event::Event)

ScreenTransitionEvent::ScreenTransitionEvent(std::string type) : Event(std::move(type), false) {}

ScreenNavigatorNode* ScreenTransitionEvent::screenNavigator() const noexcept {
    return targetAs<ScreenNavigatorNode>();
}

ScreenTransitionEvent& ScreenTransitionEvent::resetEvent(std::shared_ptr<ScreenNode> oldScreen,
                                                         std::shared_ptr<ScreenNode> newScreen,
                                                         bool animated) noexcept {
    // The event takes shared ownership of both screens, so a popped screen lives at least as long
    // as the event refers to it. Either pointer may be null, as after popping the last screen.
    _oldScreen = std::move(oldScreen);
    _newScreen = std::move(newScreen);
    _animated = animated;
    reset();
    return *this;
}

}  // namespace quandrel::display
