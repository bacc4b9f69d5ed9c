#pragma once

#include <array>
#include <memory>

#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/ShipCardsPopupDisplay.h"

namespace tavimore::display::game::ui::popups {

// The Move action's choice of which ship type leaves a sector: interceptor,
// cruiser and dreadnought as card buttons in one column, each with its move
// distance under the count line. A button sends SHIP_TRIGGERED_EVENT with
// its ShipType; a disabled one sends nothing. Starbases never move, so
// this popup has no card for them.
class MovePopupDisplay : public ShipCardsPopupDisplay {
    ORVIK_CLASS(MovePopupDisplay)
public:
    static constexpr double WIDTH = 440;
    static constexpr double HEIGHT = 564;
    static constexpr double HORIZONTAL_MARGIN = 20;
    static constexpr double TOP_MARGIN = 30;
    static constexpr double BOTTOM_MARGIN = 30;
    static constexpr double VERTICAL_SPACING = 30;
    static constexpr double RULE_LENGTH = 410;
    static constexpr const char* SHIP_TRIGGERED_EVENT = "shipTriggeredMovePopupDisplayEvent";

    MovePopupDisplay(const model::Species& species, std::shared_ptr<engine::assets::AssetStore> assets,
                     std::shared_ptr<const locale::LocaleService> texts);

    void setEnabled(const model::ship::ShipType& type, bool enabled) override;
    // Below 2 "moves 1 sector", else "moves up to <n> sectors".
    void setMoveDistance(const model::ship::ShipType& type, int32_t distance);

    const std::array<std::shared_ptr<components::PanelButton>, 3>& buttons() const noexcept { return _buttons; }
    const std::array<engine::text::TextFieldPtr, 3>& moveTexts() const noexcept { return _moveTexts; }

private:
    std::array<std::shared_ptr<components::PanelButton>, 3> _buttons;
    std::array<engine::text::TextFieldPtr, 3> _moveTexts;
};

}  // namespace tavimore::display::game::ui::popups
