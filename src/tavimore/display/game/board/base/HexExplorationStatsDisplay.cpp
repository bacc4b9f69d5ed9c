/*
 * Builds the exploration odds of one hex as quads for a layer to merge. The constructor makes the
 * texts and icons, stamps the dashed outline into a quad batch once, and then places everything.
 * Later setters go through relayout, which renews a text's quads and invalidates the contents, so
 * that batchContents runs again with the new text. The HexSize is kept by pointer and must outlive
 * the display.
 */
#include "tavimore/display/game/board/base/HexExplorationStatsDisplay.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "orvik/geom/GeomUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::game::board::base {

ORVIK_DEFINE_CLASS(HexExplorationStatsDisplay, "com.veltrane.display.game.board.base::HexExplorationStatsDisplay",
                   components::MultiQuadBatchDisplayObjectContainer)

using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using engine::text::TextField;
using orvik::geom::GeomUtil;
using UIConst = ui::UIConst;

namespace {

constexpr const char* BUNDLE = "game_ui";
constexpr int32_t DASHES_PER_SIDE = 6;
// The dashed hexagon's corners, as a share of the hexagon's.
constexpr double DASHED_HEXAGON_RATIO = 0.85;

template <class T>
const std::shared_ptr<T>& checked(const std::shared_ptr<T>& value, const char* error) {
    if (!value) {
        throw runtime::error::ArgumentError(error);
    }
    return value;
}

engine::text::TextFieldPtr text(double width, double height, std::string_view key, const char* font,
                                const engine::assets::AssetStore& assets, const locale::LocaleService& texts,
                                uint32_t color) {
    auto field = std::make_shared<TextField>(width, height, texts.getString(BUNDLE, key), assets.font(font), 0, color);
    // The result is dropped on purpose: the call lays the text out into quads now rather than when
    // the batch is built.
    field->quadBatch();
    return field;
}

// The whole percentage of a chance; not a number: 0.
std::string percentage(double chance) {
    // The fraction is cut off, not rounded: 0.999 gives 99.9 and shows "99%", so "100%" needs a
    // full chance.
    double value = std::trunc(100 * chance);
    // This has to come before the clamp: fmin returns its other operand for a value that is not a
    // number, which would turn it into 1e15.
    if (std::isnan(value)) {
        value = 0;
    }
    // Far outside any chance: kept in range before the conversion.
    value = std::fmax(-1e15, std::fmin(1e15, value));
    return std::to_string(static_cast<int64_t>(value)) + "%";
}

}  // namespace

HexExplorationStatsDisplay::HexExplorationStatsDisplay(const HexSize& size,
                                                       std::shared_ptr<const engine::assets::AssetStore> assetManager,
                                                       std::shared_ptr<const locale::LocaleService> localeService)
    : _size(&size),
      _assetManager(checked(assetManager, "assetManager must not be null")),
      _localeService(checked(localeService, "localeService must not be null")),
      _dashes(std::make_shared<engine::displaylist::QuadBatch>()) {
    const engine::assets::AssetStore& assets = *_assetManager;
    // The line is never added as a child. It is a stamp that buildDashes resizes, moves and turns
    // for each dash, copying its slices into _dashes every time.
    _line = std::make_shared<engine::ui::ThreeSliceImage>(BoardTextures::texture(assets, "board/hex_edge"), 6, 2);
    _line->setBlendMode(BlendMode::Add);
    _line->setPivotX(4);
    _line->setPivotY(5.5);
    _typeTextField = text(size.width, 48, UIConst::EXPLORATION_STATS_SECTOR_MIDDLE_LABEL, "board_hero_glow_18pt",
                          assets, *_localeService, TEXT_COLOR);
    _sectorTextField = text(size.width, 36, UIConst::EXPLORATION_STATS_SECTOR_LABEL, "board_hero_glow_11pt", assets,
                            *_localeService, TEXT_COLOR);
    addChild(_typeTextField);
    addChild(_sectorTextField);
    const engine::texture::TexturePtr planet = BoardTextures::texture(assets, "board/stats/planet");
    const engine::texture::TexturePtr ancients = BoardTextures::texture(assets, "board/stats/ancients");
    for (size_t i = 0; i < ODDS_COUNT; ++i) {
        auto icon = std::make_shared<engine::displaylist::Image>(i == ANCIENTS_INDEX ? ancients : planet);
        icon->setColor(ODDS_TINTS[i]);
        // With the pivot on its right edge, the icon ends at its x position, which is where the
        // left-aligned text beside it begins.
        icon->setPivotX(icon->width());
        icon->setBlendMode(BlendMode::Normal);
        // The text is a filler until setChance replaces it.
        auto odds = std::make_shared<TextField>(40, 24, "23%", assets.font("board_hero_glow_14pt"), 0, ODDS_TINTS[i]);
        odds->setHAlign(engine::text::HAlign::Left);
        odds->setBlendMode(BlendMode::Normal);
        odds->quadBatch();
        _statIconImages[i] = icon;
        _statIconTextFields[i] = odds;
        addChild(icon);
        addChild(odds);
    }
    buildDashes();
    // The qualified call runs this class's layout. An override in a subclass cannot run during
    // this constructor, so a subclass has to apply its own layout after it.
    HexExplorationStatsDisplay::layoutComponents();
    setTouchable(false);
}

