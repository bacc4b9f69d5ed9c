/*
 * Holds what the navigator's popup events share: a constructor that passes false to Event so they
 * do not bubble, and a reset for events without a payload.
 */
#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::events {

ORVIK_DEFINE_CLASS(NavigatorPopupEvent, "com.veltrane.display.navigation.events::NavigatorPopupEvent",
                   quandrel::event::Event)

NavigatorPopupEvent::NavigatorPopupEvent(std::string type) : Event(std::move(type), false) {}

NavigatorPopupEvent& NavigatorPopupEvent::resetEvent() noexcept {
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::events
