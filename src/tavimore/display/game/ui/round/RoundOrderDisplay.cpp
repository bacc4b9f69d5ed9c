/*
 * Builds the strip's panels, texts, dots and player symbols, and keeps them in step with the
 * values it is given. The constructor makes the fixed parts in drawing order; setupPlayers then
 * adds the symbols and has to come before calls that address a player by index. A changed
 * selection or name runs through layoutSymbols, which places the symbols, their wormhole marks and
 * the name together and discards the cache. The other setters change their own pieces and discard
 * the cache themselves, since the flattened picture would otherwise go on showing the old state.
 * Hit testing reads the positions that the last layout left.
 */
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "orvik/geom/GeomUtil.h"
#include "orvik/util/DiacriticsRemove.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/util/PolygonUtil.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::game::ui::round {

ORVIK_DEFINE_CLASS(RoundOrderDisplay, "com.veltrane.display.game.ui.round::RoundOrderDisplay",
                   engine::displaylist::Sprite)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::text::TextField;
using tavimore::display::components::GlowPanel;
using tavimore::display::util::PolygonUtil;

namespace {

// Shared by the main and VP panels and by the round and name texts, so a change here recolours all
// four.
constexpr uint32_t kGlowBlue = UIConst::STANDARD_UI_COLOR;
// How far the VP text's box reaches back under the VP icon.
constexpr double kVpIconOverlap = 18;
// Room between the selected player's name and the symbols around it.
constexpr double kNameGap = 2;

// Turns a missing texture into an error that names it, so callers can use the result without a
// null check.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, const std::string& name) {
    engine::texture::TexturePtr texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("missing texture: " + name);
    }
    return texture;
}

// `renderContents` decides whether the panel draws itself. The main and VP panels pass on the
// constructor's choice, while the traitor panel passes true in any case.
components::GlowPanelPtr glowPanel(const engine::assets::AssetStore& assets, std::string_view data, uint32_t color,
                                   bool flip, bool renderContents) {
    return std::make_shared<GlowPanel>(GlowPanel::EdgeTexture{required(assets, "ui/thin_window_edge"), 6, 2},
                                       runtime::geom::Point(4, 5.5), required(assets, "ui/window_gradient"),
                                       required(assets, "ui/window_pattern"), PolygonUtil::parse(data), color, flip,
                                       renderContents);
}

std::shared_ptr<Image> image(const engine::assets::AssetStore& assets, const std::string& name, BlendMode mode) {
    auto picture = std::make_shared<Image>(required(assets, name));
    picture->setBlendMode(mode);
    return picture;
}

}  // namespace

