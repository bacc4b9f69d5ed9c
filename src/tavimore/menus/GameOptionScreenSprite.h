#pragma once

#include <memory>
#include <vector>

#include "engine/notice/Notice.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"

namespace tavimore::display::components {
class PanelButton;
}

namespace tavimore::menus {

class OptionItemRenderer;
struct OptionSettings;

// The game options' display: BACK at the top left and the rows below it, as
// wide as the screen less the margins, 20 apart. A press on a row's value
// button (enabled only with buttonsEnabled) dispatches
// OPTION_TRIGGERED_EVENT on this sprite, an OptionNotice with that row.
class GameOptionScreenSprite : public display::navigation::screens::menu::BaseMenuScreenSprite {
    ORVIK_CLASS(GameOptionScreenSprite)
public:
    static constexpr const char* OPTION_TRIGGERED_EVENT = "optionTriggeredGameOptionScreenSpriteEvent";
    static constexpr double BUTTON_TOP_MARGIN = 30;
    static constexpr double BUTTON_EDGE_MARGIN = 40;
    static constexpr double BUTTON_WIDTH = 220;
    static constexpr double LIST_TOP_MARGIN = 110;
    static constexpr double LIST_EDGE_MARGIN = 40;
    static constexpr double LIST_BOTTOM_MARGIN = 0;
    static constexpr double LIST_ITEM_SPACING = 20;

    class OptionNotice : public engine::notice::Notice {
    public:
        explicit OptionNotice(std::shared_ptr<OptionSettings> option)
            : Notice(OPTION_TRIGGERED_EVENT), option(std::move(option)) {}
        const std::shared_ptr<OptionSettings> option;
    };

    GameOptionScreenSprite(bool buttonsEnabled, double maxScale,
                           std::shared_ptr<engine::assets::AssetStore> assetManager,
                           std::shared_ptr<locale::LocaleService> localeService);
    ~GameOptionScreenSprite() override;

    const std::shared_ptr<display::components::PanelButton>& backButton() const noexcept { return _back; }
    // The rows' renderers, in list order.
    const std::vector<std::shared_ptr<OptionItemRenderer>>& list() const noexcept { return _rows; }
    void setListData(const std::vector<std::shared_ptr<OptionSettings>>& rows);
    // Shows a row's value again after it changed.
    void itemUpdated(const OptionSettings& row);

protected:
    void layoutChildren(double w, double h) override;

private:
    void placeRows();

    bool _buttonsEnabled;
    std::shared_ptr<display::components::PanelButton> _back;
    std::vector<std::shared_ptr<OptionItemRenderer>> _rows;
    double _w = TARGET_WIDTH;
};

}  // namespace tavimore::menus
