#pragma once

#include <string>

#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"

namespace tavimore::display::navigation::events {

// Confirm or cancel pressed in the confirmation or the create-game popup.
class NavigatorConfirmationPopupEvent : public NavigatorPopupEvent {
    ORVIK_CLASS(NavigatorConfirmationPopupEvent)
public:
    static constexpr const char* CONFIRM = "confirmNavigatorConfirmationPopupEvent";
    static constexpr const char* CANCEL = "cancelNavigatorConfirmationPopupEvent";

    explicit NavigatorConfirmationPopupEvent(std::string type);
};

}  // namespace tavimore::display::navigation::events
