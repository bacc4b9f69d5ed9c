/*
 * Builds and draws a collapsible panel with three rows of technology tiles, and answers which row,
 * tile or name lies at a point. The constructor fills _rows through the subclass's tile factory
 * and _names in step with it, so one row and index address the same tile in both. Subclasses store
 * names with setTileName, and the lookups by name or position read them back. Rendering rebuilds
 * an invalid contents batch first, then draws the window, one of the two buttons and, when
 * expanded, the glows and the batch.
 */
#include "tavimore/display/game/ui/technology/TechnologyRowsDisplay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "engine/render/RenderState.h"
#include "engine/text/TextField.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "tavimore/display/game/ui/BatchPieces.h"
#include "tavimore/display/game/ui/HudPanelParts.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"

namespace tavimore::display::game::ui::technology {

ORVIK_DEFINE_CLASS(TechnologyRowsDisplay, "com.veltrane.display.game.ui.technology::TechnologyRowsDisplay",
                   tavimore::display::components::MultiQuadBatchDisplayObjectContainer)

using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using engine::text::TextField;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchIndex;
using tavimore::display::components::PanelButton;

namespace {

constexpr uint32_t kGlowBlue = 0x87D9F8;

// A missing texture stops construction with an error that names it, instead of leaving an image
// without texture to fail later.
engine::texture::TexturePtr required(const engine::assets::AssetStore& assets, const std::string& name) {
    engine::texture::TexturePtr texture = assets.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("missing texture: " + name);
    }
    return texture;
}

std::shared_ptr<Image> additive(engine::texture::TexturePtr texture) {
    auto image = std::make_shared<Image>(std::move(texture));
    image->setBlendMode(BlendMode::Add);
    return image;
}

}  // namespace

// The store is kept by pointer and handed out by assets(), so it has to outlive the panel.
// makeTile is called only in here, once per tile, and is not kept.
TechnologyRowsDisplay::TechnologyRowsDisplay(const engine::assets::AssetStore& assets,
                                             const tavimore::locale::LocaleService& texts, const Layout& layout,
                                             const TileFactory& makeTile)
    : MultiQuadBatchDisplayObjectContainer({MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true),
                                            MultiQuadBatchIndex(BlendMode::Normal, TextureSmoothing::Bilinear, true)}),
      _assets(&assets),
      _tilesPerRow(layout.tilesPerRow) {
    _background = HudPanelParts::windowPanel(assets, layout.polygonData, true);
    _background->setPosition(-2, -3);
    addChild(_background);

    const std::string titleText = texts.getString(UIConst::GAME_UI_BUNDLE, layout.titleKey);
    _title = std::make_shared<TextField>(200, 14, titleText, assets.font("hero_9pt"), 0, kGlowBlue);
    _title->setHAlign(engine::text::HAlign::Right);
    _title->setVAlign(engine::text::VAlign::Bottom);
    // With the pivot in the lower right corner, layout.title is the point where the text ends. For
    // (194, 210) the field spans x from -6 to 194 and y from 196 to 210, and a longer title grows
    // to the left.
    _title->setPivotX(200);
    _title->setPivotY(14);
    _title->setPosition(layout.title.x, layout.title.y);
    _title->setBlendMode(BlendMode::Add);
    addChild(_title);

    _symbols = additive(required(assets, "ui/technology/track_symbols"));
    _symbols->setPosition(layout.symbols.x, layout.symbols.y);
    addChild(_symbols);

    auto hideSkin = additive(required(assets, "ui/back_arrows_glow"));
    _hideButton = std::make_shared<PanelButton>(hideSkin);
    _hideButton->setPivotX(_hideButton->buttonWidth());
    _hideButton->setPivotY(_hideButton->buttonHeight());
    _hideButton->setPosition(layout.hideButton.x, layout.hideButton.y);
    addChild(_hideButton);

    auto showSkin = std::make_shared<engine::displaylist::Sprite>();
    auto showTitle = std::make_shared<TextField>(120, 20, titleText, assets.font("hero_11pt"), 0, kGlowBlue);
    showTitle->setHAlign(engine::text::HAlign::Left);
    showTitle->setWordWrap(false);
    showTitle->setBlendMode(BlendMode::Add);
    showSkin->addChild(showTitle);
    // Title text ending at 110.2 gives 111 + 4 = 115, so the arrow stays at 126; text ending at
    // 130.4 moves it to 135. Vertically the arrow is centred in the title's height of 20.
    auto arrow = additive(required(assets, "ui/arrow_glow"));
    // 126 right of the title's start, or just after a title longer than that.
    arrow->setPosition(std::max(126.0, std::ceil(showTitle->textBounds().right()) + 4),
                       std::round((20 - arrow->height()) / 2));
    showSkin->addChild(arrow);
    _showButton = std::make_shared<PanelButton>(showSkin);
    // After the quarter turn the button's width runs down the panel, which is why the width, not
    // the height, is centred against the symbols below.
    _showButton->setRotation(std::numbers::pi / 2);
    _showButton->setPosition(layout.showButtonX,
                             layout.symbols.y + std::round((_symbols->height() - _showButton->buttonWidth()) / 2) + 10);
    addChild(_showButton);

    const auto& categories = Category::all();
    // Rows are made in the order of Category::all(), the order rowIndex searches, so an index
    // found there addresses the row built here.
    for (size_t r = 0; r < 3; ++r) {
        const std::vector<engine::texture::TexturePtr> icons =
            assets.textures("ui/technology/symbols/" + categories[r]->name + "/");
        for (int32_t i = 0; i < _tilesPerRow; ++i) {
            // A row with fewer icons than tiles passes null for the rest, so the factory has to
            // accept a null icon.
            engine::texture::TexturePtr icon =
                static_cast<size_t>(i) < icons.size() ? icons[static_cast<size_t>(i)] : nullptr;
            TilePtr tile = makeTile(static_cast<int32_t>(r), i, std::move(icon));
            const auto frame = tile->frameImage()->texture();
            // Negative dx and dy make neighbours overlap. With a frame 70 wide and dx -9, tile 2
            // starts at -1 + 2 * 61 = 121.
            tile->setPosition(-1 + i * (frame->width() + layout.dx),
                              layout.rowTop + static_cast<double>(r) * (frame->height() + layout.dy));
            addChild(tile);
            _rows[r].push_back(std::move(tile));
            _names[r].emplace_back();
        }
    }
}

