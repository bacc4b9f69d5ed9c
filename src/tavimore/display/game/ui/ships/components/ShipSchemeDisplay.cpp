/*
 * Composes a blueprint card out of child images, text fields and part tiles, then copies them as
 * quads into the card's own batch, with the glows of the part slots going into a second one. The
 * constructor builds every child once with placeholder content; the setters afterwards swap
 * textures, texts, alphas and visibility, and invalidate the card. Changes that affect positions
 * only raise a pending flag, so a run of setters costs one layout. The next render finds the
 * contents invalid, and batchContents runs the pending layouts and fills both batches together.
 * That is why invalidateContents has to empty both as well.
 */
#include "tavimore/display/game/ui/ships/components/ShipSchemeDisplay.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/BatchPieces.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::game::ui::ships::components {

ORVIK_DEFINE_CLASS(ShipSchemeDisplay, "com.veltrane.display.game.ui.ships.components::ShipSchemeDisplay",
                   tavimore::display::components::MultiQuadBatchDisplayObjectContainer)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using engine::text::TextField;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchIndex;

namespace {

constexpr const char* kCustomPart = "ui/ships/background_custom_part";
constexpr const char* kDefaultPart = "ui/ships/background_default_part";
constexpr const char* kGlow = "ui/ships/background_glow";
constexpr const char* kPartPrefix = "ui/ships/parts/normal/";
constexpr const char* kPredefinedPrefix = "ui/ships/parts/predefined/";
// The 33-wide tile box plus a gap of 2, used both across and down.
constexpr double kSlotPitch = 35;
constexpr double kStatPitch = 28;
constexpr double kStatLeft = 5;
// In the order of the values in setStats: entry j is the icon beside text j. The last entry must
// stay the power stat, because the constructor gives that index a wider text and no dot.
constexpr const char* kStatIcons[] = {"ui/ships/stats/initiative", "ui/ships/stats/computer", "ui/ships/stats/shield",
                                      "ui/ships/stats/hull",       "ui/ships/stats/move",     "ui/ships/stats/source"};

// Turns a missing texture into an argument error that names it, where the setters that call the
// store directly treat a null texture as a case of its own.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, std::string_view name) {
    engine::texture::TexturePtr texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("missing texture: " + std::string(name));
    }
    return texture;
}

const engine::text::BitmapFontPtr& font(const engine::assets::AssetStore& assets, std::string_view name) {
    if (!assets.hasFont(name)) {
        throw runtime::error::ArgumentError("missing font: " + std::string(name));
    }
    return assets.font(name);
}

std::shared_ptr<Image> additive(engine::texture::TexturePtr texture) {
    auto image = std::make_shared<Image>(std::move(texture));
    image->setBlendMode(BlendMode::Add);
    return image;
}

std::shared_ptr<TextField> additiveText(double w, double h, std::string text, const engine::text::BitmapFontPtr& f,
                                        uint32_t color) {
    auto field = std::make_shared<TextField>(w, h, std::move(text), f, 0, color);
    field->setBlendMode(BlendMode::Add);
    return field;
}

}  // namespace