HexExplorationStatsDisplay::~HexExplorationStatsDisplay() = default;

// Walks the six sides of the scaled hexagon and lays seven pieces on each: half a dash, five whole
// ones and another half, with six gaps between them.
void HexExplorationStatsDisplay::buildDashes() {
    const HexSize& s = *_size;
    const double gap = s.edgeLength / (3 * DASHES_PER_SIDE);
    auto corner = [&](size_t i) {
        // The offsets count from the hexagon's centre, which lies at (edgeLength, height / 2) in
        // this display. The modulo makes corner 6 the same as corner 0, which closes the ring.
        const runtime::geom::Point& p = s.offsets[i % 6];
        return runtime::geom::Point(s.edgeLength + DASHED_HEXAGON_RATIO * p.x,
                                    s.height / 2 + DASHED_HEXAGON_RATIO * p.y);
    };
    _dashes->setBlendMode(BlendMode::Add);
    runtime::geom::Point start;
    for (size_t d = 0; d < 6; ++d) {
        const runtime::geom::Point a = corner(d);
        const runtime::geom::Point b = corner(d + 1);
        const double length = GeomUtil::distanceBetweenPoints(a.x, a.y, b.x, b.y);
        const double theta = GeomUtil::angleBetweenPoints(a.x, a.y, b.x, b.y);
        // The two halves add up to one dash, so six dashes and six gaps fill the side exactly. A
        // side of 76.5 with a gap of 5 gives (76.5 - 30) / 6 = 7.75 per dash.
        const double dash = (length - DASHES_PER_SIDE * gap) / DASHES_PER_SIDE;
        start = a;
        // A half dash at each end: two sides' halves meet at a corner as one dash.
        for (int32_t piece = 0; piece <= DASHES_PER_SIDE; ++piece) {
            const double pieceLength = piece == 0 || piece == DASHES_PER_SIDE ? dash / 2 : dash;
            // The image is 8 wider than the piece. The pivot at x = 4 puts half of that before the
            // start point and leaves the other half past the end.
            _line->setWidth(pieceLength + 8);
            _line->setPosition(start.x, start.y);
            // The line lies along the x axis when unrotated, so the angle is turned back by a
            // quarter for the display; projectPoint below takes theta as it is.
            _line->setRotation(theta - GeomUtil::PI / 2);
            for (const auto& slice : _line->slices()) {
                // Slice to line, then line to display. The matrices must be read after width,
                // position and rotation are set, since the next piece changes them again.
                const runtime::geom::Matrix m = slice->transformationMatrix().then(_line->transformationMatrix());
                _dashes->addQuad(*slice, 1, slice->texture().get(), std::nullopt, &m, BlendMode::Add);
            }
            // Taking the 8 off again moves the start by the piece's length plus one gap.
            GeomUtil::projectPoint(start.x, start.y, theta, _line->layoutWidth() + gap - 8, start);
        }
    }
}

void HexExplorationStatsDisplay::layoutComponents() {
    const HexSize& s = *_size;
    _typeTextField->setPosition(0, std::trunc(s.height / 4) - 8);
    _sectorTextField->setPosition(0, _typeTextField->y() + 18);
    // Indexes 0 and 1 form the upper row, 2 and 3 the lower one, and the ancients sit centred
    // beneath. For a 180 by 156 hex with icons 20 high, index 1 goes to x = 120 - 4 = 116 and y =
    // 58 + 7 = 65, and the ancients to 86, 107.
    for (size_t i = 0; i < ODDS_COUNT; ++i) {
        const double iconHeight = _statIconImages[i]->height();
        double x = 0;
        double y = 0;
        if (i == ANCIENTS_INDEX) {
            x = s.width / 2;
            y = s.height / 2 + iconHeight + 2;
        } else {
            x = s.width / 3 + static_cast<double>(i % 2) * s.width / 3;
            y = i < 2 ? s.height / 2 - iconHeight : s.height / 2;
        }
        x = std::trunc(x) - 4;
        y = std::trunc(y) + 7;
        _statIconImages[i]->setPosition(x, y);
        _statIconTextFields[i]->setPosition(x, y - 7);
    }
    invalidateContents();
}

