/*
 * Assembles a seat card as a display list in which later children are drawn over earlier ones, so
 * the order of the add steps is also the stacking order. addPortraitAndBand has to come first: it
 * measures the band into _bandHeight, and bandTop(), from which the name and species lines are
 * placed, equals the full card height until then. The other steps take their positions from
 * _layout and leave their images and fields in members for the accessors. The two build methods
 * run the steps for their kind of card.
 */
#include "tavimore/display/components/AvatarDisplay.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/input/TouchNotice.h"
#include "engine/ui/SliceImage.h"
#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/util/TextCase.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(AvatarDisplay, "com.veltrane.display.components::AvatarDisplay", engine::displaylist::Sprite)

namespace {

using engine::displaylist::Image;
using engine::displaylist::ImagePtr;
using engine::text::TextField;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kBandFirstRegion = 61;
constexpr double kBandSecondRegion = 4;

std::string fold(std::string_view text) { return orvik::util::DiacriticsRemove::remove(text).value_or(""); }

ImagePtr image(engine::texture::TexturePtr texture, double scale = 1) {
    auto result = std::make_shared<Image>(std::move(texture));
    result->setScale(scale);
    return result;
}

engine::text::TextFieldPtr field(double w, double h, std::string text, const engine::assets::AssetStore& assets,
                                 const char* font, engine::render::BlendMode mode) {
    auto result = std::make_shared<TextField>(w, h, std::move(text), assets.font(font), 0, kWhite);
    result->setBlendMode(mode);
    return result;
}

}  // namespace

// Copies the layout and adds no children; those come from the add steps. The copy holds nameFont
// as a bare pointer, so its characters must stay valid until addNameLine has read them.
AvatarDisplay::AvatarDisplay(const Layout& layout) : _layout(layout) {}

runtime::geom::Rectangle AvatarDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return getBounds(targetSpace, result);
}

runtime::geom::Rectangle& AvatarDisplay::getBounds(const DisplayObject* targetSpace,
                                                   runtime::geom::Rectangle& result) const {
    return FixedSizeSprite::fixedSizeBounds(*this, _layout.width, _layout.height, targetSpace, result);
}

// The band is built before the portrait because the portrait's position needs _bandHeight, but it
// is added afterwards, so that it covers the portrait's lower edge.
void AvatarDisplay::addPortraitAndBand(engine::texture::TexturePtr character, engine::texture::TexturePtr band) {
    _backgroundImage = std::make_shared<engine::ui::ThreeSliceImage>(std::move(band), kBandFirstRegion,
                                                                      kBandSecondRegion);
    _bandHeight = _backgroundImage->layoutHeight();
    _backgroundImage->setWidth(_layout.width);
    _backgroundImage->setPosition(0, _layout.height - _bandHeight);

    _characterImage = image(std::move(character), _layout.portraitScale);
    const double portraitWidth = _characterImage->texture()->width() * _layout.portraitScale;
    const double portraitHeight = _characterImage->texture()->height() * _layout.portraitScale;
    // The portrait's lower edge lies `lift` above the band's middle. With height 100, band height
    // 41 and lift 3, the band starts at 59 and the edge is at trunc(79.5) - 3 = 76; a portrait 120
    // high then gets y = -44 and reaches above the card.
    const double bottom = std::trunc(_layout.height - _bandHeight / 2) - _layout.lift;
    _characterImage->setPosition(std::trunc((_layout.width - portraitWidth) / 2), bottom - portraitHeight);
    addChild(_characterImage);
    addChild(_backgroundImage);
}

