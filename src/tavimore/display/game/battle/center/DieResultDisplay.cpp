/*
 * Stacks a centred text on a background image and takes its size from that image. Both children
 * are placed once in the constructor, so there is no layout step to run later.
 */
#include "tavimore/display/game/battle/center/DieResultDisplay.h"

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace tavimore::display::game::battle::center {

ORVIK_DEFINE_CLASS(DieResultDisplay, "com.veltrane.display.game.battle.center::DieResultDisplay",
                   engine::displaylist::Sprite)

DieResultDisplay::DieResultDisplay(engine::assets::AssetStore& assets, std::string text,
                                   engine::texture::TexturePtr background, uint32_t textColor)
    : _background(std::make_shared<engine::displaylist::Image>(std::move(background))) {
    // The field copies its size from the background, which therefore has to exist first; the
    // initializer list creates it.
    _text = std::make_shared<engine::text::TextField>(_background->width(), _background->height(), std::move(text),
                                                      assets.font(FONT), 0, textColor);
    _text->setHAlign(engine::text::HAlign::Center);
    // Our fonts centre their glyphs in the line, so the field stands on the
    // background (a font with a deep baseline would be lifted instead).
    _text->setPosition(-1, 0);
    addChild(_background);
    addChild(_text);
}

DieResultDisplay::~DieResultDisplay() = default;

// Leaves out the text field, which stands 1 to the left of the image, so the panel centres a
// header die by its background alone.
runtime::geom::Rectangle DieResultDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return components::FixedSizeSprite::fixedSizeBounds(*this, _background->width(), _background->height(),
                                                        targetSpace, result);
}

}  // namespace tavimore::display::game::battle::center
