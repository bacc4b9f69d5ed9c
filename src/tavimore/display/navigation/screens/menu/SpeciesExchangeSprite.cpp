/*
 * Builds a chip from one image with a number over its left third and another over its right third.
 * The constructor does all the work; afterwards the chip only answers for its texts and its
 * bounds.
 */
#include "tavimore/display/navigation/screens/menu/SpeciesExchangeSprite.h"

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(SpeciesExchangeSprite, "com.veltrane.display.navigation.screens.menu::SpeciesExchangeSprite",
                   engine::displaylist::Sprite)

using game::ui::popups::PopupParts;

namespace {
constexpr uint32_t kNumberColor = 0x87D9F8;
}

SpeciesExchangeSprite::SpeciesExchangeSprite(int32_t from, int32_t to, const engine::assets::AssetStore& assets) {
    _image = std::make_shared<engine::displaylist::Image>(PopupParts::texture(assets, "ui/resources/trade_button"));
    _image->setScale(IMAGE_SCALE);
    // Additive blending brightens what lies beneath, so black parts of the texture don't show.
    _image->setBlendMode(engine::render::BlendMode::Add);
    addChild(_image);
    // Each text box takes a third of this width and the full height, so the centred numbers follow
    // the image's size.
    const double w = _image->width();
    const double h = _image->height();
    _from = PopupParts::text(assets, "hero_18pt", w / 3, h, std::to_string(from), kNumberColor,
                             engine::text::HAlign::Center, false);
    _from->setVAlign(engine::text::VAlign::Center);
    _from->setPosition(10, -6);
    _to = PopupParts::text(assets, "hero_18pt", w / 3, h, std::to_string(to), kNumberColor,
                           engine::text::HAlign::Center, false);
    _to->setVAlign(engine::text::VAlign::Center);
    // The cast cuts the fraction before 5 is added: a width of 150 gives 99.99, then 99, and the
    // box starts at 104.
    _to->setPosition(static_cast<int32_t>(w * 0.6666) + 5, -6);
    addChild(_from);
    addChild(_to);
    setTouchable(false);
}

const std::string& SpeciesExchangeSprite::fromText() const { return _from->text(); }
const std::string& SpeciesExchangeSprite::toText() const { return _to->text(); }

runtime::geom::Rectangle SpeciesExchangeSprite::getBounds(const engine::displaylist::DisplayObject* targetSpace) const {
    // The text boxes start 6 above the image, so bounds over all children would be taller than the
    // chip looks.
    return _image->getBounds(targetSpace);
}

}  // namespace tavimore::display::navigation::screens::menu
