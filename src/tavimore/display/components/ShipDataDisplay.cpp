/*
 * Fills and arranges a data card for a ship. The constructor makes the stat rows and the hidden
 * pips and fixed-part images; the setters then fill tile slots, reveal images and change texts
 * without placing anything. Positions come later from layoutComponents and layoutImage, which both
 * read the number of filled slots, so tiles should be added before the layout runs. Most pieces
 * have their pivot at the bottom or bottom right, so that stacks grow upwards from a common base
 * line.
 */
#include "tavimore/display/components/ShipDataDisplay.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/game/ui/ShipConsts.h"
#include "tavimore/display/util/TextCase.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(ShipDataDisplay, "com.veltrane.display.components::ShipDataDisplay", GenericDataDisplay)

namespace {

using engine::displaylist::Image;
using engine::displaylist::ImagePtr;
using game::ui::ShipConsts;

// Distance between neighbouring part tiles, both across and up.
constexpr double kTileStep = 35;

ImagePtr hiddenImage(engine::texture::TexturePtr texture) {
    auto image = std::make_shared<Image>(std::move(texture));
    image->setBlendMode(engine::render::BlendMode::Add);
    image->setVisible(false);
    return image;
}

void checkIndex(int32_t index, int32_t size) {
    if (index < 0 || index >= size) {
        throw runtime::error::RangeError("index " + std::to_string(index) + " is out of range 0 … " +
                                         std::to_string(size - 1));
    }
}

// For textures the card cannot do without: a missing one throws here instead of passing a null on.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, const std::string& name) {
    auto texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("no texture named " + name);
    }
    return texture;
}

}  // namespace

ShipDataDisplay::ShipDataDisplay(std::string_view hAlign, std::string name, std::string count,
                                 const engine::assets::AssetStore& assetManager,
                                 const locale::LocaleService& localeService)
    : GenericDataDisplay(hAlign, assetManager) {
    // Only the addresses are kept, and later setters read the asset store through this one, so the
    // store must outlive those calls.
    _assetManager = &assetManager;
    _localeService = &localeService;
    const auto& font = assetManager.font("hero_glow_11pt");
    for (size_t i = 0; i < _stats.size(); ++i) {
        // The one name gives the label's text key, the end of the icon's texture name and, by its
        // index, the row that setStat finds.
        const std::string stat(ShipConsts::STAT_NAMES[i]);
        StatRow& row = _stats[i];
        row.label = std::make_shared<engine::text::TextField>(
            80, 30,
            util::TextCase::upperCase(localeService.getString(ShipConsts::SHIP_UI_BUNDLE,
                                                              ShipConsts::getStatLabel(stat))),
            font, 0, TEXT_COLOR);
        row.label->setHAlign(engine::text::HAlign::Right);
        row.label->setAlpha(0.75);
        row.icon = std::make_shared<Image>(required(assetManager, "ui/ships/stats/" + stat));
        // Shows "5" until setStat puts in a value.
        row.value = std::make_shared<engine::text::TextField>(30, 30, "5", font, 0, TEXT_COLOR);
        row.value->setHAlign(engine::text::HAlign::Left);
        for (const engine::displaylist::DisplayObjectPtr& o :
             {engine::displaylist::DisplayObjectPtr(row.label), engine::displaylist::DisplayObjectPtr(row.icon),
              engine::displaylist::DisplayObjectPtr(row.value)}) {
            o->setBlendMode(engine::render::BlendMode::Add);
            addChild(o);
        }
    }
    const auto pip = required(assetManager, "ui/ships/stats/initiative");
    for (ImagePtr& image : _initiativeImages) {
        image = hiddenImage(pip);
        // With the pivot at the bottom edge, y in layoutParts is where the pip stands.
        image->setPivotY(pip->height());
        addChild(image);
    }
    const auto predefined = required(assetManager, "ui/ships/parts/predefined/3-source");
    for (ImagePtr& image : _predefinedPartImages) {
        image = hiddenImage(predefined);
        image->setPivotX(predefined->width());
        image->setPivotY(predefined->height());
        addChild(image);
    }
    setName(std::move(name));
    setCount(std::move(count));
}

void ShipDataDisplay::setShipIcon(const model::ship::ShipType& ship, const model::Species& species) {
    setImage(_assetManager->texture("ui/ships/flying/" + species.name + "/" + ship.name));
}

