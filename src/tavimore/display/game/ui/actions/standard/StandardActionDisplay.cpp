/*
 * Sets up the tag that the main action items share and fixes the order in which an item's pieces
 * enter its batch.
 */
#include "tavimore/display/game/ui/actions/standard/StandardActionDisplay.h"

#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::standard {

ORVIK_DEFINE_CLASS(StandardActionDisplay, "com.veltrane.display.game.ui.actions.standard::StandardActionDisplay",
                   ActionDisplay)

StandardActionDisplay::StandardActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                                             engine::texture::TexturePtr backgroundTexture)
    : ActionDisplay(WIDTH, std::move(backgroundTexture)) {
    _tag = std::make_shared<engine::text::TextField>(40, 20, std::move(tag), std::move(tagFont), 0, GLOW_COLOR);
    _tag->setHAlign(engine::text::HAlign::Right);
    _tag->setVAlign(engine::text::VAlign::Bottom);
    // The pivot is the lower right corner of the 40 × 20 field, so it must follow the field's
    // size; the field covers x 26 to 66 and ends at HEIGHT + 3.
    _tag->setPivotX(40);
    _tag->setPivotY(20);
    _tag->setPosition(WIDTH, HEIGHT + 3);
    _tag->setBlendMode(engine::render::BlendMode::Add);
    addChild(_tag);
}

// The order of these calls is the drawing order, so symbols added by a subclass lie over the tag.
void StandardActionDisplay::batchContents(components::MultiQuadBatch& batch) {
    ActionDisplay::batchContents(batch);
    batchText(batch, *_tag, pressedAlpha(), engine::render::BlendMode::Add);
    batchSymbols(batch);
}

}  // namespace tavimore::display::game::ui::actions::standard