TechnologyRowsDisplay::~TechnologyRowsDisplay() = default;

// Categories are compared by address, so a copy with the same name is refused.
size_t TechnologyRowsDisplay::rowIndex(const Category& category) const {
    const auto& all = Category::all();
    for (size_t r = 0; r < all.size(); ++r) {
        if (all[r].get() == &category) {
            return r;
        }
    }
    throw runtime::error::ArgumentError("invalid category: " + category.name);
}

// Returns the index in a form fit for _rows and _names. In a row of 7, index 6 passes while 7 and
// -1 throw. The row itself is not checked; it should come from rowIndex.
size_t TechnologyRowsDisplay::checkedTile(size_t row, int32_t index) const {
    const size_t size = _rows[row].size();
    if (index < 0 || static_cast<size_t>(index) >= size) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(size));
    }
    return static_cast<size_t>(index);
}

// Neither index is checked, so callers validate them first. Only the name changes here; the tile's
// picture is up to the caller.
void TechnologyRowsDisplay::setTileName(size_t row, size_t index, std::optional<std::string> name) {
    _names[row][index] = std::move(name);
}

// The reference points into _names, so a later setTileName on the same slot changes what the
// caller sees.
const std::optional<std::string>& TechnologyRowsDisplay::tileNameAt(int32_t index, const Category& category) const {
    const size_t r = rowIndex(category);
    return _names[r][checkedTile(r, index)];
}

// Unfilled tiles are skipped, so even an empty name cannot match one.
TechnologyRowsDisplay::TilePtr TechnologyRowsDisplay::getTechnologyDisplay(std::string_view name,
                                                                           const Category& category) const {
    const size_t r = rowIndex(category);
    for (size_t i = 0; i < _rows[r].size(); ++i) {
        if (_names[r][i] && *_names[r][i] == name) {
            return _rows[r][i];
        }
    }
    return nullptr;
}

