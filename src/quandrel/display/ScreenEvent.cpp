/*
 * Implements the event that a screen sends about itself: its target is read back as a ScreenNode,
 * and resetEvent lets one object be dispatched again with a new flag.
 */
#include "quandrel/display/ScreenEvent.h"

#include "quandrel/display/ScreenNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::display {

ORVIK_DEFINE_CLASS(ScreenEvent, "quandrel.display::ScreenEvent", event::Event)

ScreenEvent::ScreenEvent(std::string type) : Event(std::move(type), false) {}

ScreenNode* ScreenEvent::screen() const noexcept {
    return targetAs<ScreenNode>();
}

ScreenEvent& ScreenEvent::resetEvent(bool animated) noexcept {
    _animated = animated;
    reset();
    return *this;
}

}  // namespace quandrel::display