// `assets` and `texts` are kept as pointers and read again by later setters such as setSpecies and
// setRoundNumber, so both must outlive the strip. A child added later draws on top, so the order
// of the addChild calls below is the stacking order.
RoundOrderDisplay::RoundOrderDisplay(const engine::assets::AssetStore& assets,
                                     const tavimore::locale::LocaleService& texts, bool drawBackground)
    : _assets(&assets), _texts(&texts) {
    _mainBackground = glowPanel(assets, MAIN_POLYGON_DATA, kGlowBlue, false, drawBackground);
    _mainBackground->setPosition(-2, -3);
    addChild(_mainBackground);
    _vpBackground = glowPanel(assets, VP_POLYGON_DATA, kGlowBlue, true, drawBackground);
    // With the pivot on the lower edge, y names the panel's bottom. The main panel starts at y −3,
    // so its bottom is at its height minus 3, which is the y given here: the two bottoms line up.
    _vpBackground->setPivotY(_vpBackground->declaredHeight());
    _vpBackground->setPosition(207, _mainBackground->declaredHeight() - 3);
    addChild(_vpBackground);
    _traitorBackground = glowPanel(assets, TRAITOR_POLYGON_DATA, UIConst::RED_UI_COLOR, false, true);
    _traitorBackground->setPosition(196, 13);
    addChild(_traitorBackground);

    _cachedSprite = std::make_shared<CachedSprite>();
    addChild(_cachedSprite);
    // Added while still empty to reserve the lowest place in the cached sprite. The symbols that
    // setupPlayers adds later then stay below the texts and marks.
    _symbolLayer = std::make_shared<engine::displaylist::Sprite>();
    _cachedSprite->addChild(_symbolLayer);

    _vpIcon = image(assets, "ui/vp", BlendMode::Normal);
    _vpIcon->setPivotY(_vpIcon->height());
    _vpIcon->setPosition(_vpBackground->x() + 16, _vpBackground->y() - 7);
    const double vpW = _vpBackground->declaredWidth() - _vpIcon->width();
    const double vpH = _vpBackground->declaredHeight();
    _vpText = std::make_shared<TextField>(vpW, vpH, "12-18", assets.font("tavimore_blue_gradient_26pt"), 0, 0xFFFFFF);
    _vpText->setBlendMode(BlendMode::Normal);
    _vpText->setWordWrap(false);
    _vpText->setPivotY(vpH);
    // The box starts 18 points back under the icon, so only its width minus 18 is uncovered.
    // setVictoryPoints works with the same constant, and the two uses have to agree.
    _vpText->setPosition(_vpIcon->x() + _vpIcon->width() - kVpIconOverlap, _vpIcon->y() + 8);
    _cachedSprite->addChild(_vpText);
    // Added after the text so that the icon covers the part of the box reaching under it.
    _cachedSprite->addChild(_vpIcon);

    _traitorText = std::make_shared<TextField>(_traitorBackground->declaredWidth(),
                                               _traitorBackground->declaredHeight(),
                                               texts.getString(UIConst::GAME_UI_BUNDLE, UIConst::ROUND_TRAITOR_LABEL),
                                               assets.font("hero_11pt"), 0, 0xFFFFFF);
    _traitorText->setBlendMode(BlendMode::Add);
    _traitorText->setPosition(_traitorBackground->x() + 6, _traitorBackground->y() - 7);
    _cachedSprite->addChild(_traitorText);

    const auto inactive = required(assets, "ui/round/round_inactive");
    const double d = inactive->width();
    for (int32_t i = 0; i < ROUND_DOTS; ++i) {
        auto dot = std::make_shared<Image>(inactive);
        dot->setBlendMode(BlendMode::Add);
        dot->setTouchable(false);
        // The step is 8 less than the texture's width, so neighbouring dots overlap by 8. With a
        // width of 20, for example, the dots stand at 29, 41, 53 and so on up to 125, and the
        // round text follows at 29 + 108 + 2 = 139.
        dot->setPosition(29 + i * (d - 8), 0);
        _cachedSprite->addChild(dot);
        _roundDots[static_cast<size_t>(i)] = std::move(dot);
    }
    _roundText = std::make_shared<TextField>(
        10, 16, texts.getString(UIConst::GAME_UI_BUNDLE, UIConst::ROUND_TEMPLATE, {runtime::Value(4)}),
        assets.font("hero_glow_9pt"), 0, kGlowBlue);
    _roundText->setAutoSize(TextField::AutoSize::Both);
    _roundText->setBlendMode(BlendMode::Add);
    _roundText->setTouchable(false);
    _roundText->setPosition(29 + ROUND_DOTS * (d - 8) + 2, -1);
    _cachedSprite->addChild(_roundText);

    // The wormhole marks have their own layer instead of sitting in the symbol sprites. They draw
    // above all symbols, overlapping neighbours included, and keep their size when a symbol is
    // scaled.
    _wormholeLayer = std::make_shared<engine::displaylist::Sprite>();
    _cachedSprite->addChild(_wormholeLayer);
    _nameText = std::make_shared<TextField>(10, 24, _name, assets.font("hero_glow_9pt"), 0, kGlowBlue);
    _nameText->setAutoSize(TextField::AutoSize::Horizontal);
    _nameText->setBlendMode(BlendMode::Add);
    _nameText->setTouchable(false);
    _nameText->setHAlign(engine::text::HAlign::Left);
    _nameText->setVisible(false);
    _cachedSprite->addChild(_nameText);
}

