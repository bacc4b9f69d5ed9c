/*
 * Draws all hex tiles of a board from a few merged batches, with a dark overlay that can leave
 * chosen cells clear. Tiles are registered by id and by cell; batchContents merges their contents
 * into a base, an upper and a UI batch, which render draws in an order that depends on whether the
 * overlay covers the planets. Moving planet parts are drawn live between these batches. The
 * nebulae lead the base's additive quads and are counted in _glowQuads, which lets renderBase dim
 * them alone. The overlay's own batch is filled at drawing, once there are cutouts.
 */
#include "tavimore/display/game/board/base/HexLayerDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/render/RenderState.h"
#include "engine/render/Renderer.h"
#include "engine/texture/SubTexture.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/board/BoardTextures.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/OverlayTrapezoids.h"
#include "tavimore/model/board/HexModel.h"

namespace tavimore::display::game::board::base {

ORVIK_DEFINE_CLASS(HexLayerDisplay, "com.veltrane.display.game.board.base::HexLayerDisplay",
                   components::MultiQuadBatchDisplayObjectContainer)

using components::MultiQuadBatchIndex;
using engine::displaylist::Image;
using engine::render::BlendMode;
using engine::render::TextureSmoothing;
using model::board::HexModel;
using Part = planet::PlanetDisplay::MovingPart;

namespace {

// The base class's merged batch and _upperLayerBatch get the same groups, so what a tile holds in
// either finds its place in both.
std::vector<MultiQuadBatchIndex> stillKeys() {
    return {MultiQuadBatchIndex(BlendMode::Add), MultiQuadBatchIndex(BlendMode::Normal),
            MultiQuadBatchIndex(BlendMode::Multiply)};
}

const std::shared_ptr<const engine::assets::AssetStore>& checked(
    const std::shared_ptr<const engine::assets::AssetStore>& assetManager) {
    // Runs in the initializer list, before the constructor body dereferences the store. The
    // reference returned is the argument's own, so it has to be copied while the argument lives,
    // as the member's initialization does.
    if (!assetManager) {
        throw runtime::error::ArgumentError("assetManager must not be null");
    }
    return assetManager;
}

// A quad of the cut-out texel between four corners (0 top left, 1 top right, 2 bottom left, 3 bottom right).
engine::displaylist::ImagePtr halfHexagon(const engine::texture::TexturePtr& texel, const runtime::geom::Point& a,
                                          const runtime::geom::Point& b, const runtime::geom::Point& c,
                                          const runtime::geom::Point& d) {
    auto quad = std::make_shared<Image>(texel);
    quad->setVertexPosition(0, a.x, a.y);
    quad->setVertexPosition(1, b.x, b.y);
    quad->setVertexPosition(2, c.x, c.y);
    quad->setVertexPosition(3, d.x, d.y);
    quad->setColor(0x000000);
    return quad;
}

// A nebula as the octagon of its lit texels: a middle band and two
// trapezoids at its sides, which leave out the image's empty corners (a
// good seventh of its area, on the board's widest additive fill). Corners and
// texture coordinates are the image's, so every texel lands where the
// whole quad puts it. Gives the number of quads added.
int32_t addNebula(components::MultiQuadBatch& batch, const Image& nebula, const runtime::geom::Matrix& m) {
    // One scratch image serves all three pieces. Colour and alpha are taken from the nebula here;
    // its position comes in through the matrix given to addQuad.
    Image piece(nebula.texture());
    piece.setColor(nebula.color());
    piece.setAlpha(nebula.alpha());
    // The image's corners 1 and 2 span it from corner 0, in place and in the texture.
    runtime::geom::Point p[3], t[3];
    for (int32_t v = 0; v < 3; ++v) {
        p[v] = nebula.vertexPosition(v);
        t[v] = nebula.texCoords(v);
    }
    // Here s runs along the image's top edge and r down its left one. The point (1, 1) comes out
    // as p[1] + p[2] - p[0], so corner 3 is never read: the pieces match the image only while it
    // is a parallelogram.
    auto corner = [&](int32_t v, double s, double r) {
        piece.setVertexPosition(v, p[0].x + s * (p[1].x - p[0].x) + r * (p[2].x - p[0].x),
                                p[0].y + s * (p[1].y - p[0].y) + r * (p[2].y - p[0].y));
        piece.setTexCoords(v, t[0].x + s * (t[1].x - t[0].x) + r * (t[2].x - t[0].x),
                           t[0].y + s * (t[1].y - t[0].y) + r * (t[2].y - t[0].y));
    };
    const double a = HexLayerDisplay::NEBULA_CORNER_X, b = HexLayerDisplay::NEBULA_CORNER_Y;
    // Each row is one quad in the vertex order top left, top right, bottom left, bottom right. The
    // side pieces share the full-height lines at a and 1 - a with the middle band, so they meet
    // without overlapping, which would show as a brighter stripe in additive drawing. The four
    // triangles left out have an area of 2ab together: were a 0.25 and b 0.3, that would be 0.15
    // of the image.
    const double pieces[3][4][2] = {
        {{a, 0}, {1 - a, 0}, {a, 1}, {1 - a, 1}},
        {{0, b}, {a, 0}, {0, 1 - b}, {a, 1}},
        {{1 - a, 0}, {1, b}, {1 - a, 1}, {1, 1 - b}},
    };
    for (const auto& quad : pieces) {
        for (int32_t v = 0; v < 4; ++v) corner(v, quad[v][0], quad[v][1]);
        batch.addQuad(piece, nullptr, 1, TextureSmoothing::Bilinear, &m, BlendMode::Add);
    }
    // The caller sums this into _glowQuads, so it has to equal the number of addQuad calls above.
    return 3;
}

}  // namespace

HexLayerDisplay::HexLayerDisplay(const HexSize& size, int32_t hexRadius,
                                 std::shared_ptr<const engine::assets::AssetStore> assetManager, double widthMargin,
                                 double heightMargin)
    : MultiQuadBatchDisplayObjectContainer(stillKeys()),
      _geometry(size, hexRadius),
      _assetManager(checked(assetManager)),
      _upperLayerBatch(stillKeys()),
      _uiLayerBatch({MultiQuadBatchIndex(BlendMode::Add), MultiQuadBatchIndex(BlendMode::Normal)}),
      _overlayBatch({MultiQuadBatchIndex(BlendMode::Normal)}) {
    // Takes the single texel at (1, 1). The cutout quads are plain black shapes whose corners
    // alone matter to the overlay.
    _cutoutTexture = std::make_shared<engine::texture::SubTexture>(
        BoardTextures::texture(*_assetManager, "board/background_color"), runtime::geom::Rectangle(1, 1, 1, 1));
    // Half of each margin goes to either side: a layer 1000 wide with a margin of 200 is covered
    // from -100 to 1100.
    _overlayArea.setTo(-widthMargin / 2, -heightMargin / 2, _geometry.layerWidth() + widthMargin,
                       _geometry.layerHeight() + heightMargin);
    // Untextured: a plain colour is the cheapest fill there is.
    _overlayImage = std::make_shared<engine::displaylist::Quad>();
    _overlayImage->setVertexPosition(0, _overlayArea.x, _overlayArea.y);
    _overlayImage->setVertexPosition(1, _overlayArea.right(), _overlayArea.y);
    _overlayImage->setVertexPosition(2, _overlayArea.x, _overlayArea.bottom());
    _overlayImage->setVertexPosition(3, _overlayArea.right(), _overlayArea.bottom());
    _overlayImage->setColor(0x000000);
    _overlayImage->setAlpha(0);
    _overlayImage->setBlendMode(BlendMode::Normal);
}

HexLayerDisplay::~HexLayerDisplay() = default;

void HexLayerDisplay::setOverlayVisibility(double value) {
    if (value == _overlayVisibility) {
        return;
    }
    _overlayVisibility = value;
    // The alpha rises by 2.1 per unit until the cap: a value of 0.1 gives 0.21, unless
    // OVERLAY_ALPHA is lower. No batch is rebuilt, since renderOverlay reads this alpha at each
    // drawing.
    _overlayImage->setAlpha(std::min(OVERLAY_ALPHA, 3 * value * 0.7));
}

void HexLayerDisplay::setOverlayPlanets(bool value) {
    if (value == _overlayPlanets) {
        return;
    }
    _overlayPlanets = value;
    invalidateContents();
}

void HexLayerDisplay::placeOnCell(engine::displaylist::DisplayObject& display, int32_t col, int32_t row) const {
    runtime::geom::Point centre;
    _geometry.cellCenter(col, row, centre);
    // Turns a centre into the box's top left corner in whole units: 100.6 less an edge of 40.5 is
    // 60.1, placed at 60. Truncation goes towards zero, so -0.5 becomes 0. Tiles and cutouts both
    // come through here, which keeps a hole exactly on its tile.
    display.setPosition(std::trunc(centre.x - size().edgeLength), std::trunc(centre.y - size().height / 2));
}

engine::displaylist::DisplayObjectPtr HexLayerDisplay::addHexOverlayCutoutDisplay(int32_t col, int32_t row) {
    const HexSize& s = size();
    auto corner = [&](int32_t i) {
        const runtime::geom::Point& p = s.offsets[static_cast<size_t>(i)];
        return runtime::geom::Point(p.x + s.edgeLength, p.y + s.height / 2);
    };
    auto cutout = std::make_shared<engine::displaylist::Sprite>();
    // Upper half from the flat top (corners 0 and 1) to the widest line (5 and 2), then the lower
    // half from there to the flat bottom (4 and 3). fillOverlayBatch reads these quads as
    // trapezoids and depends on this vertex order.
    cutout->addChild(halfHexagon(_cutoutTexture, corner(0), corner(1), corner(5), corner(2)));
    cutout->addChild(halfHexagon(_cutoutTexture, corner(5), corner(2), corner(4), corner(3)));
    cutout->setVisible(false);
    cutout->setTouchable(false);
    const int32_t key = HexModel::idxWithColumnAndRow(col, row);
    if (_cutouts.count(key)) {
        throw runtime::error::ArgumentError("hex cutout for col: " + std::to_string(col) +
                                            " and row: " + std::to_string(row) + " already added");
    }
    placeOnCell(*cutout, col, row);
    // The cutout is kept in the map and not added as a child. Its visibility does not matter to
    // the overlay, which reads only its quads and matrices.
    _cutouts.emplace(key, cutout);
    // An empty batch means "not filled yet", so the next drawing that shows the overlay cuts the
    // holes anew.
    _overlayBatch.clear();
    return cutout;
}

void HexLayerDisplay::removeAllCutoutDisplays() {
    _cutouts.clear();
    _overlayBatch.clear();
}

HexDisplayPtr HexLayerDisplay::addHexDisplay(int32_t col, int32_t row, int32_t uniqueID, int32_t planetCount) {
    // The tile is made before the id and the cell are checked, so a refused one has to be disposed
    // here; the tiles already registered stay untouched.
    HexDisplayPtr hex = createNewHexDisplay(uniqueID, planetCount);
    if (_byUniqueID.count(uniqueID)) {
        hex->dispose();
        throw runtime::error::ArgumentError("hex display for id: " + std::to_string(uniqueID) + " already added");
    }
    const int32_t key = HexModel::idxWithColumnAndRow(col, row);
    if (_byCoords.count(key)) {
        hex->dispose();
        throw runtime::error::ArgumentError("hex display for col: " + std::to_string(col) +
                                            " and row: " + std::to_string(row) + " already added");
    }
    _byUniqueID.emplace(uniqueID, hex);
    _byCoords.emplace(key, hex);
    // batchContents adds the nebula itself, ahead of all tiles. Left in the tile's own batch as
    // well, it would be drawn twice.
    hex->setNebulaBatched(false);
    placeOnCell(*hex, col, row);
    // onRemovedFromParent finds the cell entry through the tile's own column and row, so these
    // have to keep the values used for the key while the tile is registered.
    hex->setCol(col);
    hex->setRow(row);
    addChild(hex);
    return hex;
}

HexDisplayPtr HexLayerDisplay::getHexDisplayForUniqueID(int32_t uniqueID) const {
    auto it = _byUniqueID.find(uniqueID);
    return it == _byUniqueID.end() ? nullptr : it->second;
}

HexDisplayPtr HexLayerDisplay::getHexDisplayForCoords(int32_t col, int32_t row) const {
    auto it = _byCoords.find(HexModel::idxWithColumnAndRow(col, row));
    return it == _byCoords.end() ? nullptr : it->second;
}

HexDisplayPtr HexLayerDisplay::getHexDisplayForLocation(double x, double y) const {
    const BoardGeometry::Cell cell = _geometry.cellForPoint(x, y);
    // Off the board the cell key could alias a board cell; such a cell has no tile.
    if (!_geometry.isOnBoard(cell.col, cell.row)) {
        return nullptr;
    }
    return getHexDisplayForCoords(cell.col, cell.row);
}

runtime::geom::Point& HexLayerDisplay::getHexCenter(int32_t col, int32_t row,
                                                    runtime::geom::Point& out) const noexcept {
    return _geometry.cellCenter(col, row, out);
}

runtime::geom::Rectangle& HexLayerDisplay::getHexBounds(int32_t col, int32_t row,
                                                        runtime::geom::Rectangle& out) const noexcept {
    return _geometry.cellBounds(col, row, out);
}

runtime::geom::Rectangle HexLayerDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return components::FixedSizeSprite::fixedSizeBounds(*this, _geometry.layerWidth(), _geometry.layerHeight(),
                                                        targetSpace, result);
}