void ShipDataDisplay::setAncientShipIcon() { setImage(_assetManager->texture("ui/ships/flying/ancient")); }

void ShipDataDisplay::setGCDSIcon() { setImage(_assetManager->texture("ui/ships/flying/GCDS")); }

// Slots fill from the front and are never emptied here, so there are no gaps, which numShipParts
// relies on. If the background texture is missing, the error comes before the slot is assigned and
// it stays empty.
void ShipDataDisplay::addShipPart(const std::string& name, bool defaultPart) {
    for (auto& slot : _partDisplays) {
        if (!slot) {
            slot = std::make_shared<game::ui::ShipPartDisplay>(
                required(*_assetManager,
                         defaultPart ? "ui/ships/background_default_part" : "ui/ships/background_custom_part"),
                _assetManager->texture("ui/ships/parts/normal/" + name),
                _assetManager->texture("ui/ships/background_glow"));
            slot->setPivotX(game::ui::ShipPartDisplay::SIZE);
            slot->setPivotY(game::ui::ShipPartDisplay::SIZE);
            addChild(slot);
            return;
        }
    }
}

void ShipDataDisplay::addPredefinedShipPart(const std::string& name) {
    auto texture = _assetManager->texture("ui/ships/parts/predefined/" + name);
    if (!texture) {
        return;
    }
    for (ImagePtr& image : _predefinedPartImages) {
        // Visibility doubles as the mark of a used image, so hiding one elsewhere would free it
        // for the next part.
        if (!image->visible()) {
            image->setTexture(texture);
            // The new texture may differ in size from the one the image was made with, so size and
            // both pivots are taken again to keep the bottom right corner as its anchor.
            image->readjustSize();
            image->setPivotX(texture->width());
            image->setPivotY(texture->height());
            image->setVisible(true);
            return;
        }
    }
}

void ShipDataDisplay::setStat(std::string_view statName, std::string value, bool enabled) {
    for (size_t i = 0; i < _stats.size(); ++i) {
        if (ShipConsts::STAT_NAMES[i] == statName) {
            StatRow& row = _stats[i];
            row.value->setText(std::move(value));
            // Replaces the 0.75 that the label had from the constructor.
            const double alpha = enabled ? 1 : 0.5;
            row.label->setAlpha(alpha);
            row.icon->setAlpha(alpha);
            row.value->setAlpha(alpha);
            return;
        }
    }
    throw runtime::error::ArgumentError("invalid stat name: " + std::string(statName));
}

// Sets all eight pips each time, so a lower value hides the surplus. Zero or less hides all, and
// more than eight shows just the eight.
void ShipDataDisplay::setDefaultInitaitive(int32_t initiative) {
    for (int32_t i = 0; i < MAX_INITIATIVE; ++i) {
        _initiativeImages[i]->setVisible(i < initiative);
    }
}

int32_t ShipDataDisplay::numShipParts() const noexcept {
    // Counts up to the first empty slot; the bound is tested first so that a full array is not
    // read past its end.
    int32_t n = 0;
    while (n < MAX_PARTS && _partDisplays[n]) ++n;
    return n;
}

// The reference is to the slot itself, so one taken while it is empty shows the tile once
// addShipPart fills it.
const game::ui::ShipPartDisplayPtr& ShipDataDisplay::shipPart(int32_t slot) const {
    checkIndex(slot, MAX_PARTS);
    return _partDisplays[slot];
}

const engine::displaylist::ImagePtr& ShipDataDisplay::predefinedPartImage(int32_t index) const {
    checkIndex(index, MAX_PREDEFINED_PARTS);
    return _predefinedPartImages[index];
}

const engine::displaylist::ImagePtr& ShipDataDisplay::initiativeImage(int32_t index) const {
    checkIndex(index, MAX_INITIATIVE);
    return _initiativeImages[index];
}

const engine::text::TextFieldPtr& ShipDataDisplay::statLabel(int32_t row) const {
    // Must match the length of _stats, as in the two methods below.
    checkIndex(row, 6);
    return _stats[row].label;
}

const engine::displaylist::ImagePtr& ShipDataDisplay::statIcon(int32_t row) const {
    checkIndex(row, 6);
    return _stats[row].icon;
}

