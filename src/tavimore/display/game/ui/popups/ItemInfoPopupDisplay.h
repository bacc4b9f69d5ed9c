#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/technology/components/TechnologyDisplay.h"
#include "tavimore/model/research/technology/TechnologyDescriptionFactory.h"

namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model::ship {
class ShipPart;
}

namespace tavimore::display::game::ui::popups {

// Explains one HUD tile without covering it: a frameless full-screen layer
// holding a copy of the tapped tile at the tile's own place, a two-segment
// leader line from it, and the item's name and description at the line's
// end. Technologies (on the tracks at the left) get their texts towards the
// right edge; ship parts (in the ships panel at the right) towards the left.
// Its box starts at (0, 0) and its host sets its size; the host calls one
// setup, once, after the popup is on the stage.
class ItemInfoPopupDisplay : public PopupDisplay {
    ORVIK_CLASS(ItemInfoPopupDisplay)
public:
    static constexpr double CONTENT_WIDTH = 1024;
    static constexpr double CONTENT_HEIGHT = 768;
    static constexpr double DIAGONAL_WIDTH = 30;
    static constexpr double HORIZONTAL_LEFT_MARGIN = 200;
    static constexpr double HORIZONTAL_RIGHT_MARGIN = 200;
    // The line images' end caps overhang the points they join by 4.
    static constexpr double LINE_CAP = 4;
    static constexpr double LINE_PIVOT_Y = 5;
    // Technology lines start this far inside the tile's frame.
    static constexpr double TECHNOLOGY_INSET = 11;
    // Ship parts whose centre lies lower than this get their line from the top.
    static constexpr double LOW_PART_Y = 350;
    static constexpr double NAME_WIDTH = 600;
    static constexpr double NAME_HEIGHT = 48;
    static constexpr double DESCRIPTION_WIDTH = 400;
    static constexpr double DESCRIPTION_HEIGHT = 600;
    static constexpr double NAME_GAP = 4;
    static constexpr const char* LINE_TEXTURE = "ui/thin_edge";
    // Bearings, clockwise from straight up.
    static constexpr double UNRESEARCHED_BEARING = 2.617993877991494;
    static constexpr double RESEARCHED_BEARING = 0.5235987755982989;
    static constexpr double LOW_PART_BEARING = 5.759586531581287;
    static constexpr double HIGH_PART_BEARING = 3.6651914291880923;

    using ShipPartLookup = model::research::technology::TechnologyDescriptionFactory::ShipPartLookup;

    // Argument errors for a null store or locale service and missing art.
    ItemInfoPopupDisplay(std::shared_ptr<engine::assets::AssetStore> assets,
                         std::shared_ptr<locale::LocaleService> texts);

    // `techDisplay` is a copy of the tile, already placed in the popup's
    // space; the popup adopts it. The game model only serves the
    // description's look-up of ship parts by name.
    void setupInfoForUnresearchedTechnology(const model::research::technology::Technology& technology,
                                            const ShipPartLookup& gameModel,
                                            technology::components::TechnologyDisplayPtr techDisplay);
    void setupInfoForResearchedTechnology(const model::research::technology::Technology& technology,
                                          const ShipPartLookup& gameModel,
                                          technology::components::TechnologyDisplayPtr techDisplay);
    template <model::research::technology::ShipPartSource GameModel>
    void setupInfoForUnresearchedTechnology(const model::research::technology::Technology& technology,
                                            const GameModel& gameModel,
                                            technology::components::TechnologyDisplayPtr techDisplay) {
        setupInfoForUnresearchedTechnology(technology, lookupOf(gameModel), std::move(techDisplay));
    }
    template <model::research::technology::ShipPartSource GameModel>
    void setupInfoForResearchedTechnology(const model::research::technology::Technology& technology,
                                          const GameModel& gameModel,
                                          technology::components::TechnologyDisplayPtr techDisplay) {
        setupInfoForResearchedTechnology(technology, lookupOf(gameModel), std::move(techDisplay));
    }
    void setupInfoForShipPart(const model::ship::ShipPart& part,
                              std::shared_ptr<ships::components::ShipPartDisplay> partDisplay);

    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;

    const std::shared_ptr<engine::ui::ThreeSliceImage>& diagonalLine() const noexcept { return _diagonal; }
    const std::shared_ptr<engine::ui::ThreeSliceImage>& horizontalLine() const noexcept { return _horizontal; }
    const std::shared_ptr<engine::text::TextField>& nameField() const noexcept { return _name; }
    const std::shared_ptr<engine::text::TextField>& descriptionField() const noexcept { return _description; }
    const engine::displaylist::DisplayObjectPtr& item() const noexcept { return _item; }

    // Lays the texts out from the horizontal line towards "right" or
    // "left"; another side is the error "unsupported hAlign:" and the side.
    void layoutTexts(std::string_view side);

private:
    template <class GameModel>
    static ShipPartLookup lookupOf(const GameModel& gameModel) {
        return [&gameModel](const std::string& name) {
            return model::ship::ShipPartPtr(gameModel.shipPartForName(name));
        };
    }
    void setupTechnology(const model::research::technology::Technology& technology, const ShipPartLookup& gameModel,
                         technology::components::TechnologyDisplayPtr techDisplay, bool researched);
    void placeDiagonal(double x, double y, double bearing);

    model::research::technology::TechnologyDescriptionFactoryPtr _technologyTexts;
    std::shared_ptr<engine::ui::ThreeSliceImage> _diagonal;
    std::shared_ptr<engine::ui::ThreeSliceImage> _horizontal;
    std::shared_ptr<engine::text::TextField> _name;
    std::shared_ptr<engine::text::TextField> _description;
    engine::displaylist::DisplayObjectPtr _item;
};

}  // namespace tavimore::display::game::ui::popups
