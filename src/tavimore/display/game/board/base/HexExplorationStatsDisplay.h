#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::game::board {
class HexSize;
}

namespace tavimore::display::game::board::base {

// What exploring a hex would bring, shown inside a dashed hexagon on that
// hex: the stack's ring label, a second line (for the outer stack, how many
// sectors are left), and five odds as icons with whole percentages: a money,
// science, materials and any-resource planet (tinted with the resource's
// colour, light grey for any) in two rows, the ancients below them.
//
// It draws nothing itself: its batch (the dashes additive, then texts and
// icons normal) is merged by the exploration odds layer. Texts come from the
// "game_ui" bundle and are laid out into quads at once when they change.
class HexExplorationStatsDisplay : public components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(HexExplorationStatsDisplay)
public:
    static constexpr uint32_t TEXT_COLOR = 0x87D9F8;
    static constexpr int32_t ODDS_COUNT = 5;
    // The odds of a planet that takes any resource, and of ancients.
    static constexpr int32_t ANY_RESOURCE_INDEX = 3;
    static constexpr int32_t ANCIENTS_INDEX = 4;
    // Tints of the odds by index: money, science, materials, any resource, ancients.
    static constexpr std::array<uint32_t, ODDS_COUNT> ODDS_TINTS{0xFF4200, 0xD46192, 0x00C603, 0xD0D0D0, 0xFFE900};

    // Argument errors "assetManager must not be null", "localeService must not be null",
    // and "no texture named …" / "no bitmap font named …" for missing art.
    HexExplorationStatsDisplay(const HexSize& size, std::shared_ptr<const engine::assets::AssetStore> assetManager,
                               std::shared_ptr<const locale::LocaleService> localeService);
    ~HexExplorationStatsDisplay() override;

    const HexSize& size() const noexcept { return *_size; }
    int32_t col() const noexcept { return _col; }
    void setCol(int32_t col) noexcept { _col = col; }
    int32_t row() const noexcept { return _row; }
    void setRow(int32_t row) noexcept { _row = row; }

    // Null: a planet that takes any resource. Shows the whole part of
    // 100 × chance and "%"; a chance that is not a number shows "0%".
    void setPlanetChance(const model::ResourceType* resourceType, double chance);
    void setAncientsChance(double chance);
    // The ring label becomes the "game_ui" text of the key.
    void setSectorType(std::string_view key);
    // "1 sector left", else "<count> sectors left".
    void setLeftCount(int32_t count);
    // Also invalidates, so the layer takes the display in or leaves it out.
    void setVisible(bool visible);

    const engine::text::TextField& typeTextField() const noexcept { return *_typeTextField; }
    const engine::text::TextField& sectorTextField() const noexcept { return *_sectorTextField; }
    // Range errors outside 0 … 4.
    const engine::text::TextField& statText(int32_t index) const;
    const engine::displaylist::Image& statIcon(int32_t index) const;
    const engine::displaylist::QuadBatch& dashes() const noexcept { return *_dashes; }

    // Always the hexagon's box (0, 0, width, height), by the fixed-size bounds rule.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void dispose() override;

protected:
    // Places the texts and odds; a size may move them afterwards.
    virtual void layoutComponents();
    void batchContents(components::MultiQuadBatch& batch) override;
    engine::text::TextField& typeText() noexcept { return *_typeTextField; }
    engine::text::TextField& sectorText() noexcept { return *_sectorTextField; }

private:
    void buildDashes();
    void setChance(int32_t index, double chance);
    void relayout(engine::text::TextField& field, std::string text);

    const HexSize* _size;
    std::shared_ptr<const engine::assets::AssetStore> _assetManager;
    std::shared_ptr<const locale::LocaleService> _localeService;
    int32_t _col = 0;
    int32_t _row = 0;
    engine::text::TextFieldPtr _typeTextField;
    engine::text::TextFieldPtr _sectorTextField;
    std::shared_ptr<engine::ui::ThreeSliceImage> _line;
    std::array<engine::displaylist::ImagePtr, ODDS_COUNT> _statIconImages;
    std::array<engine::text::TextFieldPtr, ODDS_COUNT> _statIconTextFields;
    std::shared_ptr<engine::displaylist::QuadBatch> _dashes;
    bool _disposed = false;
};

using HexExplorationStatsDisplayPtr = std::shared_ptr<HexExplorationStatsDisplay>;

}  // namespace tavimore::display::game::board::base
