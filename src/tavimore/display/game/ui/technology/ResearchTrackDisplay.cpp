/*
 * Shows the technologies still to be researched as rows of tiles, on top of a base class that owns
 * the rows, and keeps the tiles' glows in a separate additive batch. Tiles start hidden;
 * setupTechnologyAt gives one its icon and name and records its index, and only then can the stats
 * and glow setters find it by name. Each setter changes a tile and then invalidates it, so that it
 * is batched again. Batching a tile also adds its glow, if visible, to the glow batch, which is
 * drawn at a pulsing alpha.
 */
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Image.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/game/ui/BatchPieces.h"
#include "tavimore/display/game/ui/HudPanelParts.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"

namespace tavimore::display::game::ui::technology {

ORVIK_DEFINE_CLASS(ResearchTrackDisplay, "com.veltrane.display.game.ui.technology::ResearchTrackDisplay",
                   TechnologyRowsDisplay)

using components::UnresearchedTechnologyDisplay;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using tavimore::display::components::MultiQuadBatch;
using tavimore::display::components::MultiQuadBatchIndex;

namespace {

// The factory holds the store by reference, so the store must outlive it. The two indexes it is
// passed are ignored: all tiles are built alike and differ only in the icon.
TechnologyRowsDisplay::TileFactory researchTiles(const engine::assets::AssetStore& assets) {
    return [&assets](int32_t, int32_t, engine::texture::TexturePtr icon) {
        auto tile = std::make_shared<UnresearchedTechnologyDisplay>(
            assets.texture("ui/technology/frame"), std::move(icon), assets.texture("ui/technology/glow"),
            assets.texture("ui/technology/dot"), assets.texture("ui/technology/number_background"),
            assets.font("hero_digits_11pt"), assets.font("hero_glow_digits_11pt"));
        // A position without a technology stays hidden until setupTechnologyAt fills it.
        tile->setVisible(false);
        return tile;
    };
}

}  // namespace

// One of the layout values is the number of military symbol textures in the store, so it follows
// the assets instead of being fixed here.
ResearchTrackDisplay::ResearchTrackDisplay(const engine::assets::AssetStore& assets,
                                           const tavimore::locale::LocaleService& texts)
    : TechnologyRowsDisplay(
          assets, texts,
          Layout{18, -10, -14, static_cast<int32_t>(assets.textureNames("ui/technology/symbols/military/").size()),
                 UIConst::RESEARCH_TRACK_LABEL, POLYGON_DATA, runtime::geom::Point(188, 205),
                 runtime::geom::Point(449, 32), runtime::geom::Point(88, 220), 484},
          researchTiles(assets)),
      _glowBatch(std::make_unique<MultiQuadBatch>(
          std::vector<MultiQuadBatchIndex>{MultiQuadBatchIndex(BlendMode::Add, TextureSmoothing::Bilinear, true)})) {}

ResearchTrackDisplay::~ResearchTrackDisplay() = default;

// The downcast relies on the rows being filled by researchTiles, which makes no other tile type.
UnresearchedTechnologyDisplay& ResearchTrackDisplay::tileAt(int32_t index, const Category& category) {
    const size_t r = rowIndex(category);
    return static_cast<UnresearchedTechnologyDisplay&>(*row(r)[checkedTile(r, index)]);
}

UnresearchedTechnologyDisplay& ResearchTrackDisplay::tileFor(const std::string& name, const Category& category) {
    const size_t r = rowIndex(category);
    const auto found = _indexes.find(name);
    // An unknown name becomes -1 and goes through checkedTile like any other index, so the row is
    // never read with an unchecked one. The lookup uses the name alone; the category only picks
    // the row.
    const int32_t index = found == _indexes.end() ? -1 : static_cast<int32_t>(found->second);
    return static_cast<UnresearchedTechnologyDisplay&>(*row(r)[checkedTile(r, index)]);
}

void ResearchTrackDisplay::setupTechnologyAt(const std::string& name, int32_t index, const Category& category) {
    UnresearchedTechnologyDisplay& tile = tileAt(index, category);
    tile.updateIcon(assets().texture("ui/technology/symbols/" + category.name + "/" + name));
    // A reused tile must not keep the glow of its former technology.
    tile.glowImage()->setVisible(false);
    setTileName(rowIndex(category), static_cast<size_t>(index), name);
    tile.setVisible(true);
    // Makes the name known to tileFor. Setting the same name up again replaces its index,
    // whichever category it was set up for.
    _indexes[name] = static_cast<size_t>(index);
    tile.invalidateContents();
}

void ResearchTrackDisplay::setTechnologyStats(bool enabled, int32_t cost, int32_t minCost, int32_t discount,
                                              int32_t count, const std::string& name, const Category& category) {
    UnresearchedTechnologyDisplay& tile = tileFor(name, category);
    tile.setEnabled(enabled);
    tile.setDotCount(discount);
    tile.setCount(count);
    tile.setResearchCost(cost, minCost);
    // One call after all four changes, so the tile is batched again with the complete set.
    tile.invalidateContents();
}

void ResearchTrackDisplay::setGlowVisible(bool visible, const std::string& name, const Category& category) {
    UnresearchedTechnologyDisplay& tile = tileFor(name, category);
    tile.glowImage()->setVisible(visible);
    // The flag is changed on the image itself, so the tile is invalidated by hand; the glow batch
    // takes up the change only when batchTile runs again.
    tile.invalidateContents();
}

void ResearchTrackDisplay::invalidateContents() {
    if (_glowBatch) {
        // batchTile appends, so glows from the previous pass have to go before the rows are
        // batched again.
        _glowBatch->clear();
    }
    TechnologyRowsDisplay::invalidateContents();
}

void ResearchTrackDisplay::dispose() {
    if (_glowBatch) {
        _glowBatch->dispose();
        // Null from here on, which the other methods test before they use it.
        _glowBatch.reset();
    }
    TechnologyRowsDisplay::dispose();
}

void ResearchTrackDisplay::batchTile(MultiQuadBatch& batch, components::TechnologyDisplay& tile) {
    TechnologyRowsDisplay::batchTile(batch, tile);
    const auto& glow = static_cast<UnresearchedTechnologyDisplay&>(tile).glowImage();
    if (_glowBatch && glow->visible()) {
        // The glow is added apart from the tile's own quads, so the tile's alpha has to be passed
        // for it to fade with the tile.
        BatchPieces::image(*_glowBatch, *glow, *this, tile.alpha(), BlendMode::Add);
    }
}

void ResearchTrackDisplay::renderGlows(engine::render::RenderState& state, double alpha) {
    if (_glowBatch) {
        // The pulse is applied while drawing, not stored in the quads, so it can change from frame
        // to frame without batching anything again.
        _glowBatch->render(state, alpha * HudPanelParts::glowPulseAlpha());
    }
}

}  // namespace tavimore::display::game::ui::technology
