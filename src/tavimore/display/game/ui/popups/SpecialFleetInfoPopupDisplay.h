#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tavimore/display/components/ShipDataDisplay.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::display::game::ui::popups {

// The ancients' ships or the galactic centre's defence in a sector: one
// card, named and counted exactly as the host passes it ("G.C.D.S."), with
// no initiative pips unless they are set. No controls, no events.
class SpecialFleetInfoPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(SpecialFleetInfoPopupDisplay)
public:
    static constexpr double WIDTH = 425;
    static constexpr double HEIGHT = 210;
    static constexpr double TOP_MARGIN = 30;

    SpecialFleetInfoPopupDisplay(const std::string& name, const std::string& count,
                                 std::shared_ptr<engine::assets::AssetStore> assets,
                                 std::shared_ptr<const locale::LocaleService> texts);

    void setCount(std::string text) { _card->setCount(std::move(text)); }
    // The card's argument error for a stat name outside ShipConsts::STAT_NAMES.
    void setStat(std::string_view statName, std::string value, bool enabled) {
        _card->setStat(statName, std::move(value), enabled);
    }
    void setDefaultInitaitive(int32_t initiative) { _card->setDefaultInitaitive(initiative); }
    void addPredefinedShipPart(const std::string& partName) { _card->addPredefinedShipPart(partName); }
    void addShipPart(const std::string& partName, bool defaultPart) { _card->addShipPart(partName, defaultPart); }
    void setAncientShipIcon() { _card->setAncientShipIcon(); }
    void setGCDSIcon() { _card->setGCDSIcon(); }

    const std::shared_ptr<components::ShipDataDisplay>& card() const noexcept { return _card; }

private:
    std::shared_ptr<const locale::LocaleService> _texts;
    std::shared_ptr<components::ShipDataDisplay> _card;
};

}  // namespace tavimore::display::game::ui::popups