const TextField& HexExplorationStatsDisplay::statText(int32_t index) const {
    if (index < 0 || index >= ODDS_COUNT) {
        throw runtime::error::RangeError("no odds at index " + std::to_string(index));
    }
    return *_statIconTextFields[static_cast<size_t>(index)];
}

const engine::displaylist::Image& HexExplorationStatsDisplay::statIcon(int32_t index) const {
    if (index < 0 || index >= ODDS_COUNT) {
        throw runtime::error::RangeError("no odds at index " + std::to_string(index));
    }
    return *_statIconImages[static_cast<size_t>(index)];
}

// The steps must keep this order: the quads are made from the new text, and the contents are
// invalidated so that the old quads are replaced.
void HexExplorationStatsDisplay::relayout(TextField& field, std::string text) {
    field.setText(std::move(text));
    field.quadBatch();
    invalidateContents();
}

void HexExplorationStatsDisplay::setChance(int32_t index, double chance) {
    // The index is not checked here, so callers must pass 0 to 4. A resource's own index selects
    // its planet, which ties the resource order to that of ODDS_TINTS.
    relayout(*_statIconTextFields[static_cast<size_t>(index)], percentage(chance));
}

void HexExplorationStatsDisplay::setPlanetChance(const model::ResourceType* resourceType, double chance) {
    setChance(resourceType ? resourceType->index() : ANY_RESOURCE_INDEX, chance);
}

void HexExplorationStatsDisplay::setAncientsChance(double chance) {
    setChance(ANCIENTS_INDEX, chance);
}

void HexExplorationStatsDisplay::setSectorType(std::string_view key) {
    relayout(*_typeTextField, _localeService->getString(BUNDLE, key));
}

void HexExplorationStatsDisplay::setLeftCount(int32_t count) {
    // Any count but 1 takes the template, 0 too (outer odds are not shown for an empty stack).
    std::string text = count == 1 ? _localeService->getString(BUNDLE, UIConst::EXPLORATION_STATS_SECTOR_ONE_LEFT_TEXT)
                                  : _localeService->getString(BUNDLE, UIConst::EXPLORATION_STATS_SECTOR_LEFT_TEMPLATE,
                                                              {runtime::Value(count)});
    relayout(*_sectorTextField, std::move(text));
}

void HexExplorationStatsDisplay::setVisible(bool visible) {
    MultiQuadBatchDisplayObjectContainer::setVisible(visible);
    invalidateContents();
}

void HexExplorationStatsDisplay::batchContents(components::MultiQuadBatch& batch) {
    // After dispose the dashes are gone, so a late rebuild adds nothing.
    if (_disposed) {
        return;
    }
    const double a = alpha();
    // The dashes need no matrix, as buildDashes made their quads in this display's coordinates.
    // They go in at full alpha, while texts and icons carry the display's alpha.
    batch.addQuadBatch(*_dashes, 1, nullptr, BlendMode::Add);
    for (const engine::text::TextFieldPtr& field : {_typeTextField, _sectorTextField}) {
        batch.addQuadBatch(field->quadBatch(), a, &field->transformationMatrix(), BlendMode::Normal);
    }
    for (size_t i = 0; i < ODDS_COUNT; ++i) {
        const engine::displaylist::Image& icon = *_statIconImages[i];
        batch.addQuad(icon, nullptr, a, TextureSmoothing::Bilinear, &icon.transformationMatrix(), BlendMode::Normal);
        const TextField& odds = *_statIconTextFields[i];
        batch.addQuadBatch(odds.quadBatch(), a, &odds.transformationMatrix(), BlendMode::Normal);
    }
}

runtime::geom::Rectangle HexExplorationStatsDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return components::FixedSizeSprite::fixedSizeBounds(*this, _size->width, _size->height, targetSpace, result);
}

void HexExplorationStatsDisplay::dispose() {
    // The flag lets dispose be called again without disposing the dashes twice, and it is set
    // first so that batchContents no longer touches them.
    if (!_disposed) {
        _disposed = true;
        _dashes->dispose();
    }
    MultiQuadBatchDisplayObjectContainer::dispose();
}

}  // namespace tavimore::display::game::board::base
