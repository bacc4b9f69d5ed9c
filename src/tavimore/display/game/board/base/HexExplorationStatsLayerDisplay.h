#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "runtime/geom/Point.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/board/base/HexExplorationStatsDisplay.h"

namespace tavimore::display::game::board::base {

// The exploration odds of one board size: a display per hex offered for
// exploration, on the board geometry's cells, all drawn from one merged
// batch in two groups (every dashed hexagon additive, then every text and
// icon). A hidden display stays registered but leaves the batch. The layer
// draws only its merged batch and never validates while drawing: the
// rebuild it schedules runs at the next frame's start, before drawing.
// The owner removes (and disposes) a display; the layer then forgets it.
class HexExplorationStatsLayerDisplay : public components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(HexExplorationStatsLayerDisplay)
public:
    // Argument errors "hexRadius has to be a positive value", "assetManager must not be null".
    HexExplorationStatsLayerDisplay(const HexSize& size, int32_t hexRadius,
                                    std::shared_ptr<const engine::assets::AssetStore> assetManager,
                                    std::shared_ptr<const locale::LocaleService> localeService);
    ~HexExplorationStatsLayerDisplay() override;

    const HexSize& size() const noexcept { return _geometry.size(); }
    const BoardGeometry& geometry() const noexcept { return _geometry; }

    // Made by the subclass, placed on the cell's box (whole units) and added.
    // A cell that has one: the argument error
    // "hex display for col: <c> and row: <r> already added" (the first stays).
    HexExplorationStatsDisplayPtr addHexDisplay(int32_t col, int32_t row);
    HexExplorationStatsDisplayPtr getHexDisplayForCoords(int32_t col, int32_t row) const;
    // The display of the cell under a point of the layer, or null.
    HexExplorationStatsDisplayPtr getHexDisplayForLocation(double x, double y) const;
    runtime::geom::Point& getHexCenter(int32_t col, int32_t row, runtime::geom::Point& out) const noexcept;

    void render(engine::render::RenderState& state, double parentAlpha) override;
    // Always (0, 0, W, H) of the board geometry, by the fixed-size bounds rule.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void dispose() override;

protected:
    // Here: the Error "abstract method".
    virtual HexExplorationStatsDisplayPtr createNewHexDisplay();
    const std::shared_ptr<const engine::assets::AssetStore>& assetManager() const noexcept { return _assetManager; }
    const std::shared_ptr<const locale::LocaleService>& localeService() const noexcept { return _localeService; }

    void batchContents(components::MultiQuadBatch& batch) override;
    void onRemovedFromParent(engine::notice::Notice& notice) override;

private:
    BoardGeometry _geometry;
    std::shared_ptr<const engine::assets::AssetStore> _assetManager;
    std::shared_ptr<const locale::LocaleService> _localeService;
    // By HexModel::idxWithColumnAndRow.
    std::map<int32_t, HexExplorationStatsDisplayPtr> _hexDisplaysByCoords;
};

using HexExplorationStatsLayerDisplayPtr = std::shared_ptr<HexExplorationStatsLayerDisplay>;

}  // namespace tavimore::display::game::board::base
