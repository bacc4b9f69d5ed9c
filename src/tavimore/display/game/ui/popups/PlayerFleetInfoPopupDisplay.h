#pragma once

#include <memory>
#include <string>

#include "tavimore/display/game/ui/popups/ShipCardsPopupDisplay.h"

namespace tavimore::display::game::ui::popups {

// One player's fleet in a sector: the player's four blueprints as plain
// cards in two mirrored columns under a header of the species' ambassador,
// its badge and the player's name. A card of a type without ships there is
// drawn at alpha 0.4 with all its data. No controls, no events.
class PlayerFleetInfoPopupDisplay : public ShipCardsPopupDisplay {
    ORVIK_CLASS(PlayerFleetInfoPopupDisplay)
public:
    static constexpr double WIDTH = 860;
    static constexpr double HEIGHT = 466;
    static constexpr double HORIZONTAL_MARGIN = 20;
    static constexpr double HORIZONTAL_SPACING = 20;
    static constexpr double TOP_MARGIN = 110;
    static constexpr double BOTTOM_MARGIN = 30;
    static constexpr double VERTICAL_SPACING = 30;
    static constexpr double HEADER_TOP = 25;
    static constexpr double HORIZONTAL_RULE = 830;
    static constexpr double VERTICAL_RULE = 336;
    static constexpr double UNAVAILABLE_ALPHA = 0.4;

    // The player's name shows with its accents removed.
    PlayerFleetInfoPopupDisplay(const std::string& playerName, const model::Species& species,
                                std::shared_ptr<engine::assets::AssetStore> assets,
                                std::shared_ptr<const locale::LocaleService> texts);

    // Alpha 1, or 0.4 when false.
    void setEnabled(const model::ship::ShipType& type, bool enabled) override;

    const engine::text::TextFieldPtr& nameText() const noexcept { return _name; }
    const engine::displaylist::ImagePtr& ambassadorImage() const noexcept { return _ambassador; }

private:
    engine::text::TextFieldPtr _name;
    engine::displaylist::ImagePtr _ambassador;
};

}  // namespace tavimore::display::game::ui::popups
