#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/displaylist/Sprite.h"
#include "engine/texture/Texture.h"
#include "engine/ui/SliceImage.h"
#include "runtime/geom/Point.h"
#include "tavimore/display/game/board/BoardGeometry.h"

namespace tavimore::model::board {
class HexDirection;
}

namespace tavimore::display::game::board::base {

// The sides of the board's cells as thin additive lines, all made at
// construction and hidden: one line image per side, shared by the two cells
// that have it (a rim side is also found from the cell outside the rim), so
// whatever one cell sets on it the other sees. The board controller shows
// sides and sets their brightness, then flattens the grid, which makes the
// whole grid one batch per frame.
//
// A side's image reaches 4 units past both corners (the pivot of the edge
// texture) and starts at the first corner, clockwise, of the side of the
// cell that made it (the first cell in column, then row order), turned to
// the direction's angle.
class HexGridDisplay : public engine::displaylist::Sprite {
    ORVIK_CLASS(HexGridDisplay)
public:
    static constexpr double TEXTURE_CAP_SIZE = 6;
    static constexpr double TEXTURE_CENTER_SIZE = 2;
    static constexpr double ANCHOR_X = BoardGeometry::ANCHOR_X;
    static constexpr double ANCHOR_Y = BoardGeometry::ANCHOR_Y;

    using EdgePtr = std::shared_ptr<engine::ui::ThreeSliceImage>;

    // Argument errors "hexRadius has to be a positive value" and the slice image's for a null texture.
    HexGridDisplay(const HexSize& size, int32_t hexRadius, const engine::texture::TexturePtr& texture);
    ~HexGridDisplay() override;

    const HexSize& size() const noexcept { return _geometry.size(); }
    // The side of cell (c, r) facing d; the same object for the neighbour's
    // key (c + d.col, r + d.row, d.invert()). Null more than a step off the board.
    EdgePtr getEdge(int32_t col, int32_t row, const model::board::HexDirection& direction) const;
    void setEdgesVisible(int32_t col, int32_t row, bool visible);
    runtime::geom::Point& getHexCenter(int32_t col, int32_t row, runtime::geom::Point& out) const noexcept;
    int32_t edgeKeyCount() const noexcept { return static_cast<int32_t>(_edges.size()); }

    // Always (0, 0, W, H) of the board geometry, by the fixed-size bounds rule.
    runtime::geom::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void dispose() override;

private:
    using Key = std::tuple<int32_t, int32_t, int32_t>;

    BoardGeometry _geometry;
    std::map<Key, EdgePtr> _edges;
};

using HexGridDisplayPtr = std::shared_ptr<HexGridDisplay>;

}  // namespace tavimore::display::game::board::base