HexDisplayPtr HexLayerDisplay::createNewHexDisplay(int32_t, int32_t) {
    throw runtime::error::Error("abstract method");
}

void HexLayerDisplay::invalidateContents() {
    // batchContents appends to these two batches without clearing them. Emptying them here keeps a
    // rebuild from adding every tile a second time.
    _upperLayerBatch.clear();
    _uiLayerBatch.clear();
    MultiQuadBatchDisplayObjectContainer::invalidateContents();
}

void HexLayerDisplay::batchContents(components::MultiQuadBatch& batch) {
    // The nebulae first, as the tiles would batch them (the tile's alpha left out).
    _glowQuads = 0;
    // The nebulae need a pass of their own: added before any tile content, they are the first
    // quads of the additive group, and that is all renderBase knows about where they are. Seven
    // visible nebulae make _glowQuads 21.
    for (const auto& child : children()) {
        auto* hex = dynamic_cast<HexDisplay*>(child.get());
        if (!hex) {
            continue;
        }
        const engine::displaylist::ImagePtr& nebula = hex->nebulaImage();
        if (!nebula || !nebula->hasVisibleArea()) {
            continue;
        }
        // Nebula to tile first, then tile to layer.
        const runtime::geom::Matrix m = nebula->transformationMatrix().then(hex->transformationMatrix());
        _glowQuads += addNebula(batch, *nebula, m);
    }
    for (const auto& child : children()) {
        auto* hex = dynamic_cast<HexDisplay*>(child.get());
        if (!hex) {
            continue;
        }
        // The merge copies from the tile's batches, so a stale tile has to be rebuilt before its
        // quads are taken.
        if (!hex->contentsValid()) {
            hex->validateContents();
        }
        const runtime::geom::Matrix& m = hex->transformationMatrix();
        batch.addMultiQuadBatch(*hex->batch(), &m);
        _upperLayerBatch.addMultiQuadBatch(*hex->upperLayerBatch(), &m);
        _uiLayerBatch.addMultiQuadBatch(*hex->uiLayerBatch(), &m);
    }
}

