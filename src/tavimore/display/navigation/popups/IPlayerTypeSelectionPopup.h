#pragma once

#include <string>

namespace engine::ui {
class Button;
}

namespace tavimore::display::navigation::popups {

// What the navigator needs of the seat-type picker (a PopupDisplay that
// implements this): its five buttons and the player's name (the typed name,
// or the field's prompt when nothing is typed).
class IPlayerTypeSelectionPopup {
public:
    virtual ~IPlayerTypeSelectionPopup() = default;
    virtual engine::ui::Button& humanButton() = 0;
    virtual engine::ui::Button& aiEasyButton() = 0;
    virtual engine::ui::Button& aiNormalButton() = 0;
    virtual engine::ui::Button& aiHardButton() = 0;
    virtual engine::ui::Button& noneButton() = 0;
    virtual std::string playerName() const = 0;
};

}  // namespace tavimore::display::navigation::popups