RoundOrderDisplay::~RoundOrderDisplay() = default;

// The whole list is checked before anything is built, so a null entry or a seventh player leaves
// the strip as it was. An empty list adds nothing and still allows a later call with players.
void RoundOrderDisplay::setupPlayers(const std::vector<std::shared_ptr<tavimore::model::Species>>& species) {
    if (!_symbols.empty()) {
        throw runtime::error::Error("players already set up");
    }
    if (species.size() > static_cast<size_t>(MAX_PLAYERS)) {
        throw runtime::error::ArgumentError("at most 6 players are supported");
    }
    for (size_t i = 0; i < species.size(); ++i) {
        if (!species[i]) {
            throw runtime::error::ArgumentError("species cannot be null");
        }
    }
    for (size_t i = 0; i < species.size(); ++i) {
        Symbol s;
        s.sprite = std::make_shared<engine::displaylist::Sprite>();
        s.background = image(*_assets, "ui/species/symbol_background", BlendMode::Normal);
        s.sprite->addChild(s.background);
        s.symbol = image(*_assets, "ui/species/symbols/" + species[i]->name, BlendMode::Normal);
        s.symbol->setColor(0x000000);
        s.sprite->addChild(s.symbol);
        s.passed = image(*_assets, "ui/round/influence/passed_overlay_small", BlendMode::Normal);
        s.passed->setAlpha(0.5);
        s.passed->setVisible(false);
        s.sprite->addChild(s.passed);
        // The pivot on the lower edge makes a symbol grow upwards when scaled, so small and big
        // ones stand on the same line at SYMBOL_BOTTOM.
        s.sprite->setPivotY(s.background->height());
        s.sprite->setY(SYMBOL_BOTTOM);
        s.wormhole = image(*_assets, "ui/round/wormhole_generator", BlendMode::Add);
        s.wormhole->setVisible(false);
        _wormholeLayer->addChild(s.wormhole);
        // The entry has to be in the list before setSpecies runs, because that looks it up by
        // index through checkedSymbol. `s` is moved from here, hence the use of back() below.
        _symbols.push_back(std::move(s));
        setSpecies(static_cast<int32_t>(i), *species[i]);
        setBig(_symbols.back(), static_cast<int32_t>(i) == _selectedPlayerIndex);
    }
    // The last position first, so that an earlier symbol overlaps a later one.
    for (size_t i = _symbols.size(); i-- > 0;) {
        // The body sees n−1 down to 0: three players are added as 2, 1, 0.
        _symbolLayer->addChild(_symbols[i].sprite);
    }
    // The index may be negative when nobody is selected, and it is 0 by default even with an empty
    // list. Both cases keep the name hidden.
    _nameText->setVisible(_selectedPlayerIndex >= 0 && _selectedPlayerIndex < playerCount());
    layoutSymbols();
}

// The one range check for player indexes. The const result still lets callers change the images,
// because only the pointers are const, not what they point to.
const RoundOrderDisplay::Symbol& RoundOrderDisplay::checkedSymbol(int32_t index) const {
    if (index < 0 || index >= playerCount()) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) +
                                         ", Size: " + std::to_string(playerCount()));
    }
    return _symbols[static_cast<size_t>(index)];
}

// Changes the size only. Widths and the places of the neighbours depend on it, so callers run
// layoutSymbols afterwards.
void RoundOrderDisplay::setBig(Symbol& s, bool big) {
    s.sprite->setScale(big ? BIG_SYMBOL_SCALE : SMALL_SYMBOL_SCALE);
    s.passed->setTexture(required(
        *_assets, big ? "ui/round/influence/passed_overlay_big" : "ui/round/influence/passed_overlay_small"));
    s.passed->readjustSize();
    // The overlay is a child of the scaled sprite. For a small symbol 1 / 0.55 undoes the parent's
    // 0.55, so either texture shows at its own size.
    s.passed->setScale(big ? 1 : 1 / SMALL_SYMBOL_SCALE);
}

