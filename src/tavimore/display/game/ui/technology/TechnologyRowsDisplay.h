#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/technology/components/TechnologyDisplay.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::text {
class TextField;
}
namespace tavimore::locale {
class LocaleService;
}
namespace tavimore::model::research::technology {
class TechnologyCategory;
}

namespace tavimore::display::game::ui::technology {

// The family of the research track and the technology track: a HUD window
// with three overlapping rows of technology tiles (military, grid, nano),
// its title and category symbols, and the buttons that collapse and expand
// it. Tiles, title and symbols are one contents batch (additive, then
// normal); the window draws itself; while `hidden` only the window and the
// show button are drawn. Hit tests answer by the rows' and tiles' frames
// whether or not the panel is collapsed: a row's band includes both its
// edges and the grid row wins the shared bands; a tile's span includes
// both edges and the lower index wins an overlap.
class TechnologyRowsDisplay : public tavimore::display::components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(TechnologyRowsDisplay)
public:
    using Category = tavimore::model::research::technology::TechnologyCategory;
    using TilePtr = components::TechnologyDisplayPtr;
    struct Layout {
        double rowTop;
        double dx;
        double dy;
        int32_t tilesPerRow;
        std::string_view titleKey;
        std::string_view polygonData;
        runtime::geom::Point title;
        runtime::geom::Point symbols;
        runtime::geom::Point hideButton;
        double showButtonX;
    };
    // Makes tile `index` of row `row` with the given first icon.
    using TileFactory = std::function<TilePtr(int32_t row, int32_t index, engine::texture::TexturePtr icon)>;

    ~TechnologyRowsDisplay() override;

    const std::shared_ptr<tavimore::display::components::PanelButton>& hideButton() const noexcept {
        return _hideButton;
    }
    const std::shared_ptr<tavimore::display::components::PanelButton>& showButton() const noexcept {
        return _showButton;
    }
    bool hidden() const noexcept { return _hidden; }
    void setHidden(bool value) noexcept { _hidden = value; }
    // True while a holder draws the window, the glows and the contents
    // merged with other panels'; the panel then draws only its buttons.
    bool mergedByHolder() const noexcept { return _mergedByHolder; }
    void setMergedByHolder(bool value) noexcept { _mergedByHolder = value; }
    const tavimore::display::components::GlowPanelPtr& background() const noexcept { return _background; }
    const std::shared_ptr<engine::text::TextField>& title() const noexcept { return _title; }
    int32_t tilesPerRow() const noexcept { return _tilesPerRow; }

    // The first tile of the category's row named `name`, or null.
    TilePtr getTechnologyDisplay(std::string_view name, const Category& category) const;
    // The category whose row's band holds y, or null (x is not looked at).
    std::shared_ptr<Category> getTechnologyCategoryAt(double x, double y) const;
    // The name of the row's first tile whose span holds x, or none (y is
    // not looked at). An unfilled tile answers none.
    std::optional<std::string> getTechnologyNameAt(double x, double y, const Category& category) const;
    // The tile's name, none while unfilled.
    const std::optional<std::string>& tileNameAt(int32_t index, const Category& category) const;

    // A hit on the window is the panel's own; others as they are.
    DisplayObject* hitTest(const runtime::geom::Point& localPoint, bool forTouch = false) override;
    void render(engine::render::RenderState& state, double parentAlpha) override;

protected:
    // Already invalid: the batch is empty, a rebuild is due and every holder
    // has heard; a further change below adds nothing.
    void onChildContentsInvalidated(engine::notice::Notice& notice) override;
    TechnologyRowsDisplay(const engine::assets::AssetStore& assets, const tavimore::locale::LocaleService& texts,
                          const Layout& layout, const TileFactory& makeTile);

    // The row of the category; the argument error "invalid category: " and its name otherwise.
    size_t rowIndex(const Category& category) const;
    std::vector<TilePtr>& row(size_t index) { return _rows[index]; }
    const std::vector<TilePtr>& row(size_t index) const { return _rows[index]; }
    // A range error "Index: i, Size: n" outside the row.
    size_t checkedTile(size_t row, int32_t index) const;
    void setTileName(size_t row, size_t index, std::optional<std::string> name);
    const engine::assets::AssetStore& assets() const noexcept { return *_assets; }

    // Title and symbols, then every visible tile of the rows in order.
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override;
    // A visible tile's contents; the research track adds its glow.
    virtual void batchTile(tavimore::display::components::MultiQuadBatch& batch, components::TechnologyDisplay& tile);
    // Drawn between the hide button and the contents; the research track's glows.
    virtual void renderGlows(engine::render::RenderState& state, double alpha);

private:
    const engine::assets::AssetStore* _assets;
    tavimore::display::components::GlowPanelPtr _background;
    std::shared_ptr<engine::text::TextField> _title;
    std::shared_ptr<engine::displaylist::Image> _symbols;
    std::shared_ptr<tavimore::display::components::PanelButton> _hideButton;
    std::shared_ptr<tavimore::display::components::PanelButton> _showButton;
    std::array<std::vector<TilePtr>, 3> _rows;
    std::array<std::vector<std::optional<std::string>>, 3> _names;
    int32_t _tilesPerRow = 0;
    bool _hidden = false;
    bool _mergedByHolder = false;
};

}  // namespace tavimore::display::game::ui::technology