// Both images are centred on symbolCentreX and on the card's bottom edge, so about half of each
// hangs below the box before the offsets. Those are added after truncation: with height 100 and a
// background 45 high, y is trunc(77.5) = 77 plus backgroundDy.
void AvatarDisplay::addSymbolBadge(uint32_t color, engine::texture::TexturePtr symbol,
                                   engine::texture::TexturePtr background) {
    const double cx = _layout.symbolCentreX;
    const double h = _layout.height;
    _symbolBackgroundImage = image(std::move(background));
    _symbolBackgroundImage->setColor(color & 0xFFFFFF);
    _symbolBackgroundImage->setPosition(std::trunc(cx - _symbolBackgroundImage->width() / 2) + _layout.backgroundDx,
                                        std::trunc(h - _symbolBackgroundImage->height() / 2) + _layout.backgroundDy);
    _symbolImage = image(std::move(symbol), 0.65);
    _symbolImage->setColor(0x000000);
    _symbolImage->setPosition(std::trunc(cx - _symbolImage->width() / 2) + _layout.symbolDx,
                              std::trunc(h - _symbolImage->height() / 2) + _layout.symbolDy);
    addChild(_symbolBackgroundImage);
    addChild(_symbolImage);
}

void AvatarDisplay::addVictoryPoints(const std::optional<std::string>& vp, engine::texture::TexturePtr background,
                                     engine::texture::TexturePtr icon, const engine::assets::AssetStore& assets) {
    // Without a value nothing is created and the three vp members stay null, whereas an empty
    // string still gets its plate and icon, with a blank field.
    if (!vp) {
        return;
    }
    const double h = _layout.height;
    _vpBackgroundImage = image(std::move(background));
    const double bw = _vpBackgroundImage->width();
    const double bh = _vpBackgroundImage->height();
    // With card width 200 and a plate 80 wide, the plate starts at 116 and the icon at 128. An
    // icon 21.7 wide ends at 149.7, so the text box runs from 149 to 196.
    _vpBackgroundImage->setPosition(_layout.width - bw - 4, std::trunc(h - bh / 2) - 1);
    _vpImage = image(std::move(icon), 0.7);
    _vpImage->setPosition(_vpBackgroundImage->x() + 12, std::trunc(h - _vpImage->height() / 2) - 1);
    // The number is centred in the room the icon leaves on the plate, not over
    // the whole plate: centred over the plate, a range such as "12-15" would lie
    // on the icon. The box ends at the plate's right edge.
    const double textLeft = std::trunc(_vpImage->x() + _vpImage->width());
    const double textRight = _vpBackgroundImage->x() + bw;
    _vpField = field(textRight - textLeft, bh, *vp, assets, "tavimore_blue_gradient_14pt",
                     engine::render::BlendMode::Normal);
    _vpField->setWordWrap(false);
    _vpField->setPosition(textLeft, _vpBackgroundImage->y());
    addChild(_vpBackgroundImage);
    addChild(_vpImage);
    addChild(_vpField);
}

void AvatarDisplay::addNameLine(std::string_view name, double y, const engine::assets::AssetStore& assets) {
    std::string text;
    // The order of folding and upper-casing is part of the layout: whichever runs first decides
    // which characters the other one sees, so the last two cases are not interchangeable.
    switch (_layout.nameCase) {
        case NameCase::AsGiven: text = fold(name); break;
        case NameCase::FoldThenUpper: text = util::TextCase::upperCase(fold(name)); break;
        case NameCase::UpperThenFold: text = fold(util::TextCase::upperCase(name)); break;
    }
    // Additive blending brightens what is already drawn under the glyphs, so the name has to be
    // added after the band it stands on.
    _nameField = field(_layout.width, _layout.nameHeight, std::move(text), assets, _layout.nameFont,
                       engine::render::BlendMode::Add);
    _nameField->setPosition(0, y);
    addChild(_nameField);
}

void AvatarDisplay::addSpeciesLine(std::string_view species, const engine::assets::AssetStore& assets) {
    // The box is 280 by 26 whatever the card's width. With height 100 and band height 60 its top
    // is at 40 + 29 = 69.
    _speciesField = field(280, 26, fold(species), assets, "hero_glow_14pt", engine::render::BlendMode::Add);
    _speciesField->setPosition(0, bandTop() + 29);
    addChild(_speciesField);
}

