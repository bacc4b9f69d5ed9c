/*
 * Announces a new round with a title, a row of round dots, the technology tiles on offer and the
 * players' cards. The constructor places the fixed parts; tiles and cards are added afterwards and
 * merely mark their layout as stale. The next render lays out what is stale, draws the children
 * and then draws the tiles from one shared batch. The tiles are hidden children that supply
 * position and contents, while the batch holds the copy that is seen. After dispose the batch is
 * gone, and layout and drawing skip it.
 */
#include "tavimore/display/game/ui/popups/NewRoundPopupDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/SeatCards.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"

namespace tavimore::display::game::ui::popups {

ORVIK_DEFINE_CLASS(NewRoundPopupDisplay, "com.veltrane.display.game.ui.popups::NewRoundPopupDisplay", PopupDisplay)

using components::MultiQuadBatch;
using components::MultiQuadBatchIndex;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using technology::components::UnresearchedTechnologyDisplay;

NewRoundPopupDisplay::NewRoundPopupDisplay(int32_t round, std::shared_ptr<engine::assets::AssetStore> assets,
                                           std::shared_ptr<const locale::LocaleService> texts)
    : PopupDisplay(std::move(assets), WIDTH, HEIGHT),
      _texts(std::move(texts)),
      _tileBatch(std::make_unique<MultiQuadBatch>(
          std::vector<MultiQuadBatchIndex>{MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true),
                                           MultiQuadBatchIndex(BlendMode::Normal, TextureSmoothing::Bilinear, true)})) {
    // Reads the member, as the parameter was moved from in the initialiser list.
    const locale::LocaleService& text = PopupParts::required(_texts);
    const engine::assets::AssetStore& store = *_assetManager;

    _title = PopupParts::text(store, PopupParts::TITLE_FONT, WIDTH, PopupParts::TITLE_HEIGHT,
                              text.getString(UIConst::GAME_UI_BUNDLE, UIConst::NEW_ROUND_POPUP_TITLE_TEMPLATE, {round}),
                              PopupParts::WHITE, engine::text::HAlign::Center);
    _title->setY(PopupParts::TITLE_INSET);
    addChild(_title);

    const engine::texture::TexturePtr active = PopupParts::texture(store, "ui/popup/new_round/dot_active");
    const engine::texture::TexturePtr inactive = PopupParts::texture(store, "ui/popup/new_round/dot_inactive");
    const double dot = active->width();
    // Centres the row by taking all dots and the gaps between them off the width, then halving the
    // rest. For example, 9 dots of 20 with gaps of 5 in a width of 400 leave 180, so the row
    // starts at 90. Truncation keeps the start on a whole unit.
    double x = std::trunc((WIDTH - DOT_COUNT * dot - (DOT_COUNT - 1) * DOT_SPACING) / 2);
    for (int32_t i = 0; i < DOT_COUNT; ++i) {
        // Dots light up from the left: round 3 lights indices 0, 1 and 2. Round 0 lights none, and
        // a round beyond DOT_COUNT lights them all without overrunning the row.
        auto image = std::make_shared<engine::displaylist::Image>(i < round ? active : inactive);
        image->setBlendMode(BlendMode::Add);
        image->setPosition(x, DOTS_TOP);
        x += dot + DOT_SPACING;
        addChild(image);
        _dots[static_cast<size_t>(i)] = std::move(image);
    }

    _line = PopupParts::image(store, "ui/popup/new_round/line");
    _line->setBlendMode(BlendMode::Add);
    _line->setWidth(0.75 * WIDTH);
    // Must follow setWidth, because the position is worked out from the line's new width; an
    // eighth of the popup stays free on either side.
    _line->setPosition(std::trunc((WIDTH - _line->width()) / 2), LINE_TOP);
    addChild(_line);

    _techsLabel = PopupParts::text(store, PopupParts::LABEL_FONT, WIDTH, 30,
                                   PopupParts::gameText(text, UIConst::NEW_ROUND_POPUP_TECHS_LABEL), PopupParts::WHITE,
                                   engine::text::HAlign::Center);
    _techsLabel->setY(TECHS_LABEL_TOP);
    addChild(_techsLabel);

    _tapLine = PopupParts::tapLine(store, text, WIDTH, HEIGHT);
    addChild(_tapLine);
}

// Defined here because destroying the unique_ptr needs the complete MultiQuadBatch type.
NewRoundPopupDisplay::~NewRoundPopupDisplay() = default;

void NewRoundPopupDisplay::addTechDisplay(const std::string& name,
                                          const model::research::technology::TechnologyCategory& category,
                                          int32_t count, int32_t cost, int32_t minCost) {
    const engine::assets::AssetStore& store = *_assetManager;
    // The category's name and the technology's name form the symbol's texture path, so both have
    // to match the art's spelling exactly.
    auto tile = std::make_shared<UnresearchedTechnologyDisplay>(
        PopupParts::texture(store, "ui/technology/frame"),
        PopupParts::texture(store, "ui/technology/symbols/" + category.name + "/" + name),
        PopupParts::texture(store, "ui/technology/glow"), PopupParts::texture(store, "ui/technology/dot"),
        PopupParts::texture(store, "ui/technology/number_background"), store.font("hero_digits_11pt"),
        store.font("hero_glow_digits_11pt"));
    tile->glowImage()->setVisible(false);
    tile->setDotCount(0);
    tile->setCount(count);
    tile->setResearchCost(cost, minCost);
    // Drawn only through the popup's tile batch.
    tile->setVisible(false);
    // Added as a child although hidden, so that the tile shares the popup's coordinate tree and
    // its matrix to the popup can be computed.
    addChild(tile);
    _tiles.push_back(std::move(tile));
    // Layout waits for the next render, so adding ten tiles in a row costs one layout and not ten.
    _tilesValid = false;
}

