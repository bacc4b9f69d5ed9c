#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"

namespace tavimore::display::navigation::events {

// The create-game popup was built, or its player count or access changed:
// the values it shows now.
class NavigatorCreateOnlineGamePopupEvent : public NavigatorPopupEvent {
    ORVIK_CLASS(NavigatorCreateOnlineGamePopupEvent)
public:
    static constexpr const char* CHANGED = "changedNavigatorCreateOnlineGamePopupEvent";

    explicit NavigatorCreateOnlineGamePopupEvent(std::string type = CHANGED);

    int32_t playerCount() const noexcept { return _playerCount; }
    bool publicAccess() const noexcept { return _publicAccess; }
    NavigatorCreateOnlineGamePopupEvent& resetCreateEvent(int32_t playerCount, bool publicAccess) noexcept;

private:
    int32_t _playerCount = 0;
    bool _publicAccess = false;
};

}  // namespace tavimore::display::navigation::events
