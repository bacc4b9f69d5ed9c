#pragma once

#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::display::game::ui::popups {

// An empty, invisible full-screen popup: while it is shown the host's dim
// layer under the popup slot takes every touch, so nothing below can be
// used (a sign-in under way). It draws nothing and is closed by its caller.
class BlockScreenInteractionPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(BlockScreenInteractionPopupDisplay)
public:
    static constexpr double WIDTH = 1024;
    static constexpr double HEIGHT = 768;

    BlockScreenInteractionPopupDisplay();
};

}  // namespace tavimore::display::game::ui::popups
