/*
 * Adds a list of selected friends to the confirm/cancel event, keeping the CONFIRM and CANCEL
 * types it inherits. The list is handed over through resetFriends before a dispatch.
 */
#include "tavimore/display/navigation/events/NavigatorSelectOnlineFriendsPopupEvent.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::events {

ORVIK_DEFINE_CLASS(NavigatorSelectOnlineFriendsPopupEvent,
                   "com.veltrane.display.navigation.events::NavigatorSelectOnlineFriendsPopupEvent",
                   NavigatorConfirmationPopupEvent)

NavigatorSelectOnlineFriendsPopupEvent::NavigatorSelectOnlineFriendsPopupEvent(std::string type)
    : NavigatorConfirmationPopupEvent(std::move(type)) {}

NavigatorSelectOnlineFriendsPopupEvent& NavigatorSelectOnlineFriendsPopupEvent::resetFriends(
    orvik::collection::ArrayListPtr friends) noexcept {
    // The event holds on to this list after the dispatch, until the next resetFriends replaces it.
    _friends = std::move(friends);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::events
