#pragma once

#include <cstdint>

namespace engine::ui {
class Button;
}

namespace tavimore::display::navigation::popups {

// What the navigator needs of the create-online-game popup (a PopupDisplay
// that implements this): its four buttons, and the count and access it
// shows, already changed when other listeners hear a press.
class ICreateOnlineGamePopup {
public:
    virtual ~ICreateOnlineGamePopup() = default;
    virtual engine::ui::Button& playerCountButton() = 0;
    virtual engine::ui::Button& accessButton() = 0;
    virtual engine::ui::Button& confirmButton() = 0;
    virtual engine::ui::Button& cancelButton() = 0;
    virtual int32_t selectedCount() const = 0;
    virtual bool publicAccess() const = 0;
};

}  // namespace tavimore::display::navigation::popups