void RoundOrderDisplay::layoutSymbols() {
    const int32_t n = playerCount();
    if (n == 0) {
        return;
    }
    const auto isBig = [this](int32_t i) { return i == _selectedPlayerIndex; };
    double o = 0;
    if (n != MAX_PLAYERS) {
        // `o` is the room left over by absent players, and half of it shifts the row to the right.
        // With four players and the third selected, o is 26 + 26 = 52 and the row starts at 26 +
        // 14 = 40. The steps 26, 18 and 52 then put the symbols at 40, 66, 84 and 136.
        o = isBig(n - 1) ? 52 : 26;
        if (n < 5) {
            o += (5 - n) * 26;
        }
    }
    double x = std::floor(o / 2 + (isBig(0) ? 10 : 14));
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0) {
            // The step depends on both neighbours: 52 after the big symbol, 18 before it, 26
            // between small ones. The test for the previous symbol comes first, and at most one
            // symbol is big, so the cases cannot clash.
            x += isBig(i - 1) ? 52 : isBig(i) ? 18 : 26;
        }
        Symbol& s = _symbols[static_cast<size_t>(i)];
        s.sprite->setX(x);
        const double w = s.background->width() * s.sprite->scaleX();
        // Centres the mark at 62 percent of the symbol's scaled width. With x 40, w 50 and a mark
        // 20 wide, that is 40 + 31 − 10 = 61. Hidden marks are placed too, so showing one needs no
        // new layout.
        s.wormhole->setPosition(std::round(x + 0.62 * w - s.wormhole->width() / 2), SYMBOL_BOTTOM - 3);
        if (isBig(i)) {
            // The name stands beside its symbol, clear of it, and above the
            // small symbols' tops, so that it overlaps neither.
            const runtime::geom::Rectangle glyphs = _nameText->textBounds();
            const double smallTop = SYMBOL_BOTTOM - s.background->height() * SMALL_SYMBOL_SCALE;
            _nameText->setY(std::floor(smallTop - kNameGap - glyphs.bottom()));
            // In the first half of the row the name goes to the right of its symbol, otherwise to
            // the left. With five players, positions 0 to 2 have it on the right and 3 and 4 on
            // the left; with four, position 2 is already on the left.
            if (2 * i < n) {
                // Subtracting glyphs.x measures from the visible letters, not from the edge of the
                // text box. ceil here and floor in the other branch round away from the symbol, so
                // the gap does not fall below kNameGap.
                _nameText->setX(std::ceil(x + w + kNameGap - glyphs.x));
            } else {
                _nameText->setX(std::floor(x - kNameGap - glyphs.right()));
            }
        }
    }
    // Callers rely on this and do not discard the cache themselves.
    _cachedSprite->discardCache();
}

// A negative value selects nobody. An index out of range throws before anything has changed.
void RoundOrderDisplay::setSelectedPlayerIndex(int32_t value) {
    if (value == _selectedPlayerIndex) {
        return;
    }
    if (value >= 0) {
        checkedSymbol(value);
    }
    // Before setupPlayers the stored index is 0 without a symbol behind it, so deselecting then
    // must not touch the list.
    if (_selectedPlayerIndex >= 0 && _selectedPlayerIndex < playerCount()) {
        setBig(_symbols[static_cast<size_t>(_selectedPlayerIndex)], false);
    }
    _selectedPlayerIndex = value;
    if (value >= 0) {
        Symbol& s = _symbols[static_cast<size_t>(value)];
        setBig(s, true);
        // The selected symbol never carries the traitor overlay.
        if (_traitorAt == value) {
            // The mark is dropped, not remembered: selecting another player later does not bring
            // it back until setTraitorIndex is called again. The image itself lives on in
            // _traitorImage for reuse.
            s.sprite->removeChild(_traitorImage.get());
            _traitorAt = -1;
        }
    }
    _nameText->setVisible(value >= 0);
    layoutSymbols();
}

