/*
 * Lays a centred number over a tinted two-texture image. The constructor does all the work, taking
 * the amount as finished text, and the sprite then only answers for its text and bounds.
 */
#include "tavimore/display/navigation/screens/menu/SpeciesResourceSprite.h"

#include "engine/assets/AssetStore.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/HighlightedImage.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(SpeciesResourceSprite, "com.veltrane.display.navigation.screens.menu::SpeciesResourceSprite",
                   engine::displaylist::Sprite)

using game::ui::popups::PopupParts;

SpeciesResourceSprite::SpeciesResourceSprite(const engine::assets::AssetStore& assets, uint32_t color,
                                             const std::string& number) {
    _image = std::make_shared<components::HighlightedImage>(
        PopupParts::texture(assets, "ui/popup/artifact/resource_button_bg"),
        PopupParts::texture(assets, "ui/popup/artifact/resource_button_highlight"));
    _image->setColor(color);
    addChild(_image);
    // The box is as large as the image, so the number is centred on it before the shift below.
    _number = PopupParts::text(assets, "hero_18pt", _image->width(), _image->height(), number, 0x000000,
                               engine::text::HAlign::Center, false);
    _number->setVAlign(engine::text::VAlign::Center);
    _number->setPosition(7, -6);
    addChild(_number);
    setTouchable(false);
}

const std::string& SpeciesResourceSprite::text() const { return _number->text(); }

runtime::geom::Rectangle SpeciesResourceSprite::getBounds(const engine::displaylist::DisplayObject* targetSpace) const {
    // The shifted text box sticks out at the right and the top. Counting it would widen the chip
    // and spoil the row that SpeciesViewerScreenSprite lays out by this width.
    return _image->getBounds(targetSpace);
}

}  // namespace tavimore::display::navigation::screens::menu
