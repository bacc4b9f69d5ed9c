/*
 * Builds the battle screen's top bar once and lays it out again for each width it is given. The
 * constructor makes the fixed parts and ends with layout(), which replaces the glowing background
 * and places the symbols and texts from both ends towards the middle. The setters for the two
 * species only change textures and colours, and the show methods only change the middle text, so
 * none of them needs a new layout.
 */
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/ui/ShipConsts.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::battle {

ORVIK_DEFINE_CLASS(BattleInfoBarDisplay, "com.veltrane.display.game.battle::BattleInfoBarDisplay",
                   engine::displaylist::Sprite)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::text::HAlign;
using engine::text::TextField;

namespace {

constexpr uint32_t kTextColor = ui::UIConst::STANDARD_UI_COLOR;
constexpr double kSymbolScale = 0.5;
constexpr double kLabelWidth = 85;
constexpr double kTextHeight = 24;

// Makes a text in the bar's font and colour, blended additively. It takes no touches, so a tap on
// a text is never caught by the text itself.
std::shared_ptr<TextField> label(engine::assets::AssetStore& assets, double width, std::string text, HAlign align) {
    auto field = std::make_shared<TextField>(width, kTextHeight, std::move(text), assets.font(BattleInfoBarDisplay::FONT),
                                             0, kTextColor);
    field->setHAlign(align);
    field->setBlendMode(BlendMode::Add);
    field->setTouchable(false);
    return field;
}

// Halves upwards, as the layout's numbers are written.
double roundHalfUp(double value) { return std::floor(value + 0.5); }

}  // namespace

const orvik::geom::Polygon2D& BattleInfoBarDisplay::barPolygon() {
    // A function-local static, so the path is parsed on the first call only and the returned
    // reference stays valid for the rest of the run.
    static const orvik::geom::Polygon2DPtr polygon = util::PolygonUtil::parse(util::PolygonUtil::parseSVGPath(POLYGON_SVG_DATA));
    return *polygon;
}

BattleInfoBarDisplay::BattleInfoBarDisplay(engine::assets::AssetStore& assets, const locale::LocaleService& locale)
    : _assets(&assets), _locale(&locale) {
    auto mapImage = std::make_shared<Image>(assets.texture("ui/battle/map_button"));
    // The button's skin takes the image's size, so the label added on top does not decide how
    // large the button is.
    auto skin = std::make_shared<components::FixedSizeSprite>(mapImage->width(), mapImage->height(), false);
    skin->addChild(mapImage);
    auto mapLabel =
        label(assets, 50, locale.getString(BattleConsts::BATTLE_UI_BUNDLE, BattleConsts::MAP_BUTTON_LABEL), HAlign::Center);
    mapLabel->setPosition(-8, 22);
    skin->addChild(mapLabel);
    _mapButton = std::make_shared<components::PanelButton>(skin);
    _mapButton->setPosition(-1, 0);
    addChild(_mapButton);

    // The two image fields are passed by reference and filled in by the call; layout() and the
    // species setters rely on them afterwards.
    _defenderSymbolSprite = makeSymbol(_defenderSymbolBgImage, _defenderSymbolImage, false);
    _attackerSymbolSprite = makeSymbol(_attackerSymbolBgImage, _attackerSymbolImage, true);
    addChild(_defenderSymbolSprite);
    addChild(_attackerSymbolSprite);

    _defenderTextField = label(assets, kLabelWidth,
                               locale.getString(BattleConsts::BATTLE_UI_BUNDLE, BattleConsts::DEFENDER_LABEL), HAlign::Left);
    _attackerTextField = label(assets, kLabelWidth,
                               locale.getString(BattleConsts::BATTLE_UI_BUNDLE, BattleConsts::ATTACKER_LABEL), HAlign::Right);
    // With the pivot at its right end, the attacker's text is positioned by its right edge. That
    // is why layout() subtracts the label width to find where the text begins.
    _attackerTextField->setPivotX(kLabelWidth);
    addChild(_defenderTextField);
    addChild(_attackerTextField);

    _infoTextField = label(assets, 100, {}, HAlign::Center);
    addChild(_infoTextField);
    // A filler text until the first show call replaces it.
    showInfo(BattleConsts::ATTACK_INFO_TEMPLATE, "Player", "ships");
    // Has to come last, since it places every part made above.
    layout();
}

// Makes one half-size species symbol, a tinted background with the emblem on it, and hands both
// images back through the references so that they can be changed later. Both sides start as the
// Terran Alliance.
std::shared_ptr<engine::displaylist::Sprite> BattleInfoBarDisplay::makeSymbol(std::shared_ptr<Image>& background,
                                                                              std::shared_ptr<Image>& symbol,
                                                                              bool rightPivot) {
    auto sprite = std::make_shared<engine::displaylist::Sprite>();
    sprite->setScale(kSymbolScale);
    sprite->setTouchable(false);
    background = std::make_shared<Image>(_assets->texture("ui/species/symbol_background"));
    sprite->addChild(background);
    const model::Species& terran = *model::Species::TerranAlliance();
    symbol = std::make_shared<Image>(_assets->texture("ui/species/symbols/" + terran.name));
    symbol->setScale(0.9);
    sprite->addChild(symbol);
    setSpecies(terran, *background, *symbol);
    // The pivot is in unscaled units, so it is the background's full width although the sprite is
    // drawn at half size. The sprite's position then means its right edge.
    if (rightPivot) {
        sprite->setPivotX(background->width());
    }
    return sprite;
}

void BattleInfoBarDisplay::setSpecies(const model::Species& species, Image& background, Image& symbol) {
    background.setColor(species.color);
    // A species without a symbol texture keeps the emblem shown before, while the background still
    // takes the new colour.
    if (auto texture = _assets->texture("ui/species/symbols/" + species.name)) {
        symbol.setTexture(texture);
        // The new texture may have another size; without this the image would keep the old one's.
        symbol.readjustSize();
    }
    symbol.setColor(0x000000);
    // The pivot is half the texture, in unscaled units, and goes to the background's middle, so
    // the emblem stays centred whatever its texture size and its scale of 0.9.
    symbol.setPivotX(symbol.texture()->width() / 2);
    symbol.setPivotY(symbol.texture()->height() / 2);
    symbol.setPosition(background.width() / 2, background.height() / 2);
}

void BattleInfoBarDisplay::setDefender(const model::Species& species) {
    setSpecies(species, *_defenderSymbolBgImage, *_defenderSymbolImage);
}

void BattleInfoBarDisplay::setAttacker(const model::Species& species) {
    setSpecies(species, *_attackerSymbolBgImage, *_attackerSymbolImage);
}

// The plural is a bundle key of its own, the type's name with an "s" added, so each ship type
// needs such an entry in the ship bundle.
std::string BattleInfoBarDisplay::pluralShipType(const model::ship::ShipType& shipType) const {
    return _locale->getString(ui::ShipConsts::SHIP_UI_BUNDLE, shipType.name + "s");
}

// All instruction texts pass through here. Both arguments are always handed over; a template
// without {1} gets an empty string for it.
void BattleInfoBarDisplay::showInfo(std::string_view key, const std::string& playerName, const std::string& shipTypes) {
    _infoTextField->setText(_locale->getString(BattleConsts::BATTLE_UI_BUNDLE, key,
                                               {runtime::Value(playerName), runtime::Value(shipTypes)}));
}

void BattleInfoBarDisplay::showAttackInfoText(const std::string& playerName, const model::ship::ShipType& shipType) {
    showInfo(BattleConsts::ATTACK_INFO_TEMPLATE, playerName, pluralShipType(shipType));
}

void BattleInfoBarDisplay::showRetreatInfoText(const std::string& playerName, const model::ship::ShipType& shipType) {
    showInfo(BattleConsts::CANT_ATTACK_INFO_TEMPLATE, playerName, pluralShipType(shipType));
}

void BattleInfoBarDisplay::showAssignHitsInfoText(const std::string& playerName) {
    showInfo(BattleConsts::ASSIGN_HITS_INFO_TEMPLATE, playerName);
}

void BattleInfoBarDisplay::showShootAssignedHitsInfoText(const std::string& playerName) {
    showInfo(BattleConsts::SHOOT_INFO_TEMPLATE, playerName);
}

void BattleInfoBarDisplay::showSkipHitsInfoText(const std::string& playerName) {
    showInfo(BattleConsts::SKIP_NO_HITS_INFO_TEMPLATE, playerName);
}

void BattleInfoBarDisplay::hideInfoText() { _infoTextField->setText({}); }

const std::string& BattleInfoBarDisplay::infoText() const { return _infoTextField->text(); }

// Lays out even when the width is unchanged, so each call makes a new background panel.
void BattleInfoBarDisplay::scaleToFit(double newWidth, double) {
    _internalWidth = newWidth;
    layout();
}

void BattleInfoBarDisplay::layout() {
    const double w = _internalWidth;
    // The panel is rebuilt instead of resized. The old one is taken off the display list before it
    // is disposed, so no disposed child stays in the bar.
    if (_backgroundDisplay) {
        removeChild(_backgroundDisplay.get());
        _backgroundDisplay->dispose();
    }
    // The outline is 37 units narrower than the bar and the panel stands at x = 37, so it ends at
    // the bar's right edge: at width 1024 it is 987 wide and 37 + 987 = 1024.
    auto outline = util::PolygonUtil::scale3Horizontal(barPolygon(), w - 37, 400, 100);
    _backgroundDisplay = std::make_shared<components::GlowPanel>(
        components::GlowPanel::EdgeTexture{_assets->texture("ui/thin_window_edge"), 6, 2},
        runtime::geom::Point(FRAME_ANCHOR_X, FRAME_ANCHOR_Y), _assets->texture("ui/window_gradient"),
        _assets->texture("ui/window_pattern"), outline, ui::UIConst::STANDARD_UI_COLOR, false, true);
    // With the anchor (4, 5.5) this gives x = 39 - 2 = 37 and y = -3 - 2 = -5, as -2.75 rounds to
    // -3.
    _backgroundDisplay->setPosition(39 - roundHalfUp(FRAME_ANCHOR_X / 2), roundHalfUp(-FRAME_ANCHOR_Y / 2) - 2);
    _backgroundDisplay->setTouchable(false);
    // At index 0, behind the button, symbols and texts that were added before it.
    addChildAt(_backgroundDisplay, 0);

    // The image reports its own unscaled width, so the sprite's scale is applied by hand.
    const double symbolWidth = _defenderSymbolBgImage->width() * kSymbolScale;
    _defenderSymbolSprite->setPosition(_backgroundDisplay->x() + 12, 6);
    _attackerSymbolSprite->setPosition(std::trunc(w - 6), 6);
    _defenderTextField->setPosition(_defenderSymbolSprite->x() + symbolWidth - 2, _defenderSymbolSprite->y() - 5);
    _attackerTextField->setPosition(_attackerSymbolSprite->x() - symbolWidth - 10, 1);
    // The middle text takes what the two labels leave. At width 1024 with symbols s wide it starts
    // at 134 + s and is 752 - 2s wide; the lower limit of 1 keeps a very narrow bar from giving it
    // a zero or negative width.
    const double infoX = _defenderTextField->x() + kLabelWidth + 2;
    _infoTextField->setPosition(infoX, 1);
    _infoTextField->setWidth(std::max(1.0, (_attackerTextField->x() - kLabelWidth) - infoX - 37));
}

}  // namespace tavimore::display::game::battle
