#pragma once

#include "orvik/collection/ArrayList.h"

namespace engine::ui {
class Button;
}

namespace tavimore::display::navigation::popups {

// What the navigator needs of the friend picker (a PopupDisplay that
// implements this): its two buttons and the selected back-end player
// records, in the popup's order.
class ISelectOnlineFriendsPopup {
public:
    virtual ~ISelectOnlineFriendsPopup() = default;
    virtual engine::ui::Button& confirmButton() = 0;
    virtual engine::ui::Button& cancelButton() = 0;
    virtual orvik::collection::ArrayListPtr createSelected() const = 0;
};

}  // namespace tavimore::display::navigation::popups
