/*
 * Draws a ship part tile from additive images and answers size and hit queries from the constant
 * SIZE, so the textures' own dimensions do not affect layout. The constructor builds all the
 * images; the other methods only read.
 */
#include "tavimore/display/game/ui/ShipPartDisplay.h"

#include <cmath>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/FixedSizeSprite.h"

namespace tavimore::display::game::ui {

ORVIK_DEFINE_CLASS(ShipPartDisplay, "com.veltrane.display.game.ui::ShipPartDisplay", engine::displaylist::Sprite)

ShipPartDisplay::ShipPartDisplay(engine::texture::TexturePtr backgroundTexture,
                                 engine::texture::TexturePtr symbolTexture, engine::texture::TexturePtr glowTexture) {
    _background = std::make_shared<engine::displaylist::Image>(std::move(backgroundTexture));
    _background->setPosition(-4, -4);
    _background->setBlendMode(engine::render::BlendMode::Add);
    addChild(_background);
    if (symbolTexture) {
        _symbol = std::make_shared<engine::displaylist::Image>(std::move(symbolTexture));
        // A symbol 20 wide lands at x 7: (33 - 20) / 2 = 6.5, rounded. One larger than the tile
        // gets a negative offset and stays centred.
        _symbol->setPosition(std::round((SIZE - _symbol->width()) / 2), std::round((SIZE - _symbol->height()) / 2));
        _symbol->setBlendMode(engine::render::BlendMode::Add);
        addChild(_symbol);
    }
    if (glowTexture) {
        _glow = std::make_shared<engine::displaylist::Image>(std::move(glowTexture));
        _glow->setPosition(-4, -4);
        _glow->setBlendMode(engine::render::BlendMode::Add);
    }
    setTouchable(false);
}

runtime::geom::Rectangle ShipPartDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return components::FixedSizeSprite::fixedSizeBounds(*this, SIZE, SIZE, targetSpace, result);
}

engine::displaylist::DisplayObject* ShipPartDisplay::hitTest(const runtime::geom::Point& p, bool forTouch) {
    // Touch tests miss at once; other tests use the half-open box, so 0 is inside and 33 is
    // outside.
    if (forTouch) {
        return nullptr;
    }
    return p.x >= 0 && p.y >= 0 && p.x < SIZE && p.y < SIZE ? this : nullptr;
}

}  // namespace tavimore::display::game::ui