bool RoundOrderDisplay::traitorVisible() const noexcept {
    return _traitorBackground->visible();
}

// The panel draws outside the cached sprite and its text inside, so both have to be switched, and
// the cache is discarded for the text's sake.
void RoundOrderDisplay::setTraitorVisible(bool value) {
    _traitorBackground->setVisible(value);
    _traitorText->setVisible(value);
    _cachedSprite->discardCache();
}

// A negative or equal second value gives a single number; otherwise the smaller one is written
// first. So 12 and −1 give "12", while 18 and 12 give "12-18".
void RoundOrderDisplay::setVictoryPoints(int32_t firstValue, int32_t secondValue) {
    if (secondValue < 0 || secondValue == firstValue) {
        _vpText->setText(std::to_string(firstValue));
    } else {
        _vpText->setText(std::to_string(std::min(firstValue, secondValue)) + "-" +
                         std::to_string(std::max(firstValue, secondValue)));
    }
    // A range of two-digit values is wider than the box at the font's own
    // size, and the box's left end lies under the icon: such a text is
    // shrunk into the part right of the icon instead of losing digits.
    const double box = _vpText->boxWidth();
    const double free = box - kVpIconOverlap;
    // An earlier, longer text may have left a reduced size and right alignment. Both are reset
    // before measuring, or a short text would be measured at the old reduced size.
    _vpText->setFontSize(0);
    _vpText->setHAlign(engine::text::HAlign::Center);
    const double needed = _vpText->textBounds().width;
    if (needed > free) {
        // Scales the size by the ratio of free to needed width and rounds down. A font of size 26
        // that needs 65 where 50 are free gets 20. Right alignment then keeps the text away from
        // the covered left end.
        _vpText->setFontSize(std::floor(_vpText->font()->size() * free / needed));
        _vpText->setHAlign(engine::text::HAlign::Right);
    }
    _cachedSprite->discardCache();
}

// One image serves all players, so at most one symbol carries the mark. A negative value, or the
// selected player's index, just takes it away.
void RoundOrderDisplay::setTraitorIndex(int32_t value) {
    if (value >= 0) {
        checkedSymbol(value);
    }
    if (_traitorAt >= 0) {
        _symbols[static_cast<size_t>(_traitorAt)].sprite->removeChild(_traitorImage.get());
        _traitorAt = -1;
    }
    if (value >= 0 && value != _selectedPlayerIndex) {
        if (!_traitorImage) {
            _traitorImage = image(*_assets, "ui/round/influence/traitor_overlay_small", BlendMode::Normal);
            // The scale can stay fixed because the mark is put only on symbols that are not
            // selected, and those are small.
            _traitorImage->setScale(1 / SMALL_SYMBOL_SCALE);
        }
        _symbols[static_cast<size_t>(value)].sprite->addChild(_traitorImage);
        _traitorAt = value;
    }
    _cachedSprite->discardCache();
}

void RoundOrderDisplay::setWormholeGeneratorVisible(int32_t index, bool visible) {
    checkedSymbol(index).wormhole->setVisible(visible);
    _cachedSprite->discardCache();
}

// Works in the sprite's unscaled space, so the symbol is centred the same way whether it is big or
// small. readjustSize comes before the centring, which reads the symbol's width and height.
void RoundOrderDisplay::setSpecies(int32_t index, const tavimore::model::Species& species) {
    const Symbol& s = checkedSymbol(index);
    s.background->setColor(species.color);
    s.symbol->setTexture(required(*_assets, "ui/species/symbols/" + species.name));
    s.symbol->readjustSize();
    s.symbol->setPosition(std::round((s.background->width() - s.symbol->width()) / 2),
                          std::round((s.background->height() - s.symbol->height()) / 2));
    _cachedSprite->discardCache();
}

void RoundOrderDisplay::setPassed(int32_t index, bool passed) {
    checkedSymbol(index).passed->setVisible(passed);
    _cachedSprite->discardCache();
}