std::shared_ptr<TechnologyRowsDisplay::Category> TechnologyRowsDisplay::getTechnologyCategoryAt(double,
                                                                                                double y) const {
    // The grid row first, so that it wins both bands it shares.
    for (const auto& category : {Category::Grid(), Category::Nano(), Category::Military()}) {
        const auto& row = _rows[static_cast<size_t>(category->index())];
        if (row.empty()) {
            continue;
        }
        // The first tile stands for its whole row, as the tiles of a row share one y. With 70 high
        // frames at 19 and 77 the bands are 19 to 89 and 77 to 147, and y = 80 lies in both.
        const runtime::geom::Rectangle box = row.front()->getBounds(this);
        if (box.y <= y && y <= box.y + box.height) {
            return category;
        }
    }
    return nullptr;
}

std::optional<std::string> TechnologyRowsDisplay::getTechnologyNameAt(double x, double,
                                                                      const Category& category) const {
    const auto& all = Category::all();
    // The size of the list serves as "not found" and leads to the error below.
    size_t r = all.size();
    for (size_t k = 0; k < all.size(); ++k) {
        if (all[k].get() == &category) {
            r = k;
        }
    }
    if (r == all.size()) {
        throw runtime::error::ArgumentError("unhandled category: " + category.name);
    }
    // The search ends at the first span holding x, even if that tile is unfilled. With spans -1 to
    // 69 and 60 to 130, x = 65 answers for tile 0 and does not fall through to tile 1.
    for (size_t i = 0; i < _rows[r].size(); ++i) {
        const runtime::geom::Rectangle box = _rows[r][i]->getBounds(this);
        if (box.x <= x && x <= box.x + box.width) {
            return _names[r][i];
        }
    }
    return std::nullopt;
}

engine::displaylist::DisplayObject* TechnologyRowsDisplay::hitTest(const runtime::geom::Point& localPoint,
                                                                   bool forTouch) {
    DisplayObject* hit = MultiQuadBatchDisplayObjectContainer::hitTest(localPoint, forTouch);
    return hit == _background.get() ? this : hit;
}

// Visibility is read when the batch is built, not on each frame. Pieces are added in row order, so
// overlapping tiles keep a fixed order.
void TechnologyRowsDisplay::batchContents(MultiQuadBatch& batch) {
    BatchPieces::text(batch, *_title, *this, 1, BlendMode::Add);
    BatchPieces::image(batch, *_symbols, *this, 1, BlendMode::Add);
    for (const auto& row : _rows) {
        for (const auto& tile : row) {
            if (tile->visible()) {
                batchTile(batch, *tile);
            }
        }
    }
}

void TechnologyRowsDisplay::batchTile(MultiQuadBatch& batch, components::TechnologyDisplay& tile) {
    batchChild(batch, tile);
}

void TechnologyRowsDisplay::renderGlows(engine::render::RenderState&, double) {}

void TechnologyRowsDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    // Contents are validated even while collapsed or merged, so the batch is up to date when the
    // panel expands or a holder uses it.
    if (!contentsValid()) {
        validateContents();
    }
    const double alpha = parentAlpha * this->alpha();
    // The blend mode is put back at the end, so whatever is drawn after the panel does not inherit
    // a mode set in here.
    const BlendMode before = state.blendMode();
    if (!_mergedByHolder) {
        HudPanelParts::renderChild(state, *_background, alpha);
    }
    if (_hidden) {
        HudPanelParts::renderChild(state, *_showButton, alpha);
    } else {
        HudPanelParts::renderChild(state, *_hideButton, alpha);
        if (!_mergedByHolder) {
            renderGlows(state, alpha);
            batch()->render(state, alpha);
        }
    }
    state.setBlendMode(before);
}

// One slot update can invalidate a tile several times, for dots, alpha and icon. Only a notice
// arriving while the contents are valid goes on to the base class.
void TechnologyRowsDisplay::onChildContentsInvalidated(engine::notice::Notice& notice) {
    if (contentsValid()) {
        MultiQuadBatchDisplayObjectContainer::onChildContentsInvalidated(notice);
    }
}

}  // namespace tavimore::display::game::ui::technology
