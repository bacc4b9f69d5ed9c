/*
 * Centres an additive icon in the box the base sets up, then adds it to the base's batch after the
 * base's own contents, so the icon follows the pressed alpha.
 */
#include "tavimore/display/game/ui/actions/buttons/ButtonActionDisplay.h"

#include <cmath>

#include "engine/displaylist/Image.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::ui::actions::buttons {

ORVIK_DEFINE_CLASS(ButtonActionDisplay, "com.veltrane.display.game.ui.actions.buttons::ButtonActionDisplay",
                   ActionDisplay)

ButtonActionDisplay::ButtonActionDisplay(engine::texture::TexturePtr backgroundTexture,
                                         engine::texture::TexturePtr iconTexture)
    : ActionDisplay(WIDTH, std::move(backgroundTexture)) {
    // batchContents dereferences _icon without a check, so a null texture has to be refused here.
    if (!iconTexture) {
        throw runtime::error::ArgumentError("iconTexture must not be null");
    }
    _icon = std::make_shared<engine::displaylist::Image>(std::move(iconTexture));
    // Rounding keeps the icon on whole units: one 31 wide gives (52 − 31) / 2 = 10.5 and lands at
    // x 11.
    _icon->setPosition(std::round((WIDTH - _icon->texture()->width()) / 2),
                       std::round((HEIGHT - _icon->texture()->height()) / 2));
    _icon->setBlendMode(engine::render::BlendMode::Add);
    addChild(_icon);
}

void ButtonActionDisplay::batchContents(components::MultiQuadBatch& batch) {
    ActionDisplay::batchContents(batch);
    batchImage(batch, *_icon, pressedAlpha(), engine::render::BlendMode::Add);
}

}  // namespace tavimore::display::game::ui::actions::buttons
