#pragma once

#include <optional>
#include <string>

#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"

namespace tavimore::display::navigation::popups {

class ITutorialPopup;

// A tutorial page at the bottom: the popup comes with its continue button,
// and its page ("html/" + the file name) goes on screen once the reveal has
// ended. Continue answers once, hiding the popup. Every hide first takes the
// page off the screen and forgets the popup, so a page asked to hide during
// its reveal never appears.
class TutorialPopupHandler : public PopupVisibilityHandler {
    ORVIK_CLASS(TutorialPopupHandler)
public:
    using PopupVisibilityHandler::PopupVisibilityHandler;

    PopupAlignmentPtr alignment() const override { return PopupAlignment::Bottom(); }
    void setData(std::optional<std::string> tutorialID) { _tutorialID = std::move(tutorialID); }
    const std::optional<std::string>& data() const noexcept { return _tutorialID; }
    bool pageShown() const noexcept { return _pageShown; }

    void hidePopup(bool animated) override;
    void dispose() override;

protected:
    std::shared_ptr<game::ui::PopupDisplay> createPopupDisplay() override;
    void onShown() override;

private:
    void takePageOff();

    std::optional<std::string> _tutorialID;
    std::shared_ptr<game::ui::PopupDisplay> _tutorialPopup;
    ITutorialPopup* _face = nullptr;
    bool _pageShown = false;
};

}  // namespace tavimore::display::navigation::popups
