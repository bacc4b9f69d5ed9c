/*
 * Lays out a text row with an optional tinted symbol pair on either side of the glyphs, and feeds
 * it to the batch in drawing order. The constructor places the text first, because addPair
 * measures the laid-out glyphs to find where each pair goes. Derived rows add their symbols after
 * this constructor, and batchContents draws those last.
 */
#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"

#include <cmath>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::ui::actions::info {

ORVIK_DEFINE_CLASS(InfoActionDisplay, "com.veltrane.display.game.ui.actions.info::InfoActionDisplay", ActionDisplay)

using engine::render::BlendMode;

InfoActionDisplay::InfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                                     engine::texture::TexturePtr backgroundTexture,
                                     engine::texture::TexturePtr symbolBgTexture,
                                     engine::texture::TexturePtr leftSymbolTexture, uint32_t leftSymbolColor,
                                     engine::texture::TexturePtr rightSymbolTexture, uint32_t rightSymbolColor)
    : ActionDisplay(WIDTH, std::move(backgroundTexture)) {
    setTouchable(false);
    // The field is 500 − 60 − 16 = 424 wide. If the folding returns no value, the row shows an
    // empty text.
    _text = std::make_shared<engine::text::TextField>(WIDTH - LEFT_TEXT_MARGIN - RIGHT_TEXT_MARGIN, HEIGHT,
                                                      orvik::util::DiacriticsRemove::remove(text).value_or(""),
                                                      std::move(font), 0, GLOW_COLOR);
    _text->setLeading(2);
    _text->setPosition(LEFT_TEXT_MARGIN, 0);
    _text->setBlendMode(BlendMode::Add);
    addChild(_text);
    // Both pairs share this one background texture, so without it neither is built, even if side
    // symbols are given.
    if (symbolBgTexture) {
        addPair(symbolBgTexture, leftSymbolTexture, leftSymbolColor, true, _leftBg, _left);
        addPair(symbolBgTexture, rightSymbolTexture, rightSymbolColor, false, _rightBg, _right);
    }
}

// Builds one pair into the two image references. Without a symbol both stay null, which
// batchContents takes as "not there".
void InfoActionDisplay::addPair(const engine::texture::TexturePtr& background,
                                const engine::texture::TexturePtr& symbol, uint32_t color, bool left,
                                std::shared_ptr<engine::displaylist::Image>& backgroundImage,
                                std::shared_ptr<engine::displaylist::Image>& symbolImage) {
    if (!symbol) {
        return;
    }
    const runtime::geom::Rectangle glyphs = _text->textBounds();
    const double width = background->width() * SYMBOL_SCALE;
    const double height = background->height() * SYMBOL_SCALE;
    // textBounds is relative to the field, so the field's own x of 60 is added. With glyphs from
    // 100 to 300 and a background 32 wide (24 scaled), the left pair starts at 60 + 100 − 3 − 24 =
    // 133 and the right one at 363.
    const double x = left ? LEFT_TEXT_MARGIN + glyphs.x - 3 - width : LEFT_TEXT_MARGIN + glyphs.right() + 3;
    const double top = std::round((HEIGHT - height) / 2);
    backgroundImage = std::make_shared<engine::displaylist::Image>(background);
    backgroundImage->setScale(SYMBOL_SCALE);
    backgroundImage->setPosition(x, top);
    backgroundImage->setColor(color);
    backgroundImage->setBlendMode(BlendMode::Normal);
    addChild(backgroundImage);
    symbolImage = std::make_shared<engine::displaylist::Image>(symbol);
    symbolImage->setScale(SYMBOL_SCALE);
    // The pivot is in unscaled texture units. With it in the middle, the position below is the
    // symbol's centre, so symbol and background stay concentric whatever their sizes.
    symbolImage->setPivotX(symbol->width() / 2);
    symbolImage->setPivotY(symbol->height() / 2);
    symbolImage->setPosition(x + width / 2, top + height / 2);
    symbolImage->setColor(0x000000);
    symbolImage->setBlendMode(BlendMode::Normal);
    addChild(symbolImage);
}

void InfoActionDisplay::batchContents(components::MultiQuadBatch& batch) {
    ActionDisplay::batchContents(batch);
    const double alpha = pressedAlpha();
    batchText(batch, *_text, alpha, BlendMode::Add);
    // Each background comes before its symbol; the other way round it would cover the black
    // symbol.
    for (const auto* image : {&_leftBg, &_left, &_rightBg, &_right}) {
        if (*image) {
            batchImage(batch, **image, alpha, BlendMode::Normal);
        }
    }
    batchSymbols(batch);
}

// Left empty on purpose: it replaces the base's touch handling, so the row cannot be pressed or
// triggered this way.
void InfoActionDisplay::onTouched(engine::input::TouchNotice&) {}

}  // namespace tavimore::display::game::ui::actions::info
