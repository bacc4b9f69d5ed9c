#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/components/MultiQuadBatchDisplayObjectContainer.h"
#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/board/base/HexDisplay.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::game::board::base {

// The sector tiles of one board size, one per placed sector, on the cells
// of the board geometry: found by sector number, by cell and under a point,
// and drawn in a handful of calls by merging the tiles' base, upper and UI
// batches (blend groups add, normal, multiply; the UI's add, normal) and
// drawing the planets' moving halves run by run over all tiles.
//
// The overlay darkens everything drawn before it (the layers beneath, the
// background, this layer's own content) over the layer and half of each
// margin around it, except inside the cut-out hexagons: it is a plain
// colour in one draw, the overlay's area less the cut-outs cut into
// trapezoids (`OverlayTrapezoids`), made again after the cut-outs change.
// It needs no stencil, so the screen can go without a stencil buffer. With
// `overlayPlanets` false the planets marked to render above the overlay,
// and the upper batch, are drawn after it.
//
// The tiles' nebulae, the layer's widest fill, head its base add group (the
// layer gathers them itself, before the tiles' other quads; additive quads
// may come in any order), so that they can be drawn at an alpha of their
// own (`glowFactor`) without another call while that is 1.
//
// The size's tile class comes from a subclass (`createNewHexDisplay`).
// Cut-outs and the overlay are never children; the children are exactly
// the tiles.
class HexLayerDisplay : public components::MultiQuadBatchDisplayObjectContainer {
    ORVIK_CLASS(HexLayerDisplay)
public:
    static constexpr double OVERLAY_ALPHA = 0.7;

    // Argument errors "hexRadius has to be a positive value", "assetManager must not be null".
    HexLayerDisplay(const HexSize& size, int32_t hexRadius,
                    std::shared_ptr<const engine::assets::AssetStore> assetManager, double widthMargin,
                    double heightMargin);
    ~HexLayerDisplay() override;

    const HexSize& size() const noexcept { return _geometry.size(); }
    const BoardGeometry& geometry() const noexcept { return _geometry; }

    // The overlay's alpha is min(0.7, 2.1 × value): fully dark from a third upwards.
    double overlayVisibility() const noexcept { return _overlayVisibility; }
    void setOverlayVisibility(double value);
    double overlayAlpha() const noexcept { return _overlayImage->alpha(); }
    bool overlayPlanets() const noexcept { return _overlayPlanets; }
    void setOverlayPlanets(bool value);
    // The nebulae are drawn at the layer's alpha × this (1 at first; 0
    // leaves them out; above 1 is allowed as long as the product is at most
    // 1): the zoom's cross-fade, whose two sizes' nebulae lie on one
    // another, draws them once instead of twice. Read at every drawing.
    double glowFactor() const noexcept { return _glowFactor; }
    void setGlowFactor(double value) noexcept { _glowFactor = value; }
    // How many quads of the base add group are nebulae (as last batched):
    // three a nebula, an octagon that leaves out the image's corners, a
    // triangle with legs of these fractions of its width and height each,
    // which the nebula art leaves empty.
    int32_t glowQuads() const noexcept { return _glowQuads; }
    static constexpr double NEBULA_CORNER_X = 0.27;
    static constexpr double NEBULA_CORNER_Y = 0.28;

    // Keeps the cell's hexagon bright under the overlay. The result is not
    // for showing. A second one for a cell is the argument error
    // "hex cutout for col: <c> and row: <r> already added".
    engine::displaylist::DisplayObjectPtr addHexOverlayCutoutDisplay(int32_t col, int32_t row);
    void removeAllCutoutDisplays();
    int32_t cutoutCount() const noexcept { return static_cast<int32_t>(_cutouts.size()); }

    // Made by the subclass, placed at the cell's box (whole units) and added.
    // Argument errors "hex display for id: <id> already added" and
    // "hex display for col: <c> and row: <r> already added"; after either
    // the layer is as it was. The owner removes (and disposes) a tile; the
    // layer then forgets it.
    HexDisplayPtr addHexDisplay(int32_t col, int32_t row, int32_t uniqueID, int32_t planetCount);
    HexDisplayPtr getHexDisplayForUniqueID(int32_t uniqueID) const;
    HexDisplayPtr getHexDisplayForCoords(int32_t col, int32_t row) const;
    // The tile of the cell under a point of the layer, or null (no tile there, or off the board).
    HexDisplayPtr getHexDisplayForLocation(double x, double y) const;
    runtime::geom::Point& getHexCenter(int32_t col, int32_t row, runtime::geom::Point& out) const noexcept;
    runtime::geom::Rectangle& getHexBounds(int32_t col, int32_t row, runtime::geom::Rectangle& out) const noexcept;

    // Always (0, 0, W, H) of the board geometry, by the fixed-size bounds rule.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void invalidateContents() override;
    void render(engine::render::RenderState& state, double parentAlpha) override;
    void dispose() override;

    components::MultiQuadBatch& upperLayerBatch() noexcept { return _upperLayerBatch; }
    components::MultiQuadBatch& uiLayerBatch() noexcept { return _uiLayerBatch; }
    const engine::displaylist::Quad& overlayImage() const noexcept { return *_overlayImage; }

protected:
    // Here: the Error "abstract method".
    virtual HexDisplayPtr createNewHexDisplay(int32_t uniqueID, int32_t planetCount);
    const std::shared_ptr<const engine::assets::AssetStore>& assetManager() const noexcept { return _assetManager; }

    void batchContents(components::MultiQuadBatch& batch) override;
    void onRemovedFromParent(engine::notice::Notice& notice) override;

private:
    void renderBase(components::MultiQuadBatch& base, engine::render::RenderState& state, double alpha);
    void renderPlanets(engine::render::RenderState& state, double alpha, bool belowOverlay, bool aboveOverlay);
    void renderOverlay(engine::render::RenderState& state, double alpha);
    void fillOverlayBatch();
    void placeOnCell(engine::displaylist::DisplayObject& display, int32_t col, int32_t row) const;

    BoardGeometry _geometry;
    std::shared_ptr<const engine::assets::AssetStore> _assetManager;
    components::MultiQuadBatch _upperLayerBatch;
    components::MultiQuadBatch _uiLayerBatch;
    // The overlay's area less the cut-outs; empty until drawn after a change.
    components::MultiQuadBatch _overlayBatch;
    runtime::geom::Rectangle _overlayArea;
    engine::texture::TexturePtr _cutoutTexture;
    std::shared_ptr<engine::displaylist::Quad> _overlayImage;
    double _overlayVisibility = 0;
    bool _overlayPlanets = true;
    double _glowFactor = 1;
    int32_t _glowQuads = 0;
    // Keyed by sector number and by HexModel::idxWithColumnAndRow: ordered, so nothing depends on hashing.
    std::map<int32_t, HexDisplayPtr> _byUniqueID;
    std::map<int32_t, HexDisplayPtr> _byCoords;
    std::map<int32_t, engine::displaylist::SpritePtr> _cutouts;
};

using HexLayerDisplayPtr = std::shared_ptr<HexLayerDisplay>;

}  // namespace tavimore::display::game::board::base
