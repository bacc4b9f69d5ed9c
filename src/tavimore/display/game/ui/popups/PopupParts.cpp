/*
 * Stateless factories and lookups for popup content. The title, subtitle and tap line helpers
 * build on text(), and pictures go through image() and texture(), so a missing texture ends in an
 * exception and not in a null pointer. Most results are returned without a parent and the caller
 * must add them; addMenuTitle is the exception and adds its two children itself.
 */
#include "tavimore/display/game/ui/popups/PopupParts.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::display::game::ui::popups {

engine::texture::TexturePtr PopupParts::texture(const engine::assets::AssetStore& assets, std::string_view name) {
    engine::texture::TexturePtr t = assets.texture(name);
    if (!t) {
        throw runtime::error::ArgumentError("no texture named " + std::string(name));
    }
    return t;
}

engine::displaylist::ImagePtr PopupParts::image(const engine::assets::AssetStore& assets, std::string_view name,
                                                double x, double y) {
    auto result = std::make_shared<engine::displaylist::Image>(texture(assets, name));
    result->setPosition(x, y);
    return result;
}

// The colour tints the font's glyphs, and the 0 before it is the size argument that keeps a bitmap
// font at its own size.
engine::text::TextFieldPtr PopupParts::text(const engine::assets::AssetStore& assets, std::string_view font, double w,
                                            double h, const std::string& content, uint32_t color,
                                            engine::text::HAlign align, bool additive) {
    auto field = std::make_shared<engine::text::TextField>(w, h, content, assets.font(font), 0, color);
    field->setHAlign(align);
    if (additive) {
        field->setBlendMode(engine::render::BlendMode::Add);
    }
    return field;
}

// The pivot lies on the box's right edge, so the position names the top-right corner. For width
// 400 the box is 370 wide and spans x = 15 to 385.
engine::text::TextFieldPtr PopupParts::inGameTitle(const engine::assets::AssetStore& assets, double width,
                                                   const std::string& content) {
    const double w = width - 2 * TITLE_INSET;
    auto field = text(assets, TITLE_FONT, w, TITLE_HEIGHT, content, GLOW_BLUE, engine::text::HAlign::Right);
    field->setPivotX(w);
    field->setPosition(width - TITLE_INSET, TITLE_INSET);
    return field;
}

// Uses the title's box width but a right inset of 17: for width 400 it spans x = 13 to 383. Its
// top at 43 lies above the title box's bottom at 63, so the two boxes overlap by 20.
engine::text::TextFieldPtr PopupParts::inGameSubtitle(const engine::assets::AssetStore& assets, double width,
                                                      const std::string& content, uint32_t color) {
    const double w = width - 2 * TITLE_INSET;
    auto field = text(assets, DESCRIPTION_FONT, w, SUBTITLE_HEIGHT, content, color, engine::text::HAlign::Right);
    field->setPivotX(w);
    field->setPosition(width - SUBTITLE_RIGHT_INSET, SUBTITLE_TOP);
    return field;
}

engine::text::TextFieldPtr PopupParts::addMenuTitle(engine::displaylist::DisplayObjectContainer& popup,
                                                    const engine::assets::AssetStore& assets, double width,
                                                    const std::string& content) {
    const double w = width - 2 * TITLE_INSET;
    auto field = text(assets, TITLE_FONT, w, TITLE_HEIGHT, content, WHITE, engine::text::HAlign::Center);
    field->setPivotX(w);
    field->setPosition(width - TITLE_INSET, TITLE_INSET);
    popup.addChild(field);
    auto separator = image(assets, MENU_SEPARATOR_TEXTURE, MENU_SEPARATOR_INSET, TITLE_INSET + TITLE_HEIGHT);
    // Stretches the separator in x only and keeps its height. For width 420 it must span 340, so a
    // texture 170 wide gets scale 2.
    separator->setScaleX((width - 2 * MENU_SEPARATOR_INSET) / separator->texture()->width());
    separator->setBlendMode(engine::render::BlendMode::Add);
    popup.addChild(separator);
    return field;
}

engine::text::TextFieldPtr PopupParts::tapLine(const engine::assets::AssetStore& assets,
                                               const locale::LocaleService& texts, double width, double height) {
    auto field = text(assets, DESCRIPTION_FONT, width, TAP_LINE_HEIGHT, gameText(texts, UIConst::TAP_TO_CONTINUE_LABEL),
                      WHITE, engine::text::HAlign::Center);
    // Only y is set, since the box is as wide as the content and starts at x = 0. For height 300
    // the line stands at 260 and ends at 290.
    field->setY(height - TAP_LINE_BOTTOM_INSET - TAP_LINE_HEIGHT);
    return field;
}

// The reference points into the object the caller's pointer owns, and no share is taken; code that
// keeps the service must hold the pointer itself.
const locale::LocaleService& PopupParts::required(const std::shared_ptr<const locale::LocaleService>& texts) {
    if (!texts) {
        throw runtime::error::ArgumentError("localeService must not be null");
    }
    return *texts;
}

std::string PopupParts::gameText(const locale::LocaleService& texts, std::string_view key) {
    return texts.getString(UIConst::GAME_UI_BUNDLE, key);
}

// Only a plain a to z is changed, so "cruiser" becomes "Cruiser", while an empty text, a digit or
// the first byte of a multi-byte letter comes back as it was.
std::string PopupParts::capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

}  // namespace tavimore::display::game::ui::popups
