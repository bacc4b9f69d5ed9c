#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tavimore/display/components/ShipDataDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace engine::ui {
class ThreeSliceImage;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class Species;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::game::ui::popups {

// The popups that show a species' blueprints as ship cards (build, move,
// fleet information): one ShipDataDisplay per ship type, addressed by the
// ShipType index, filled through the setters below before the popup is
// first drawn (part tiles, fixed parts and pips are placed at the first
// drawing). A ship type the popup has no card for is the range error
// "Index: <i>, Size: <n>".
class ShipCardsPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(ShipCardsPopupDisplay)
public:
    static constexpr double CARD_WIDTH = components::GenericDataDisplay::WIDTH;
    static constexpr double CARD_HEIGHT = components::GenericDataDisplay::HEIGHT;
    static constexpr const char* RULE_TEXTURE = "ui/thin_edge";
    static constexpr double RULE_ALPHA = 0.4;

    void setCount(const model::ship::ShipType& type, std::string text);
    // The card's argument error for a stat name outside ShipConsts::STAT_NAMES.
    void setStat(const model::ship::ShipType& type, std::string_view statName, std::string value, bool enabled);
    void setDefaultInitiative(const model::ship::ShipType& type, int32_t initiative);
    void addPredefinedShipPart(const model::ship::ShipType& type, const std::string& partName);
    void addShipPart(const model::ship::ShipType& type, const std::string& partName, bool defaultPart);
    // What a card looks like when its ship type cannot be used.
    virtual void setEnabled(const model::ship::ShipType& type, bool enabled) = 0;

    const std::shared_ptr<components::ShipDataDisplay>& shipCard(const model::ship::ShipType& type) const;
    int32_t shipCardCount() const noexcept { return static_cast<int32_t>(_cards.size()); }

    // The "ship_ui" name of a ship type with its first letter upper-cased ("Interceptor").
    static std::string shipName(const locale::LocaleService& texts, const model::ship::ShipType& type);

protected:
    // `cardCount` cards for the first ship types, made by the subclass with addShipCard.
    ShipCardsPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                          std::shared_ptr<const locale::LocaleService> texts, const model::Species& species,
                          double width, double height);

    // The card of the next ship type, with its name, the placeholder count
    // "x1/4" and the species' flying ship; not yet added to a parent.
    std::shared_ptr<components::ShipDataDisplay> addShipCard(std::string_view hAlign);
    // A thin rule in glow blue at alpha 0.4, from (x, y) `length` long,
    // across or (vertical) down; added to the popup.
    void addRule(double x, double y, double length, bool vertical);

    const locale::LocaleService& texts() const noexcept { return *_texts; }
    const model::Species& species() const noexcept { return *_species; }
    // The index of a ship type with a card here, or the range error.
    size_t cardIndex(const model::ship::ShipType& type) const;

private:
    std::shared_ptr<const locale::LocaleService> _texts;
    const model::Species* _species;
    std::vector<std::shared_ptr<components::ShipDataDisplay>> _cards;
};

}  // namespace tavimore::display::game::ui::popups