void NewRoundPopupDisplay::addPlayerAvatar(const std::string& playerName, const model::Species& species,
                                           const std::string& vp) {
    auto card = SeatCards::small(*_assetManager, playerName, species, vp);
    addChild(card);
    _cards.push_back(std::move(card));
    // Cards need re-centring as a whole after an addition, since a longer row starts further left.
    _cardsValid = false;
}

void NewRoundPopupDisplay::layoutTiles() {
    // Set before the early returns, so an empty or disposed popup doesn't come back here on each
    // frame.
    _tilesValid = true;
    if (!_tileBatch) return;
    // All tiles are added again below; without clearing, the copies from an earlier layout would
    // be drawn at their old places too.
    _tileBatch->clear();
    if (_tiles.empty()) return;
    const auto n = static_cast<int32_t>(_tiles.size());
    // The first tile's size, measured in its own space, stands for all tiles, so they are expected
    // to be equally large.
    const double w = _tiles.front()->getBounds(_tiles.front().get()).width;
    const double h = _tiles.front()->getBounds(_tiles.front().get()).height;
    // Start of a centred row of m tiles, where neighbours share TILE_OVERLAP. With w = 100, an
    // overlap of 10 and m = 3, the row is 280 wide and starts at 360 in a width of 1000.
    const auto rowStart = [&](int32_t m) { return std::trunc((WIDTH - (m * w - (m - 1) * TILE_OVERLAP)) / 2); };
    const double first = rowStart(std::min(n, TILES_PER_ROW));
    // When all tiles fit the first row this count is zero or negative, but then no tile uses the
    // result.
    const double later = rowStart(n - TILES_PER_ROW);
    for (int32_t i = 0; i < n; ++i) {
        UnresearchedTechnologyDisplay& tile = *_tiles[static_cast<size_t>(i)];
        const double start = i < TILES_PER_ROW ? first : later;
        // Remainder and integer quotient give column and row: with 8 tiles per row, index 9 lands
        // in row 1, column 1.
        tile.setPosition(start + (i % TILES_PER_ROW) * (w - TILE_OVERLAP),
                         TILES_TOP + (i / TILES_PER_ROW) * (h - TILE_OVERLAP));
        // The batch is read directly here, so contents changed by the setters must be built first
        // or an outdated batch would be copied.
        if (!tile.contentsValid()) tile.validateContents();
        if (tile.batch()) {
            // Taken after setPosition, because the matrix carries the tile's new place into the
            // batch.
            const runtime::geom::Matrix m = tile.getTransformationMatrix(this);
            _tileBatch->addMultiQuadBatch(*tile.batch(), &m, 1);
        }
    }
}

void NewRoundPopupDisplay::layoutCards() {
    _cardsValid = true;
    const auto n = static_cast<double>(_cards.size());
    const double width = components::NewRoundAvatarDisplay::WIDTH;
    // Centres the cards like the dots: two cards of 100 with a gap of 20 in a width of 440 start
    // at 110 and 230. With no cards the start is meaningless, but the loop below doesn't run.
    double x = std::trunc((WIDTH - (n * width + (n - 1) * CARD_SPACING)) / 2);
    for (const auto& card : _cards) {
        card->setPosition(x, CARDS_TOP);
        x += width + CARD_SPACING;
    }
}

void NewRoundPopupDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // Both layouts come before any drawing, so tiles and cards added since the last frame appear
    // in their places at once.
    if (!_tilesValid) layoutTiles();
    if (!_cardsValid) layoutCards();
    // The children are drawn first, which puts the tile batch on top of them.
    PopupDisplay::render(state, parentAlpha);
    if (_tileBatch) {
        // The batch holds the tiles in the popup's space, whose matrix is in force here.
        const engine::render::BlendMode before = state.blendMode();
        // The batch is no child of the popup, so the popup's own alpha has to be multiplied in
        // here; otherwise the tiles would stay opaque while the rest fades.
        _tileBatch->render(state, parentAlpha * alpha());
        // Puts the blend mode back so that whatever is drawn next isn't affected by the one the
        // batch used.
        state.setBlendMode(before);
    }
}

void NewRoundPopupDisplay::dispose() {
    // Resetting the pointer makes a second dispose skip the batch and lets render and layoutTiles
    // see that it is gone.
    if (_tileBatch) {
        _tileBatch->dispose();
        _tileBatch.reset();
    }
    PopupDisplay::dispose();
}

}  // namespace tavimore::display::game::ui::popups