void HexLayerDisplay::onRemovedFromParent(engine::notice::Notice& notice) {
    MultiQuadBatchDisplayObjectContainer::onRemovedFromParent(notice);
    const auto* left = dynamic_cast<const HexDisplay*>(notice.target());
    // A notice can concern something other than a direct tile of this layer, for example the layer
    // itself leaving its parent. The test also relies on the tile's parent still being set while
    // the notice runs.
    if (!left || left->parent() != this) {
        return;
    }
    auto byId = _byUniqueID.find(left->uniqueID());
    // Comparing the pointer as well as the key protects the entry of another tile registered under
    // the same id or cell.
    if (byId != _byUniqueID.end() && byId->second.get() == left) {
        _byUniqueID.erase(byId);
    }
    auto byCell = _byCoords.find(HexModel::idxWithColumnAndRow(left->col(), left->row()));
    if (byCell != _byCoords.end() && byCell->second.get() == left) {
        _byCoords.erase(byCell);
    }
}

void HexLayerDisplay::fillOverlayBatch() {
    std::vector<OverlayTrapezoids::Trapezoid> holes;
    // Each cutout gives two holes, one per half. Their matrices are read now and the result is
    // kept, so a cutout moved afterwards leaves its hole where it was until the batch is cleared.
    for (const auto& [key, cutout] : _cutouts) {
        for (const auto& child : cutout->children()) {
            const auto& quad = static_cast<const Image&>(*child);
            const runtime::geom::Matrix m = quad.transformationMatrix().then(cutout->transformationMatrix());
            runtime::geom::Point p[4];
            for (int32_t v = 0; v < 4; ++v) {
                const runtime::geom::Point q = quad.vertexPosition(v);
                p[v].setTo(m.transformX(q.x, q.y), m.transformY(q.x, q.y));
            }
            // A half hexagon: a flat top (corners 0, 1) over a flat bottom (2, 3).
            holes.push_back(OverlayTrapezoids::Trapezoid{p[0].y, p[2].y, p[0].x, p[1].x, p[2].x, p[3].x});
        }
    }
    std::vector<OverlayTrapezoids::Trapezoid> pieces;
    // The area is covered by pieces around the holes, so no stencil or second pass is needed to
    // keep the cut cells clear.
    OverlayTrapezoids::subtract(_overlayArea, holes, pieces);
    engine::displaylist::Quad piece;
    piece.setColor(0x000000);
    for (const auto& t : pieces) {
        piece.setVertexPosition(0, t.topLeft, t.top);
        piece.setVertexPosition(1, t.topRight, t.top);
        piece.setVertexPosition(2, t.bottomLeft, t.bottom);
        piece.setVertexPosition(3, t.bottomRight, t.bottom);
        // The pieces go in at full alpha; the overlay's current alpha is applied when the batch is
        // drawn, so fading leaves the batch as it is.
        _overlayBatch.addQuad(piece, nullptr, 1, TextureSmoothing::Bilinear, nullptr, BlendMode::Normal);
    }
}