// Keeps only a pointer to the store, which must outlive the card because the setters look textures
// up in it later. Any texture or font missing here throws, so a finished card has all its children
// and the setters need no null checks on them.
ShipSchemeDisplay::ShipSchemeDisplay(const engine::assets::AssetStore& assets)
    : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true)}),
      _assets(&assets),
      _glowBatch(std::make_unique<MultiQuadBatch>(
          std::vector<MultiQuadBatchIndex>{MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true)})) {
    setTouchable(false);
    const auto& small = font(assets, "hero_11pt");
    _nameText = additiveText(100, 16, "SHIP TYPE", small, GLOW_COLOR);
    _nameText->setAutoSize(TextField::AutoSize::Vertical);
    _nameText->setHAlign(engine::text::HAlign::Right);
    // With the pivot on the right edge of the 100-wide field, the name ends at x 244 whatever its
    // length, 4 short of the cost, which starts at 248 and grows to the right.
    _nameText->setPivotX(100);
    _nameText->setPosition(244, 0);
    addChild(_nameText);

    _costText = additiveText(30, 24, "10", font(assets, "hero_glow_18pt"), MATERIALS_COLOR);
    _costText->setAutoSize(TextField::AutoSize::Both);
    _costText->setHAlign(engine::text::HAlign::Left);
    _costText->setPosition(248, -8);
    addChild(_costText);

    _schemeImage = additive(required(assets, "ui/ships/schemes/duduz/03"));
    addChild(_schemeImage);
    _countText = additiveText(32, 18, "8/8", small, GLOW_COLOR);
    _countText->setPosition(217, 86);
    addChild(_countText);
    layoutScheme();

    const auto markTexture = required(assets, "ui/ships/stats/initiative");
    for (int32_t k = 0; k < INITIATIVE_MARK_COUNT; ++k) {
        auto mark = additive(markTexture);
        mark->setPivotY(markTexture->height());
        // The pivot is the mark's bottom edge, so mark 0 stands on y 98 and each further one rises
        // by the texture height less 14, overlapping the mark below it by 14.
        mark->setPosition(162, 98 - k * (markTexture->height() - 14));
        addChild(mark);
        _marks[static_cast<size_t>(k)] = std::move(mark);
    }
    const auto custom = required(assets, kCustomPart);
    const auto symbol = required(assets, std::string(kPartPrefix) + "ion-cannon");
    const auto glow = required(assets, kGlow);
    for (int32_t i = 0; i < PART_COUNT; ++i) {
        auto part = std::make_shared<ShipPartDisplay>(custom, symbol, glow);
        // Pivot at the bottom right corner of the box, so the positions in layoutParts are the
        // corners the columns are counted from.
        part->setPivotX(ShipPartDisplay::WIDTH);
        part->setPivotY(ShipPartDisplay::HEIGHT);
        addChild(part);
        _parts[static_cast<size_t>(i)] = std::move(part);
    }
    const auto predefined = required(assets, std::string(kPredefinedPrefix) + "3-source");
    for (int32_t k = 0; k < PREDEFINED_PART_COUNT; ++k) {
        auto image = additive(predefined);
        addChild(image);
        _predefined[static_cast<size_t>(k)] = std::move(image);
    }
    // Needs all the slots and fixed parts in place, as it walks both arrays.
    layoutParts();

    const auto dotTexture = required(assets, "ui/ships/stats/dot");
    const auto& statFont = font(assets, "hero_9pt");
    for (int32_t j = 0; j < STAT_COUNT; ++j) {
        // Stat columns start at x 5, 33, 61, 89, 117 and 145.
        const double x = kStatLeft + kStatPitch * j;
        auto icon = additive(required(assets, kStatIcons[j]));
        icon->setPivotY(icon->texture()->height());
        // The icon's lower edge is at 113, 3 below the card's fixed box; getBounds does not grow
        // for it.
        icon->setPosition(x, 113);
        addChild(icon);
        // The power stat shows two numbers, so it gets twice the text width and no dot; _statDots
        // is therefore one shorter than the other stat arrays.
        const bool power = j == STAT_COUNT - 1;
        auto text = additiveText(power ? 24 : 12, 14, power ? "3/5" : "5", statFont, GLOW_COLOR);
        text->setVAlign(engine::text::VAlign::Bottom);
        text->setPivotY(14);
        text->setPosition(x + 14, 110);
        addChild(text);
        _statIcons[static_cast<size_t>(j)] = std::move(icon);
        _statTexts[static_cast<size_t>(j)] = std::move(text);
        if (!power) {
            auto dot = additive(dotTexture);
            dot->setPosition(x + 18, 110);
            addChild(dot);
            _statDots[static_cast<size_t>(j)] = std::move(dot);
        }
    }
}

ShipSchemeDisplay::~ShipSchemeDisplay() = default;