// The parts are placed in a group whose origin is the badge's top left corner, and the button
// wraps that group. The badge images go into the same members addSymbolBadge fills, so a card that
// ran both steps would expose just the later pair.
std::shared_ptr<PanelButton> AvatarDisplay::addInfoButton(uint32_t color, engine::texture::TexturePtr symbol,
                                                          engine::texture::TexturePtr symbolBackground,
                                                          engine::texture::TexturePtr infoBackground,
                                                          const std::string& infoString, double symbolScale,
                                                          double rightMargin,
                                                          const engine::assets::AssetStore& assets) {
    auto group = std::make_shared<engine::displaylist::Sprite>();
    _symbolBackgroundImage = image(std::move(symbolBackground));
    _symbolBackgroundImage->setColor(color & 0xFFFFFF);
    const double bw = _symbolBackgroundImage->width();
    const double bh = _symbolBackgroundImage->height();
    _symbolImage = image(std::move(symbol), symbolScale);
    _symbolImage->setColor(0x000000);
    _symbolImage->setPosition(std::trunc(bw - _symbolImage->width()) / 2, std::trunc(bh - _symbolImage->height()) / 2);
    // The plate is centred on the badge, so that with the badge it straddles
    // the card's bottom edge as the victory-point plates do, well clear of
    // the name above; its word is centred on the plate itself.
    auto info = image(std::move(infoBackground));
    // The plate starts right of the badge's middle and overlaps it: for a badge 60 by 60 and a
    // plate 41 high, x is trunc(34.5) = 34 and y is trunc(9.5) = 9.
    info->setPosition(std::trunc(0.575 * bw), std::trunc((bh - info->height()) / 2));
    // Unlike the name and species, infoString is drawn as passed, without folding.
    auto text = field(info->width(), info->height(), infoString, assets, "hero_glow_11pt",
                      engine::render::BlendMode::Normal);
    text->setPosition(info->x(), info->y());
    group->addChild(_symbolBackgroundImage);
    group->addChild(_symbolImage);
    group->addChild(info);
    group->addChild(text);

    auto button = std::make_shared<PanelButton>(group);
    button->setPosition(_layout.width - button->buttonWidth() - rightMargin,
                        std::trunc(_layout.height - button->buttonHeight() / 2) - 1);
    // A touch on the info button is its own: a button wrapping the whole card
    // never sees it, nor the info button's (bubbling) trigger.
    for (const char* type : {engine::input::TouchNotice::TOUCH, engine::ui::Button::TRIGGERED}) {
        // Stopping propagation does not silence other listeners on the button itself, so a caller
        // can still listen for TRIGGERED on the returned button.
        button->addNoticeListener(type, [](engine::notice::Notice& notice) { notice.stopPropagation(); });
    }
    addChild(button);
    return button;
}

void AvatarDisplay::buildVictoryPointCard(std::string_view playerName, uint32_t color,
                                          const std::optional<std::string>& vp, engine::texture::TexturePtr character,
                                          engine::texture::TexturePtr band, engine::texture::TexturePtr symbol,
                                          engine::texture::TexturePtr symbolBackground,
                                          engine::texture::TexturePtr vpBackground, engine::texture::TexturePtr vpIcon,
                                          const engine::assets::AssetStore& assets) {
    addPortraitAndBand(std::move(character), std::move(band));
    addSymbolBadge(color, std::move(symbol), std::move(symbolBackground));
    addVictoryPoints(vp, std::move(vpBackground), std::move(vpIcon), assets);
    addNameLine(playerName, bandTop() + _layout.nameY, assets);
}

std::shared_ptr<PanelButton> AvatarDisplay::buildSetupCard(
    std::string_view playerName, uint32_t color, const std::string& infoString, engine::texture::TexturePtr character,
    engine::texture::TexturePtr band, engine::texture::TexturePtr symbol, engine::texture::TexturePtr symbolBackground,
    engine::texture::TexturePtr infoBackground, double symbolScale, double rightMargin,
    const engine::assets::AssetStore& assets) {
    addPortraitAndBand(std::move(character), std::move(band));
    std::shared_ptr<PanelButton> button;
    // A null symbol means a card without an info button: the badge members stay null and so does
    // the returned pointer, which callers must check before using.
    if (symbol) {
        button = addInfoButton(color, std::move(symbol), std::move(symbolBackground), std::move(infoBackground),
                               infoString, symbolScale, rightMargin, assets);
    }
    addNameLine(playerName, bandTop() + _layout.nameY, assets);
    return button;
}

}  // namespace tavimore::display::components