void HexLayerDisplay::renderBase(components::MultiQuadBatch& base, engine::render::RenderState& state,
                                  double alpha) {
    // With nothing to dim, the whole batch is drawn in the usual way.
    if (_glowFactor == 1 || _glowQuads == 0) {
        base.render(state, alpha);
        return;
    }
    const BlendMode before = state.blendMode();
    for (const MultiQuadBatchIndex& key : base.renderKeys()) {
        const auto* batches = base.batches(key);
        if (!batches) {
            continue;
        }
        // Only the additive, bilinear, textured group holds nebulae, and the count may run over
        // several of its parts: with 21 glow quads and a first part of 16, that part is all glow
        // and the next one starts with the remaining 5. The split relies on the order in which
        // batchContents added them.
        int32_t glow = key.matches(BlendMode::Add, TextureSmoothing::Bilinear, true) ? _glowQuads : 0;
        for (const auto& part : *batches) {
            state.setBlendMode(part->blendMode());
            const int32_t here = std::min(glow, part->numQuads());
            glow -= here;
            if (here == 0) {
                part->render(state, alpha);
                continue;
            }
            // A factor of 0 leaves the nebulae out altogether, while the quads behind them in the
            // same part keep the plain alpha.
            if (_glowFactor > 0) {
                part->renderQuads(state, alpha * _glowFactor, 0, here);
            }
            part->renderQuads(state, alpha, here, part->numQuads() - here);
        }
    }
    state.setBlendMode(before);
}