// Tests the signed value before the cast, since a negative index would otherwise turn into a huge
// size_t.
size_t ShipSchemeDisplay::checkedIndex(int32_t index, int32_t size) const {
    if (index < 0 || index >= size) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(size));
    }
    return static_cast<size_t>(index);
}

const std::string& ShipSchemeDisplay::shipName() const {
    return _nameText->text();
}

void ShipSchemeDisplay::setShipName(const std::string& value) {
    // Setting the same name again leaves both batches as they are.
    if (value == _nameText->text()) {
        return;
    }
    _nameText->setText(value);
    invalidateContents();
}

void ShipSchemeDisplay::setCost(int32_t value) {
    // _cost starts at 10, the same as the constructor's text, so a first call with 10 can return
    // here and the card still shows the right number.
    if (value == _cost) {
        return;
    }
    _cost = value;
    _costText->setText(std::to_string(value));
    invalidateContents();
}

void ShipSchemeDisplay::setScheme(const tavimore::model::Species& species,
                                  const tavimore::model::ship::ShipType& shipType, int32_t count, int32_t maxCount) {
    // If the store lacks the drawing, the previous one stays, while the count below is updated all
    // the same.
    if (auto texture = _assets->texture("ui/ships/schemes/" + species.name + "/" + shipType.name)) {
        _schemeImage->setTexture(std::move(texture));
        _schemeImage->readjustSize();
    }
    _countText->setText(std::to_string(count) + "/" + std::to_string(maxCount));
    // The new drawing may differ in size, and its position depends on its width and height.
    _schemeLayoutPending = true;
    invalidateContents();
}

void ShipSchemeDisplay::setStats(int32_t initiative, int32_t computers, int32_t shields, int32_t hull, int32_t move,
                                 int32_t powerUsed, int32_t powerTotal) {
    const int32_t values[] = {initiative, computers, shields, hull, move};
    for (size_t j = 0; j < 5; ++j) {
        // Zero and negative values are both dimmed, icon and text alike; the dot keeps its alpha.
        const double a = values[j] > 0 ? 1 : 0.5;
        _statTexts[j]->setText(std::to_string(values[j]));
        _statTexts[j]->setAlpha(a);
        _statIcons[j]->setAlpha(a);
    }
    _statTexts[5]->setText(std::to_string(powerUsed) + "/" + std::to_string(powerTotal));
    invalidateContents();
}

void ShipSchemeDisplay::setDefaultInitiative(int32_t n) {
    for (int32_t k = 0; k < INITIATIVE_MARK_COUNT; ++k) {
        // With n = 3 marks 0 to 2 show; 0 or less hides them all, and anything above 8 shows just
        // the eight there are.
        _marks[static_cast<size_t>(k)]->setVisible(k < n);
    }
    invalidateContents();
}

void ShipSchemeDisplay::setPredefinedPartAt(int32_t index, std::optional<std::string_view> partSymbolName) {
    const auto& image = _predefined[checkedIndex(index, PREDEFINED_PART_COUNT)];
    if (partSymbolName) {
        image->setVisible(true);
        // A name the store lacks still shows the image, with the texture it had before. This
        // differs from setPartAt, where such a name removes the symbol.
        if (auto texture = _assets->texture(std::string(kPredefinedPrefix) + std::string(*partSymbolName))) {
            image->setTexture(std::move(texture));
            image->readjustSize();
        }
    } else {
        image->setVisible(false);
    }
    // The column is placed by each image's texture size, so a new texture needs a new layout.
    _partsLayoutPending = true;
    invalidateContents();
}

