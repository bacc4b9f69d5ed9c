/*
 * Holds the exploration odds displays of a board and draws them as one merged batch. addHexDisplay
 * files each display under a key made from its column and row and also makes it a child, and the
 * lookups by cell or by point use that key. On a rebuild, batchContents brings each display's
 * contents up to date and copies in the visible ones; render then draws just the merged result.
 * The map and the child list must agree, so removing a child also drops its entry.
 */
#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"

#include <cmath>
#include <string>

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/model/board/HexModel.h"

namespace tavimore::display::game::board::base {

ORVIK_DEFINE_CLASS(HexExplorationStatsLayerDisplay,
                   "com.veltrane.display.game.board.base::HexExplorationStatsLayerDisplay",
                   components::MultiQuadBatchDisplayObjectContainer)

using components::MultiQuadBatchIndex;
using engine::render::BlendMode;
using model::board::HexModel;

HexExplorationStatsLayerDisplay::HexExplorationStatsLayerDisplay(
    const HexSize& size, int32_t hexRadius, std::shared_ptr<const engine::assets::AssetStore> assetManager,
    std::shared_ptr<const locale::LocaleService> localeService)
    : MultiQuadBatchDisplayObjectContainer(
          {MultiQuadBatchIndex(BlendMode::Add), MultiQuadBatchIndex(BlendMode::Normal)}),
      _geometry(size, hexRadius),
      _assetManager(std::move(assetManager)),
      _localeService(std::move(localeService)) {
    // The member is tested, not the parameter, which has already been moved from at this point.
    if (!_assetManager) {
        throw runtime::error::ArgumentError("assetManager must not be null");
    }
    setTouchable(false);
}

HexExplorationStatsLayerDisplay::~HexExplorationStatsLayerDisplay() = default;

HexExplorationStatsDisplayPtr HexExplorationStatsLayerDisplay::createNewHexDisplay() {
    // A subclass must override this before addHexDisplay can be used; the error leaves the layer
    // unchanged.
    throw runtime::error::Error("abstract method");
}

HexExplorationStatsDisplayPtr HexExplorationStatsLayerDisplay::addHexDisplay(int32_t col, int32_t row) {
    HexExplorationStatsDisplayPtr display = createNewHexDisplay();
    const int32_t key = HexModel::idxWithColumnAndRow(col, row);
    // The new display already exists when a duplicate is found, so it is disposed before the
    // throw. The display added earlier stays in place.
    if (_hexDisplaysByCoords.count(key)) {
        display->dispose();
        throw runtime::error::ArgumentError("hex display for col: " + std::to_string(col) +
                                            " and row: " + std::to_string(row) + " already added");
    }
    _hexDisplaysByCoords.emplace(key, display);
    runtime::geom::Point centre;
    _geometry.cellCenter(col, row, centre);
    // A display's origin is the corner of its box, with the hexagon's centre at (edgeLength,
    // height / 2). For a centre of (200.5, 150), an edge of 90 and a height of 156, the origin is
    // (110, 72) after the fraction is cut.
    display->setPosition(std::trunc(centre.x - size().edgeLength), std::trunc(centre.y - size().height / 2));
    // Column and row must stay as set here while the display is in the layer, because
    // onRemovedFromParent rebuilds the key from them.
    display->setCol(col);
    display->setRow(row);
    addChild(display);
    return display;
}

HexExplorationStatsDisplayPtr HexExplorationStatsLayerDisplay::getHexDisplayForCoords(int32_t col, int32_t row) const {
    auto it = _hexDisplaysByCoords.find(HexModel::idxWithColumnAndRow(col, row));
    return it == _hexDisplaysByCoords.end() ? nullptr : it->second;
}

HexExplorationStatsDisplayPtr HexExplorationStatsLayerDisplay::getHexDisplayForLocation(double x, double y) const {
    const BoardGeometry::Cell cell = _geometry.cellForPoint(x, y);
    // Off the board the cell key could alias a board cell.
    if (!_geometry.isOnBoard(cell.col, cell.row)) {
        return nullptr;
    }
    return getHexDisplayForCoords(cell.col, cell.row);
}

runtime::geom::Point& HexExplorationStatsLayerDisplay::getHexCenter(int32_t col, int32_t row,
                                                                    runtime::geom::Point& out) const noexcept {
    return _geometry.cellCenter(col, row, out);
}

void HexExplorationStatsLayerDisplay::batchContents(components::MultiQuadBatch& batch) {
    for (const auto& [key, display] : _hexDisplaysByCoords) {
        // Contents are validated before the batch is read, or the layer would merge stale quads. A
        // display that is hidden or has no batch is left out.
        if (!display->contentsValid()) {
            display->validateContents();
        }
        if (display->visible() && display->batch()) {
            // The matrix moves the quads from the display's space into the layer's. The display's
            // alpha is not passed, as its texts and icons already carry it.
            batch.addMultiQuadBatch(*display->batch(), &display->transformationMatrix());
        }
    }
}

void HexExplorationStatsLayerDisplay::render(engine::render::RenderState& state, double parentAlpha) {
    if (components::MultiQuadBatch* merged = batch()) {
        merged->render(state, parentAlpha * alpha());
    }
}

void HexExplorationStatsLayerDisplay::onRemovedFromParent(engine::notice::Notice& notice) {
    MultiQuadBatchDisplayObjectContainer::onRemovedFromParent(notice);
    const auto* left = dynamic_cast<const HexExplorationStatsDisplay*>(notice.target());
    // Just a display that is a direct child of this layer counts; a notice about any other object
    // leaves the map alone.
    if (!left || left->parent() != this) {
        return;
    }
    auto it = _hexDisplaysByCoords.find(HexModel::idxWithColumnAndRow(left->col(), left->row()));
    // Comparing the pointer keeps the entry of another display that is filed under the same cell.
    if (it != _hexDisplaysByCoords.end() && it->second.get() == left) {
        _hexDisplaysByCoords.erase(it);
    }
}

runtime::geom::Rectangle HexExplorationStatsLayerDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return components::FixedSizeSprite::fixedSizeBounds(*this, _geometry.layerWidth(), _geometry.layerHeight(),
                                                        targetSpace, result);
}

void HexExplorationStatsLayerDisplay::dispose() {
    // The map is emptied first, so a removal notice that arrives during the base class's disposal
    // finds no entry to erase.
    _hexDisplaysByCoords.clear();
    MultiQuadBatchDisplayObjectContainer::dispose();
}

}  // namespace tavimore::display::game::board::base
