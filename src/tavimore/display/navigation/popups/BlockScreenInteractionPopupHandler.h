#pragma once

#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"

namespace tavimore::display::navigation::popups {

// An empty popup without a frame: only the dim shows, taking every touch
// until the popup is hidden.
class BlockScreenInteractionPopupHandler : public PopupVisibilityHandler {
    ORVIK_CLASS(BlockScreenInteractionPopupHandler)
public:
    using PopupVisibilityHandler::PopupVisibilityHandler;
    PopupAlignmentPtr alignment() const override { return PopupAlignment::HelpScreen(); }

protected:
    std::shared_ptr<game::ui::PopupDisplay> createPopupDisplay() override;
};

}  // namespace tavimore::display::navigation::popups
