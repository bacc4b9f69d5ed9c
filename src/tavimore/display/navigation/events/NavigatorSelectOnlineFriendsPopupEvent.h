#pragma once

#include <string>

#include "orvik/collection/ArrayList.h"
#include "tavimore/display/navigation/events/NavigatorConfirmationPopupEvent.h"

namespace tavimore::display::navigation::events {

// Confirm (with the selected back-end player records, in the popup's order)
// or cancel (none) in the friends popup; of the confirmation types.
class NavigatorSelectOnlineFriendsPopupEvent : public NavigatorConfirmationPopupEvent {
    ORVIK_CLASS(NavigatorSelectOnlineFriendsPopupEvent)
public:
    explicit NavigatorSelectOnlineFriendsPopupEvent(std::string type);

    const orvik::collection::ArrayListPtr& friends() const noexcept { return _friends; }
    NavigatorSelectOnlineFriendsPopupEvent& resetFriends(orvik::collection::ArrayListPtr friends) noexcept;

private:
    orvik::collection::ArrayListPtr _friends;
};

}  // namespace tavimore::display::navigation::events
