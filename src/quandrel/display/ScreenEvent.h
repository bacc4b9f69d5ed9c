#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::display {

class ScreenNode;

// A screen reports the end of its activation or deactivation; dispatched on
// the screen, never bubbles.
class ScreenEvent : public event::Event {
    ORVIK_CLASS(ScreenEvent)
public:
    static constexpr const char* ACTIVATED = "screenEventActivated";
    static constexpr const char* DEACTIVATED = "screenEventDeactivated";

    explicit ScreenEvent(std::string type);

    // The target as a screen, or null.
    ScreenNode* screen() const noexcept;
    bool animated() const noexcept { return _animated; }
    // Stores the flag, resets the event and returns it.
    ScreenEvent& resetEvent(bool animated) noexcept;

private:
    bool _animated = false;
};

}  // namespace quandrel::display