void HexLayerDisplay::renderPlanets(engine::render::RenderState& state, double alpha, bool belowOverlay,
                                    bool aboveOverlay) {
    // Run by run over every tile, so each run of the whole board is one draw call.
    for (Part part : {Part::Surfaces, Part::Masks, Part::ColonyShips}) {
        for (const auto& child : children()) {
            auto* hex = dynamic_cast<HexDisplay*>(child.get());
            if (!hex || !hex->hasVisibleArea()) {
                continue;
            }
            // The parts are drawn without the tile's own render, so its blend mode and matrix are
            // applied here and taken back before the next tile. The tile's own alpha is not
            // multiplied in.
            const BlendMode before = state.blendMode();
            state.setBlendMode(hex->blendMode());
            state.pushMatrix();
            state.prependMatrix(hex->transformationMatrix());
            hex->renderPlanetParts(state, alpha, belowOverlay, aboveOverlay, part);
            state.popMatrix();
            state.setBlendMode(before);
        }
    }
}

void HexLayerDisplay::renderOverlay(engine::render::RenderState& state, double alpha) {
    // This product serves the early return and the cut batch, whose pieces carry no alpha of their
    // own. The uncut quad is handed the plain alpha, as it holds the overlay's alpha itself.
    const double overlayAlpha = alpha * _overlayImage->alpha();
    if (overlayAlpha <= 0) {
        return;
    }
    const BlendMode blendBefore = state.blendMode();
    state.setBlendMode(BlendMode::Normal);
    if (_cutouts.empty()) {
        state.batchQuad(*_overlayImage, alpha, nullptr, TextureSmoothing::Bilinear);
    } else {
        if (_overlayBatch.isEmpty()) fillOverlayBatch();
        _overlayBatch.render(state, overlayAlpha);
    }
    // Draws the pending quad before the blend mode changes back, and before anything that belongs
    // above the overlay.
    state.finishQuadBatch();
    state.setBlendMode(blendBefore);
}

void HexLayerDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    if (!contentsValid()) {
        validateContents();
    }
    components::MultiQuadBatch* base = batch();
    if (!base) {
        return;
    }
    const double a = parentAlpha * this->alpha();
    // With the flag set, the overlay comes last and darkens everything, planets included.
    // Otherwise it lies over the base, the lower planet parts and the UI batch, while the upper
    // batch and the remaining planet parts follow it and stay bright. Either way each planet part
    // is asked for by one of the two selectors, in one call or split over two.
    if (_overlayPlanets) {
        renderBase(*base, state, a);
        _upperLayerBatch.render(state, a);
        renderPlanets(state, a, true, true);
        _uiLayerBatch.render(state, a);
        renderOverlay(state, a);
    } else {
        renderBase(*base, state, a);
        renderPlanets(state, a, true, false);
        _uiLayerBatch.render(state, a);
        renderOverlay(state, a);
        _upperLayerBatch.render(state, a);
        renderPlanets(state, a, false, true);
    }
}

void HexLayerDisplay::dispose() {
    _upperLayerBatch.dispose();
    _overlayBatch.dispose();
    _uiLayerBatch.dispose();
    // The maps let go of the tiles before the base class disposes the rest; a removal notice
    // arriving then finds no entry, which onRemovedFromParent allows for.
    _cutouts.clear();
    _byUniqueID.clear();
    _byCoords.clear();
    MultiQuadBatchDisplayObjectContainer::dispose();
}

}  // namespace tavimore::display::game::board::base
