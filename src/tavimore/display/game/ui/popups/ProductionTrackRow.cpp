/*
 * Draws a track of level cells between a plus and a minus button. The constructor creates a full
 * and an empty cell for each level at the same place, and showLevel later only switches which of
 * the two is visible. setupLevel replaces label texts and is independent of the shown level. The
 * row changes no level by itself: its owner listens to the buttons and calls showLevel again.
 */
#include "tavimore/display/game/ui/popups/ProductionTrackRow.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(ProductionTrackRow, "com.veltrane.display.game.ui.popups::ProductionTrackRow",
                   engine::displaylist::Sprite)

using engine::render::BlendMode;

ProductionTrackRow::ProductionTrackRow(const engine::assets::AssetStore& assets, const model::ResourceType& type,
                                       bool wideLabels)
{
    const engine::texture::TexturePtr full = PopupParts::texture(assets, FULL_TEXTURE);
    const engine::texture::TexturePtr empty = PopupParts::texture(assets, EMPTY_TEXTURE);
    const auto button = [&](const char* name) {
        auto image = PopupParts::image(assets, name);
        image->setBlendMode(BlendMode::Add);
        return std::make_shared<components::PanelButton>(image);
    };
    _plus = button("ui/popup/remove_population/plus_button");
    _minus = button("ui/popup/remove_population/minus_button");
    const double textureWidth = full->width();
    // Cells are 4 wider than the texture but only 2 further apart, so neighbours overlap by 2: a
    // texture 20 wide gives cells of 24 at a pitch of 22.
    const double cellWidth = textureWidth + 4;
    const double pitch = textureWidth + 2;
    const double first = _plus->buttonWidth() + BUTTON_GAP;
    const double cellHeight = full->height();
    const double buttonY = std::trunc(CELL_TOP + cellHeight / 2 - _plus->buttonHeight() / 2);
    _plus->setY(buttonY);
    addChild(_plus);
    for (int32_t k = 0; k < LEVEL_COUNT; ++k) {
        // Level 11 at the left, next to the plus button.
        const double x = first + (LEVEL_COUNT - 1 - k) * pitch;
        const auto cellOf = [&](const engine::texture::TexturePtr& texture) {
            auto cell = std::make_shared<engine::ui::ThreeSliceImage>(texture, 10, 10);
            cell->setWidth(cellWidth);
            cell->setColor(type.color);
            cell->setBlendMode(BlendMode::Add);
            cell->setPosition(x, CELL_TOP);
            addChild(cell);
            return cell;
        };
        auto cell = cellOf(full);
        auto emptyCell = cellOf(empty);
        // Until the first showLevel the whole track therefore shows full.
        emptyCell->setVisible(false);
        _emptyCells[static_cast<size_t>(k)] = std::move(emptyCell);
        const double labelWidth = wideLabels ? cellWidth : textureWidth;
        // The labels start as 2, 4, 6 and so on from level 0, and stay so for levels that
        // setupLevel does not set.
        auto label = PopupParts::text(assets, PopupParts::SMALL_FONT, labelWidth, LABEL_HEIGHT,
                                      std::to_string(2 * (k + 1)), type.color, engine::text::HAlign::Center);
        label->setPosition(x + (cellWidth - labelWidth) / 2, 0);
        addChild(label);
        _cells[static_cast<size_t>(k)] = std::move(cell);
        _labels[static_cast<size_t>(k)] = std::move(label);
    }
    // Level 0 is the rightmost cell, so the minus button follows its right edge.
    _minus->setPosition(first + (LEVEL_COUNT - 1) * pitch + cellWidth + BUTTON_GAP, buttonY);
    addChild(_minus);
}

// Positive values get a sign, so 3 shows as "+3" and 0 as "0". at() throws for a level outside the
// track, also for a negative one, which the cast turns into a huge index.
void ProductionTrackRow::setupLevel(int32_t level, int32_t value) {
    _labels.at(static_cast<size_t>(level))->setText((value > 0 ? "+" : "") + std::to_string(value));
}

// Level 3 fills cells 0 to 3 and lights label 3 alone. A level of −1 leaves the whole track empty
// with each label dimmed.
void ProductionTrackRow::showLevel(int32_t level, bool minusEnabled, bool plusEnabled) {
    for (int32_t k = 0; k < LEVEL_COUNT; ++k) {
        const auto i = static_cast<size_t>(k);
        _cells[i]->setVisible(k <= level);
        _emptyCells[i]->setVisible(k > level);
        _labels[i]->setAlpha(k == level ? 1 : DIM_LABEL_ALPHA);
    }
    _minus->setEnabled(minusEnabled);
    _plus->setEnabled(plusEnabled);
}

}  // namespace tavimore::display::game::ui::popups