void ShipSchemeDisplay::setPartAt(int32_t index, std::optional<std::string_view> partSymbolName, bool defaultPart) {
    const auto& part = _parts[checkedIndex(index, PART_COUNT)];
    // Set before the symbol: the background does not rebatch the tile by itself, but
    // setSymbolTexture does and so picks it up. A missing background throws here, before the slot
    // has changed.
    part->setBackgroundTexture(required(*_assets, defaultPart ? kDefaultPart : kCustomPart));
    if (partSymbolName) {
        part->setSymbolTexture(_assets->texture(std::string(kPartPrefix) + std::string(*partSymbolName)));
        part->setVisible(true);
        // A reused slot starts without the glow of its former part. Its alpha is not touched, so a
        // slot dimmed by setPartEnabledAt stays dimmed until that is called again.
        part->setGlowVisible(false);
    } else {
        part->setVisible(false);
    }
    // The number of visible slots decides where the fixed parts' column stands.
    _partsLayoutPending = true;
    invalidateContents();
}

// Hands out the live tile. Hiding or showing it directly does not mark the parts layout pending,
// so visibility that should move the fixed parts has to go through setPartAt.
const ShipPartDisplayPtr& ShipSchemeDisplay::getPartAt(int32_t index) const {
    return _parts[checkedIndex(index, PART_COUNT)];
}

void ShipSchemeDisplay::setPartGlowAt(int32_t index, bool glowVisible) {
    _parts[checkedIndex(index, PART_COUNT)]->setGlowVisible(glowVisible);
    invalidateContents();
}

void ShipSchemeDisplay::setPartEnabledAt(int32_t index, bool enabled) {
    _parts[checkedIndex(index, PART_COUNT)]->setAlpha(enabled ? 1 : 0.4);
    invalidateContents();
}

const std::shared_ptr<Image>& ShipSchemeDisplay::predefinedImageAt(int32_t index) const {
    return _predefined[checkedIndex(index, PREDEFINED_PART_COUNT)];
}

const std::shared_ptr<Image>& ShipSchemeDisplay::initiativeMarkAt(int32_t index) const {
    return _marks[checkedIndex(index, INITIATIVE_MARK_COUNT)];
}

const std::shared_ptr<TextField>& ShipSchemeDisplay::statTextAt(int32_t index) const {
    return _statTexts[checkedIndex(index, STAT_COUNT)];
}

const std::shared_ptr<Image>& ShipSchemeDisplay::statIconAt(int32_t index) const {
    return _statIcons[checkedIndex(index, STAT_COUNT)];
}

void ShipSchemeDisplay::layoutScheme() {
    const double w = _schemeImage->texture()->width();
    const double h = _schemeImage->texture()->height();
    _schemeImage->setPivotX(0);
    _schemeImage->setPivotY(h);
    // Drawings taller than 70 are lowered by half the excess, so they spread both ways instead of
    // only upwards. At height 90 the bottom edge moves from 96 to 106.
    const double lowered = h > 70 ? std::round((h - 70) / 2) : 0;
    // Centred on x 228 with the half width rounded to keep a whole-number position: a width of 61
    // gives 228 - 31 = 197.
    _schemeImage->setPosition(228 - std::round(w / 2), 96 + lowered);
    _schemeLayoutPending = false;
}

void ShipSchemeDisplay::layoutParts() {
    int32_t shown = 0;
    for (int32_t i = 0; i < PART_COUNT; ++i) {
        auto& part = _parts[static_cast<size_t>(i)];
        // Even slots are the lower row and odd ones the upper. Slot 5 is in column 2, upper row:
        // its bottom right corner is at (168 - 70, 92 - 35) = (98, 57).
        part->setPosition(168 - (i / 2) * kSlotPitch, 92 - (i % 2) * kSlotPitch);
        if (part->visible()) {
            ++shown;
        }
    }
    // Half columns are rounded up. Five visible slots make 3 columns, so x = 168 - 105 + 4 = 67,
    // which puts the fixed parts' right edge 2 inside slot 4, whose box starts at 65.
    const int32_t columns = (shown + 1) / 2;
    const double x = 168 - columns * kSlotPitch + 4;
    for (int32_t k = 0; k < PREDEFINED_PART_COUNT; ++k) {
        auto& image = _predefined[static_cast<size_t>(k)];
        image->setPivotX(image->texture()->width());
        image->setPivotY(image->texture()->height());
        // Stacked upwards from y 96, each image overlapping the one below by 8, provided their
        // textures are equally high.
        image->setPosition(x, 96 - k * (image->texture()->height() - 8));
    }
    _partsLayoutPending = false;
}

