/*
 * Supplies the rows panel with the layout and tiles of a seven-slot track and fills single slots.
 * The base constructor calls the factory made here for each tile; later setTechnologyAt updates
 * the tile and its stored name together, so lookups agree with what is drawn.
 */
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"

#include "engine/assets/AssetStore.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"

namespace tavimore::display::game::ui::technology {

ORVIK_DEFINE_CLASS(TechnologyTrackDisplay, "com.veltrane.display.game.ui.technology::TechnologyTrackDisplay",
                   TechnologyRowsDisplay)

using components::ResearchedTechnologyDisplay;

namespace {

// The lambda holds the store by reference, which suffices because the base constructor uses the
// factory only while it runs. Slots 0 to 2 get a null VP texture and so no badge.
TechnologyRowsDisplay::TileFactory trackTiles(const engine::assets::AssetStore& assets) {
    return [&assets](int32_t row, int32_t index, engine::texture::TexturePtr icon) {
        const bool badge = index >= TechnologyTrackDisplay::FIRST_VP_SLOT;
        // Until filled, a badge shows its row's placeholder number.
        return std::make_shared<ResearchedTechnologyDisplay>(
            assets.texture("ui/technology/frame"), std::move(icon), assets.texture("ui/technology/dot"),
            badge ? assets.texture("ui/technology/vp") : nullptr, 0, row + 1, assets.font("tavimore_18pt"));
    };
}

}  // namespace

TechnologyTrackDisplay::TechnologyTrackDisplay(const engine::assets::AssetStore& assets,
                                               const tavimore::locale::LocaleService& texts)
    : TechnologyRowsDisplay(
          assets, texts,
          Layout{19, -9, -12, SLOT_COUNT, UIConst::TECHNOLOGY_TRACK_LABEL, POLYGON_DATA, runtime::geom::Point(194, 210),
                 runtime::geom::Point(407, 34), runtime::geom::Point(88, 225), 443},
          trackTiles(assets)) {}

TechnologyTrackDisplay::~TechnologyTrackDisplay() = default;

// The downcast holds because trackTiles makes every tile of this panel a
// ResearchedTechnologyDisplay.
ResearchedTechnologyDisplay& TechnologyTrackDisplay::getTechnologyAt(int32_t index, const Category& category) {
    const size_t r = rowIndex(category);
    return static_cast<ResearchedTechnologyDisplay&>(*row(r)[checkedTile(r, index)]);
}

void TechnologyTrackDisplay::setTechnologyAt(int32_t index, int32_t vp, int32_t discount,
                                             std::optional<std::string_view> name, const Category& category) {
    // Fetching the tile first makes a bad index or category throw before anything has changed, and
    // it vouches for the index that setTileName takes unchecked.
    ResearchedTechnologyDisplay& tile = getTechnologyAt(index, category);
    tile.setVp(vp);
    tile.setDotCount(discount);
    tile.setEnabled(name.has_value());
    setTileName(rowIndex(category), static_cast<size_t>(index),
                name ? std::optional<std::string>(std::string(*name)) : std::nullopt);
    tile.updateIcon(name ? assets().texture("ui/technology/symbols/" + category.name + "/" + std::string(*name))
                         : nullptr);
    // Needed because setVp does not invalidate, and the other setters skip it when their value is
    // unchanged.
    tile.invalidateContents();
}

}  // namespace tavimore::display::game::ui::technology
