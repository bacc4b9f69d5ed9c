/*
 * Makes one line image per cell side up front and finds it again through a map keyed by column,
 * row and direction index. The constructor enters an image under two keys, its own cell's and the
 * neighbour's, so that getEdge answers from both sides. After that, calls only look images up and
 * switch them. Nothing here flattens, so a caller that keeps the grid flattened has to flatten it
 * again after a change.
 */
#include "tavimore/display/game/board/base/HexGridDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/model/board/HexDirection.h"

namespace tavimore::display::game::board::base {

ORVIK_DEFINE_CLASS(HexGridDisplay, "com.veltrane.display.game.board.base::HexGridDisplay", engine::displaylist::Sprite)

using model::board::HexDirection;

HexGridDisplay::HexGridDisplay(const HexSize& size, int32_t hexRadius, const engine::texture::TexturePtr& texture)
    : _geometry(size, hexRadius) {
    setTouchable(false);
    const int32_t radius = _geometry.hexRadius();
    runtime::geom::Point centre;
    for (int32_t col = 1 - radius; col < radius; ++col) {
        for (int32_t row = 1 - radius; row < radius; ++row) {
            if (!_geometry.isOnBoard(col, row)) {
                continue;
            }
            _geometry.cellCenter(col, row, centre);
            for (const auto& direction : HexDirection::all()) {
                // The two keys of a side are entered together, so a hit means the neighbour
                // visited earlier made it. Without the skip, a second additive line would lie on
                // the first with no key leading to it.
                if (getEdge(col, row, *direction)) {
                    continue;
                }
                auto edge =
                    std::make_shared<engine::ui::ThreeSliceImage>(texture, TEXTURE_CAP_SIZE, TEXTURE_CENTER_SIZE);
                // The extra width is split evenly over both ends by the pivot: with an anchor of 4
                // and an edge of 40, the image is 48 wide and turns about the corner itself.
                edge->setWidth(size.edgeLength + 2 * ANCHOR_X);
                edge->setPivotX(ANCHOR_X);
                edge->setPivotY(ANCHOR_Y);
                const runtime::geom::Point& corner = size.offsets[static_cast<size_t>(direction->index())];
                edge->setPosition(centre.x + corner.x, centre.y + corner.y);
                edge->setRotation(direction->angle);
                edge->setBlendMode(engine::render::BlendMode::Add);
                edge->setVisible(false);
                addChild(edge);
                _edges.emplace(Key(col, row, direction->index()), edge);
                // From cell (2, 0), a direction stepping (1, 0) is also entered for (3, 0) under
                // the inverse direction's index.
                _edges.emplace(Key(col + direction->col, row + direction->row, direction->invert()->index()), edge);
            }
        }
    }
}

HexGridDisplay::~HexGridDisplay() = default;

HexGridDisplay::EdgePtr HexGridDisplay::getEdge(int32_t col, int32_t row, const HexDirection& direction) const {
    auto it = _edges.find(Key(col, row, direction.index()));
    return it == _edges.end() ? nullptr : it->second;
}

void HexGridDisplay::setEdgesVisible(int32_t col, int32_t row, bool visible) {
    // Sides are shared, so hiding one cell's sides also takes them from neighbours that are still
    // shown.
    for (const auto& direction : HexDirection::all()) {
        if (const EdgePtr& edge = getEdge(col, row, *direction)) {
            edge->setVisible(visible);
        }
    }
}

runtime::geom::Point& HexGridDisplay::getHexCenter(int32_t col, int32_t row, runtime::geom::Point& out) const noexcept {
    return _geometry.cellCenter(col, row, out);
}

runtime::geom::Rectangle HexGridDisplay::getBounds(const DisplayObject* targetSpace) const {
    runtime::geom::Rectangle result;
    return components::FixedSizeSprite::fixedSizeBounds(*this, _geometry.layerWidth(), _geometry.layerHeight(),
                                                        targetSpace, result);
}

void HexGridDisplay::dispose() {
    _edges.clear();
    while (numChildren() > 0) {
        removeChildAt(numChildren() - 1)->dispose();
    }
    Sprite::dispose();
}

}  // namespace tavimore::display::game::board::base
