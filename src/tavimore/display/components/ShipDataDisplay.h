#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tavimore/display/components/GenericDataDisplay.h"
#include "tavimore/display/game/ui/ShipPartDisplay.h"

namespace tavimore::model {
class Species;
}
namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::components {

// A data card for one ship blueprint: the flying ship's picture, a column of
// the six stats (rows in `ShipConsts::STAT_NAMES` order, the last lowest),
// up to eight part tiles two to a column, up to four fixed parts and up to
// eight initiative pips. The tiles keep their block centred: the fewer the
// tiles, the wider the picture's column.
//
// Users build the card, set its picture, add tiles and fixed parts and set
// stats and pips, all before it is first drawn; the layout is made at the
// first drawing (and again after a new picture). Pips and fixed-part images
// are made once and shown or hidden; the slot arrays have fixed lengths.
class ShipDataDisplay : public GenericDataDisplay {
    ORVIK_CLASS(ShipDataDisplay)
public:
    static constexpr double STATS_WIDTH = 100;
    static constexpr double PARTS_WIDTH = 165;
    static constexpr double IMAGE_WIDTH = 135;
    static constexpr int32_t MAX_PARTS = 8;
    static constexpr int32_t MAX_PREDEFINED_PARTS = 4;
    static constexpr int32_t MAX_INITIATIVE = 8;

    // Argument errors as the base's, and for the stat icons or fonts the store lacks.
    ShipDataDisplay(std::string_view hAlign, std::string name, std::string count,
                    const engine::assets::AssetStore& assetManager, const locale::LocaleService& localeService);

    // "ui/ships/flying/" + the species word + "/" + the type's code.
    void setShipIcon(const model::ship::ShipType& ship, const model::Species& species);
    void setAncientShipIcon();
    void setGCDSIcon();

    // A tile in the first empty slot: the default or the custom background and
    // the part's symbol (a name without a texture, such as "[dummy]", shows the
    // background alone). A ninth tile is ignored.
    void addShipPart(const std::string& name, bool defaultPart);
    // Shows the first hidden fixed-part image with "ui/ships/parts/predefined/" +
    // name; ignored when all four show or the texture does not exist.
    void addPredefinedShipPart(const std::string& name);
    // An argument error "invalid stat name: " and the name for anything but the
    // six stats (nothing changes). Enabled rows show at alpha 1, others at 0.5.
    void setStat(std::string_view statName, std::string value, bool enabled);
    // Shows the first `initiative` pips.
    void setDefaultInitaitive(int32_t initiative);

    int32_t numShipParts() const noexcept;
    // Null for an empty slot; a range error outside 0 … 7.
    const game::ui::ShipPartDisplayPtr& shipPart(int32_t slot) const;
    // A range error outside 0 … 3 or 0 … 7.
    const engine::displaylist::ImagePtr& predefinedPartImage(int32_t index) const;
    const engine::displaylist::ImagePtr& initiativeImage(int32_t index) const;
    // The row of a stat: its label, icon and value (range errors outside 0 … 5).
    const engine::text::TextFieldPtr& statLabel(int32_t row) const;
    const engine::displaylist::ImagePtr& statIcon(int32_t row) const;
    const engine::text::TextFieldPtr& statValue(int32_t row) const;

protected:
    void layoutComponents() override;
    void layoutImage() override;

private:
    struct StatRow {
        engine::text::TextFieldPtr label;
        engine::displaylist::ImagePtr icon;
        engine::text::TextFieldPtr value;
    };

    // Empty tile columns: half of the slots left free.
    int32_t emptyColumns() const noexcept { return (MAX_PARTS - numShipParts()) / 2; }
    // The right edge of the first tile column.
    double partsStart() const noexcept;
    void layoutStats();
    void layoutParts();

    std::array<StatRow, 6> _stats;
    std::array<engine::displaylist::ImagePtr, MAX_INITIATIVE> _initiativeImages;
    std::array<game::ui::ShipPartDisplayPtr, MAX_PARTS> _partDisplays;
    std::array<engine::displaylist::ImagePtr, MAX_PREDEFINED_PARTS> _predefinedPartImages;
};

}  // namespace tavimore::display::components
