#pragma once

#include <memory>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/SetupGameSmallAvatarDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/model/Species.h"

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The twelve playable species as cards in two scrolling columns (the six
// Terran variants left), those not available disabled. A card reports
// SPECIES_SELECTED_EVENT, its info button (when asked for) SPECIES_INFO_EVENT,
// both with the card's Species as data; the info button stays usable on a
// disabled card.
class SpeciesSelectionPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(SpeciesSelectionPopupDisplay)
public:
    static constexpr double WIDTH = 420;
    static constexpr double HEIGHT = 700;
    static constexpr const char* SPECIES_SELECTED_EVENT = "speciesSelectedSpeciesSelectionPopupDisplayEvent";
    static constexpr const char* SPECIES_INFO_EVENT = "speciesInfoSpeciesSelectionPopupDisplayEvent";
    static constexpr double SCROLL_X = 15;
    static constexpr double SCROLL_Y = 13;
    static constexpr double SCROLL_WIDTH = 390;
    static constexpr double SCROLL_HEIGHT = 678;
    static constexpr double COLUMN_GAP = 10;
    static constexpr double ROW_GAP = 20;
    static constexpr double FIRST_COLUMN_X = 12;
    static constexpr int32_t ROWS = 6;

    // Argument errors for a null store or locale service and missing art.
    SpeciesSelectionPopupDisplay(bool infoButtons, const std::vector<std::shared_ptr<model::Species>>& available,
                                 std::shared_ptr<engine::assets::AssetStore> assets,
                                 std::shared_ptr<const locale::LocaleService> texts);

    // The card buttons in declared species order.
    const std::vector<std::shared_ptr<components::PanelButton>>& cardButtons() const noexcept { return _cards; }
    const std::vector<std::shared_ptr<components::SetupGameSmallAvatarDisplay>>& cards() const noexcept {
        return _avatars;
    }
    // The content that scrolls, its top at the scrolling box's top minus
    // the scroll position.
    const std::shared_ptr<engine::displaylist::Sprite>& scrollContent() const noexcept { return _content; }
    double verticalScrollPosition() const noexcept { return _scroll; }
    // Kept within 0 … the content's height below the box.
    void setVerticalScrollPosition(double position);
    double maxVerticalScrollPosition() const noexcept;
    const std::shared_ptr<engine::displaylist::DisplayObject>& emptyMarker() const noexcept { return _marker; }

private:
    void onTouch(engine::notice::Notice& notice);

    std::shared_ptr<components::FixedSizeSprite> _viewport;
    std::shared_ptr<engine::displaylist::Sprite> _content;
    std::shared_ptr<engine::displaylist::DisplayObject> _marker;
    std::vector<std::shared_ptr<components::PanelButton>> _cards;
    std::vector<std::shared_ptr<components::SetupGameSmallAvatarDisplay>> _avatars;
    double _scroll = 0;
    int32_t _touchId = -1;
    bool _dragging = false;
    double _touchStartY = 0;
    double _scrollStart = 0;
};

}  // namespace tavimore::display::game::ui::popups
