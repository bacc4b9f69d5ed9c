#pragma once

#include <string>

namespace engine::ui {
class Button;
}

namespace tavimore::display::navigation::popups {

// What the navigator needs of the tutorial popup (a PopupDisplay that
// implements this): its continue button, and putting the page "html/" + id
// on screen and taking it off again (called only while it is on).
class ITutorialPopup {
public:
    virtual ~ITutorialPopup() = default;
    virtual engine::ui::Button& continueButton() = 0;
    virtual void showTutorial(const std::string& id) = 0;
    virtual void hideTutorial() = 0;
};

}  // namespace tavimore::display::navigation::popups
