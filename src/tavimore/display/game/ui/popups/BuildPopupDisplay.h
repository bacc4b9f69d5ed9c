#pragma once

#include <array>
#include <memory>
#include <string>

#include "tavimore/display/components/GenericDataDisplay.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/ShipCardsPopupDisplay.h"

namespace tavimore::display::game::ui::popups {

// The Build action's choice in one sector: the four ship types and the two
// structures (orbital, monolith) as card buttons in two mirrored columns,
// each with its cost in the Materials colour at the card's outer edge. A
// ship button sends SHIP_SELECTED_EVENT with its ShipType, a structure
// button STRUCTURE_SELECTED_EVENT with its SpaceStructureType; a disabled
// button sends nothing. Buttons and cost texts 0 … 3 belong to the ship
// types by index, 4 to the orbital and 5 to the monolith.
class BuildPopupDisplay : public ShipCardsPopupDisplay {
    ORVIK_CLASS(BuildPopupDisplay)
public:
    static constexpr double WIDTH = 860;
    static constexpr double HEIGHT = 564;
    static constexpr double HORIZONTAL_MARGIN = 20;
    static constexpr double HORIZONTAL_SPACING = 20;
    static constexpr double TOP_MARGIN = 30;
    static constexpr double BOTTOM_MARGIN = 30;
    static constexpr double VERTICAL_SPACING = 30;
    static constexpr const char* SHIP_SELECTED_EVENT = "shipSelectedBuildPopupDisplayEvent";
    static constexpr const char* STRUCTURE_SELECTED_EVENT = "structureSelectedBuildPopupDisplayEvent";
    // The rules' lengths between the rows and between the columns.
    static constexpr double HORIZONTAL_RULE = 830;
    static constexpr double VERTICAL_RULE = 514;
    static constexpr size_t ORBITAL = 4;
    static constexpr size_t MONOLITH = 5;

    BuildPopupDisplay(const model::Species& species, std::shared_ptr<engine::assets::AssetStore> assets,
                      std::shared_ptr<const locale::LocaleService> texts);

    void setEnabled(const model::ship::ShipType& type, bool enabled) override;
    void setCost(const model::ship::ShipType& type, std::string text);
    void setOrbitalEnabled(bool enabled) { _buttons[ORBITAL]->setEnabled(enabled); }
    void setOrbitalCost(std::string text) { _costTexts[ORBITAL]->setText(std::move(text)); }
    void setMonolithEnabled(bool enabled) { _buttons[MONOLITH]->setEnabled(enabled); }
    void setMonolithCost(std::string text) { _costTexts[MONOLITH]->setText(std::move(text)); }

    const std::array<std::shared_ptr<components::PanelButton>, 6>& buttons() const noexcept { return _buttons; }
    const std::array<engine::text::TextFieldPtr, 6>& costTexts() const noexcept { return _costTexts; }
    const std::shared_ptr<components::GenericDataDisplay>& orbitalCard() const noexcept { return _orbitalCard; }
    const std::shared_ptr<components::GenericDataDisplay>& monolithCard() const noexcept { return _monolithCard; }

private:
    void addButton(size_t slot, const std::shared_ptr<components::GenericDataDisplay>& card, bool leftColumn,
                   const char* eventType, runtime::Value payload);

    std::array<std::shared_ptr<components::PanelButton>, 6> _buttons;
    std::array<engine::text::TextFieldPtr, 6> _costTexts;
    std::shared_ptr<components::GenericDataDisplay> _orbitalCard;
    std::shared_ptr<components::GenericDataDisplay> _monolithCard;
};

}  // namespace tavimore::display::game::ui::popups