void ShipSchemeDisplay::validateLayout() {
    if (_schemeLayoutPending) {
        layoutScheme();
    }
    if (_partsLayoutPending) {
        layoutParts();
    }
}

void ShipSchemeDisplay::invalidateContents() {
    // batchContents appends to the glow batch, so glows of the last pass would be drawn twice if
    // they were left in. The batch is null once the card is disposed.
    if (_glowBatch) {
        _glowBatch->clear();
    }
    MultiQuadBatchDisplayObjectContainer::invalidateContents();
}

runtime::geom::Rectangle ShipSchemeDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    tavimore::display::components::FixedSizeSprite::fixedSizeBounds(*this, WIDTH, HEIGHT, targetSpace, result);
    return result;
}

void ShipSchemeDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // Must come before the glow batch is drawn, because validating fills that batch too; otherwise
    // it would still be empty after a change.
    if (!contentsValid()) {
        validateContents();
    }
    if (_glowBatch) {
        _glowBatch->render(state, parentAlpha * alpha());
    }
    renderBatch(state, parentAlpha);
}

void ShipSchemeDisplay::dispose() {
    if (_glowBatch) {
        _glowBatch->dispose();
        // Reset to null so that later calls of invalidateContents, render or batchContents skip
        // it, including any made while the base class is disposed.
        _glowBatch.reset();
    }
    MultiQuadBatchDisplayObjectContainer::dispose();
}

void ShipSchemeDisplay::batchContents(MultiQuadBatch& batch) {
    // Runs first, since the quads below are copied with the positions their children have at that
    // moment.
    validateLayout();
    BatchPieces::text(batch, *_nameText, *this, 1, BlendMode::Add);
    BatchPieces::text(batch, *_costText, *this, 1, BlendMode::Add);
    BatchPieces::image(batch, *_schemeImage, *this, 1, BlendMode::Add);
    BatchPieces::text(batch, *_countText, *this, 1, BlendMode::Add);
    for (const auto& mark : _marks) {
        if (!mark->visible()) {
            break;
        }
        BatchPieces::image(batch, *mark, *this, 1, BlendMode::Add);
    }
    for (const auto& part : _parts) {
        if (!part->visible()) {
            break;
        }
        // The tile's own batch must be up to date before batchChild takes its quads.
        if (!part->contentsValid()) {
            part->validateContents();
        }
        if (_glowBatch && part->glowVisible()) {
            // The glow bypasses the tile's batch, so the tile's alpha is passed along here; this
            // dims the glow of a disabled slot to 0.4 with the rest.
            BatchPieces::image(*_glowBatch, *part->glowImage(), *this, part->alpha(), BlendMode::Add);
        }
        batchChild(batch, *part);
    }
    for (const auto& image : _predefined) {
        if (!image->visible()) {
            break;
        }
        BatchPieces::image(batch, *image, *this, 1, BlendMode::Add);
    }
    for (size_t j = 0; j < STAT_COUNT; ++j) {
        BatchPieces::image(batch, *_statIcons[j], *this, 1, BlendMode::Add);
        BatchPieces::text(batch, *_statTexts[j], *this, 1, BlendMode::Add);
        // True for the first five stats; power has no dot.
        if (j < _statDots.size()) {
            BatchPieces::image(batch, *_statDots[j], *this, 1, BlendMode::Add);
        }
    }
}

// Setters such as setPartAt change a tile, whose notice arrives here, and then invalidate the card
// themselves; only the first of these needs passing on.
void ShipSchemeDisplay::onChildContentsInvalidated(engine::notice::Notice& notice) {
    if (contentsValid()) {
        MultiQuadBatchDisplayObjectContainer::onChildContentsInvalidated(notice);
    }
}

}  // namespace tavimore::display::game::ui::ships::components
