#pragma once

#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"

namespace tavimore::display::navigation::popups {

// The full-size touch-controls picture, shown whole and closed by a tap.
class HelpScreenPopupHandler : public PopupVisibilityHandler {
    ORVIK_CLASS(HelpScreenPopupHandler)
public:
    using PopupVisibilityHandler::PopupVisibilityHandler;
    PopupAlignmentPtr alignment() const override { return PopupAlignment::HelpScreen(); }

protected:
    std::shared_ptr<game::ui::PopupDisplay> createPopupDisplay() override;
};

}  // namespace tavimore::display::navigation::popups