void RoundOrderDisplay::setRoundNumber(int32_t value) {
    if (value == _roundNumber) {
        return;
    }
    _roundNumber = value;
    const auto active = required(*_assets, "ui/round/round_active");
    const auto inactive = required(*_assets, "ui/round/round_inactive");
    for (int32_t i = 0; i < ROUND_DOTS; ++i) {
        // Round 3 lights dots 0 to 2. A value above nine lights all dots and 0 or less lights
        // none, while the text shows the number as given.
        _roundDots[static_cast<size_t>(i)]->setTexture(i < value ? active : inactive);
    }
    _roundText->setText(_texts->getString(UIConst::GAME_UI_BUNDLE, UIConst::ROUND_TEMPLATE, {runtime::Value(value)}));
    _cachedSprite->discardCache();
}

const std::string& RoundOrderDisplay::selectedPlayerName() const noexcept {
    return _name;
}

// Names are stored and compared after their diacritics are removed, so selectedPlayerName can
// differ from what was passed in. A new name has another width, hence the new layout. If the
// removal yields no value, the name becomes empty.
void RoundOrderDisplay::setSelectedPlayerName(const std::string& value) {
    if (playerCount() == 0) {
        throw runtime::error::Error("players not set up");
    }
    const std::string plain = orvik::util::DiacriticsRemove::remove(value).value_or(std::string());
    if (plain == _name) {
        return;
    }
    _name = plain;
    _nameText->setText(plain);
    layoutSymbols();
}

int32_t RoundOrderDisplay::getPlayerIndexAtLocation(const runtime::geom::Point& location) const {
    int32_t best = -1;
    double bestDistance = 0;
    for (int32_t i = 0; i < playerCount(); ++i) {
        const Symbol& s = _symbols[static_cast<size_t>(i)];
        // The inverted matrix takes the point from the strip's space into the symbol's own, where
        // the boxes of its parts are measured.
        const runtime::geom::Matrix toSymbol = s.sprite->getTransformationMatrix(this).inverted();
        const double lx = toSymbol.transformX(location.x, location.y);
        const double ly = toSymbol.transformY(location.x, location.y);
        bool inside = false;
        for (int32_t c = 0; c < s.sprite->numChildren(); ++c) {
            const auto& part = *s.sprite->getChildAt(c);
            const runtime::geom::Rectangle box = part.getBounds(s.sprite.get());
            // The point counts as inside if any one part's box holds it, edges included. The boxes
            // of overlapping symbols can hold the same point, so the search goes on after a hit.
            inside = inside || (lx >= box.x && lx <= box.right() && ly >= box.y && ly <= box.bottom());
        }
        if (!inside) {
            continue;
        }
        const double w = s.background->width() * s.sprite->scaleX();
        const double h = s.background->height() * s.sprite->scaleY();
        const double d =
            orvik::geom::GeomUtil::distanceBetweenPoints(location.x, location.y, s.sprite->x() + w / 2,
                                                         s.sprite->y() + h / 2);
        // The first hit is taken whatever its distance, so the initial 0 in bestDistance is never
        // compared. On equal distances the later position wins.
        if (best < 0 || d <= bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

const std::shared_ptr<engine::displaylist::Sprite>& RoundOrderDisplay::playerSymbol(int32_t index) const {
    return checkedSymbol(index).sprite;
}
const std::shared_ptr<Image>& RoundOrderDisplay::passedImage(int32_t index) const {
    return checkedSymbol(index).passed;
}
const std::shared_ptr<Image>& RoundOrderDisplay::wormholeGeneratorImage(int32_t index) const {
    return checkedSymbol(index).wormhole;
}
// The dots exist from construction on, so this works before setupPlayers. The 9 in the message is
// written out and has to be changed together with ROUND_DOTS.
const std::shared_ptr<Image>& RoundOrderDisplay::roundDot(int32_t index) const {
    if (index < 0 || index >= ROUND_DOTS) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: 9");
    }
    return _roundDots[static_cast<size_t>(index)];
}

}  // namespace tavimore::display::game::ui::round
