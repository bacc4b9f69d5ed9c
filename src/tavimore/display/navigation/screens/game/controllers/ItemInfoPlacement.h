#pragma once

#include <memory>

#include "tavimore/display/navigation/screens/game/controllers/PopupData.h"

namespace tavimore::display::game::ui::popups {
class ItemInfoPopupDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class PopupControllerNode;

// Builds the item info popup: a layer over the whole HUD that, once on the
// stage, holds a copy of the tapped tile exactly over the tile itself (the
// research or technology track's tile, a spare part or a blueprint slot of
// the ships panel), with the item's name and description around it.
class ItemInfoPlacement {
public:
    static std::shared_ptr<::tavimore::display::game::ui::popups::ItemInfoPopupDisplay> createPopup(
        PopupControllerNode& controller, const popupdata::ItemInfo& info);
    // The copy and its setup, once the popup is on the stage.
    static void placeItem(PopupControllerNode& controller,
                          ::tavimore::display::game::ui::popups::ItemInfoPopupDisplay& popup,
                          const popupdata::ItemInfo& info);
};

}  // namespace tavimore::display::navigation::screens::game::controllers
