/*
 * Carries the create-game popup's player count and access to listeners on the navigator. One
 * object is refilled through resetCreateEvent and dispatched again, so its values are those of the
 * latest refill.
 */
#include "tavimore/display/navigation/events/NavigatorCreateOnlineGamePopupEvent.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::events {

ORVIK_DEFINE_CLASS(NavigatorCreateOnlineGamePopupEvent,
                   "com.veltrane.display.navigation.events::NavigatorCreateOnlineGamePopupEvent", NavigatorPopupEvent)

NavigatorCreateOnlineGamePopupEvent::NavigatorCreateOnlineGamePopupEvent(std::string type)
    : NavigatorPopupEvent(std::move(type)) {}

NavigatorCreateOnlineGamePopupEvent& NavigatorCreateOnlineGamePopupEvent::resetCreateEvent(int32_t playerCount,
                                                                                           bool publicAccess) noexcept {
    _playerCount = playerCount;
    _publicAccess = publicAccess;
    reset();
    // Returning the event lets CreateOnlineGamePopupHandler refill and dispatch it in one
    // expression.
    return *this;
}

}  // namespace tavimore::display::navigation::events
