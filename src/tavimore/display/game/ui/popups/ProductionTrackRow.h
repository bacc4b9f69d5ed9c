#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/displaylist/Sprite.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/components/PanelButton.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::game::ui::popups {

// One production track of the production decrease popups: a plus button,
// twelve level cells from level 11 at the left to level 0 at the right,
// each under its income label, and a minus button. The cells and labels are
// tinted with the resource's colour and drawn additively.
class ProductionTrackRow : public engine::displaylist::Sprite {
    ORVIK_CLASS(ProductionTrackRow)
public:
    static constexpr int32_t LEVEL_COUNT = 12;
    static constexpr double BUTTON_GAP = 4;
    static constexpr double CELL_TOP = 16;
    static constexpr double LABEL_HEIGHT = 15;
    static constexpr double DIM_LABEL_ALPHA = 0.35;
    static constexpr const char* FULL_TEXTURE = "ui/resources/resources_indicator_full";
    static constexpr const char* EMPTY_TEXTURE = "ui/resources/resources_indicator_empty";

    // `wideLabels`: each label as wide as its stretched cell, else as the
    // cell texture (4 narrower), on the same centre. Argument errors name a
    // missing texture or font.
    ProductionTrackRow(const engine::assets::AssetStore& assets, const model::ResourceType& type, bool wideLabels);

    // The label of that level: the value, with a plus sign above 0.
    void setupLevel(int32_t level, int32_t value);
    // Cells 0 to `level` full, the rest empty (−1: all empty); the label at
    // the level at full alpha, the others dim; the buttons as told.
    void showLevel(int32_t level, bool minusEnabled, bool plusEnabled);

    const std::shared_ptr<components::PanelButton>& plusButton() const noexcept { return _plus; }
    const std::shared_ptr<components::PanelButton>& minusButton() const noexcept { return _minus; }
    // By level: the full cell (shown when the level reaches it) and the
    // empty one in its place.
    const std::array<std::shared_ptr<engine::ui::ThreeSliceImage>, LEVEL_COUNT>& cells() const noexcept {
        return _cells;
    }
    const std::array<std::shared_ptr<engine::ui::ThreeSliceImage>, LEVEL_COUNT>& emptyCells() const noexcept {
        return _emptyCells;
    }
    bool cellFull(int32_t level) const { return _cells.at(static_cast<size_t>(level))->visible(); }
    const std::array<engine::text::TextFieldPtr, LEVEL_COUNT>& labels() const noexcept { return _labels; }

private:
    std::shared_ptr<components::PanelButton> _plus;
    std::shared_ptr<components::PanelButton> _minus;
    std::array<std::shared_ptr<engine::ui::ThreeSliceImage>, LEVEL_COUNT> _cells;
    std::array<std::shared_ptr<engine::ui::ThreeSliceImage>, LEVEL_COUNT> _emptyCells;
    std::array<engine::text::TextFieldPtr, LEVEL_COUNT> _labels;
};

}  // namespace tavimore::display::game::ui::popups