const engine::text::TextFieldPtr& ShipDataDisplay::statValue(int32_t row) const {
    checkIndex(row, 6);
    return _stats[row].value;
}

double ShipDataDisplay::partsStart() const noexcept {
    // Left-aligned, three tiles leave two empty columns: 100 + 165 + 6 - 35 = 236. Five tiles
    // leave one, and 17.5 is cut to 17, giving 254. In the other alignment the edge does not
    // depend on the tile count.
    return leftAligned() ? STATS_WIDTH + PARTS_WIDTH + 6 - std::trunc(emptyColumns() * kTileStep / 2)
                         : WIDTH - (STATS_WIDTH + 20);
}

void ShipDataDisplay::layoutComponents() {
    GenericDataDisplay::layoutComponents();
    layoutStats();
    layoutParts();
}

void ShipDataDisplay::layoutImage() {
    GenericDataDisplay::layoutImage();
    if (!image()) {
        return;
    }
    // The picture's column takes half of what the empty tile columns free.
    const double column = IMAGE_WIDTH + std::trunc(emptyColumns() * 33 / 2.0);
    // With three tiles the column is 135 + 33 = 168. A picture 100 wide then gets x = 34, or WIDTH
    // - 134 when left-aligned, which leaves 34 on either side. Truncation comes before the
    // halving, so x can still end in .5.
    const double w = image()->texture()->width();
    image()->setX(leftAligned() ? WIDTH - std::trunc(column + w) / 2 : std::trunc(column - w) / 2);
}

void ShipDataDisplay::layoutStats() {
    const int32_t last = static_cast<int32_t>(_stats.size()) - 1;
    for (int32_t i = 0; i <= last; ++i) {
        StatRow& row = _stats[i];
        const double iconHeight = row.icon->texture()->height();
        // The last row stands at 152 and each row above it is raised by the icon height less 8, so
        // the icons overlap. With icons 26 high the step is 18: row 4 stands at 134 and row 0 at
        // 62.
        const double bottom = 152 - (last - i) * (iconHeight - 8);
        row.icon->setPivotY(iconHeight);
        row.icon->setY(bottom);
        row.label->setPivotY(row.label->boxHeight());
        row.label->setY(bottom - 2);
        row.value->setPivotY(row.value->boxHeight());
        row.value->setY(bottom - 2);
        const double iconWidth = row.icon->texture()->width();
        if (leftAligned()) {
            row.label->setX(-8);
            // 80 is the label's width, so the icon starts at the label's right edge.
            row.icon->setX(-8 + 80);
            row.value->setX(row.icon->x() + iconWidth - 5);
        } else {
            // Placed from the right edge inwards, value first, because the icon's x is taken from
            // the value's and the label's from the icon's. The value's box, 30 wide, reaches 10
            // past the card's edge.
            row.value->setX(WIDTH - 30 + 10);
            row.icon->setX(row.value->x() - iconWidth + 4);
            row.label->setX(row.icon->x() - 78);
        }
    }
}

void ShipDataDisplay::layoutParts() {
    const double s = partsStart();
    const int32_t n = numShipParts();
    for (int32_t k = 0; k < n; ++k) {
        // Columns run leftwards and each fills from the bottom up; k / 2 must stay an integer
        // division. Tile 5 is in column 2, upper row: x = s - 70, y = 146 - 35 = 111.
        _partDisplays[k]->setPosition(s - (k / 2) * kTileStep, 146 - (k % 2) * kTileStep);
    }
    for (int32_t i = 0; i < MAX_INITIATIVE; ++i) {
        const ImagePtr& pip = _initiativeImages[i];
        pip->setPosition(s - 5, 151 - i * (pip->texture()->height() - 14));
    }
    if (n > 0) {
        // Rounds up to count a half-filled column: three tiles use two, so x = s - 66. As x is the
        // images' right edge, they stand to the left of the last tile column, overlapping its edge
        // by 4.
        const double x = s - ((n + 1) / 2) * kTileStep + 4;
        for (int32_t k = 0; k < MAX_PREDEFINED_PARTS; ++k) {
            const ImagePtr& image = _predefinedPartImages[k];
            image->setPosition(x, 150 - k * (image->texture()->height() - 8));
        }
    }
}

}  // namespace tavimore::display::components
