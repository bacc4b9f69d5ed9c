#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::display::navigation::events {

// A navigator popup has fully appeared (SHOW) or has left the popup place
// (HIDE). Dispatched on the navigator, never bubbles; it does not tell
// which popup it was: a listener knows what it opened last. The base of the
// navigator's other popup events.
class NavigatorPopupEvent : public quandrel::event::Event {
    ORVIK_CLASS(NavigatorPopupEvent)
public:
    static constexpr const char* SHOW = "showNavigatorPopupEvent";
    static constexpr const char* HIDE = "hideNavigatorPopupEvent";

    explicit NavigatorPopupEvent(std::string type);

    // Resets the event for its next dispatch and returns it.
    NavigatorPopupEvent& resetEvent() noexcept;
};

}  // namespace tavimore::display::navigation::events
