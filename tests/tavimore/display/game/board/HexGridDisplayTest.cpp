#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/normal/NormalHexGridDisplay.h"
#include "tavimore/display/game/board/small/SmallHexGridDisplay.h"
#include "tavimore/display/support/BoardAssets.h"
#include "tavimore/model/board/HexDirection.h"

using tavimore::display::game::board::HexSize;
using tavimore::display::game::board::base::HexGridDisplay;
using tavimore::display::game::board::normal::NormalHexGridDisplay;
using tavimore::display::game::board::small::SmallHexGridDisplay;
using tavimore::model::board::HexDirection;

namespace {

engine::texture::TexturePtr edgeTexture() {
    return displaytest::boardAssets()->texture("board/hex_edge");
}

std::shared_ptr<HexGridDisplay> gridOf(const HexSize& size, int32_t radius = 8) {
    if (&size == HexSize::Normal().get()) return std::make_shared<NormalHexGridDisplay>(radius, edgeTexture());
    return std::make_shared<SmallHexGridDisplay>(radius, edgeTexture());
}

}  // namespace

TEST(HexGridDisplay, RefusesABadRadius) {
    EXPECT_ERROR(NormalHexGridDisplay(0, edgeTexture()), runtime::error::ArgumentError,
                 "hexRadius has to be a positive value");
    EXPECT_ERROR(SmallHexGridDisplay(-2, edgeTexture()), runtime::error::ArgumentError,
                 "hexRadius has to be a positive value");
}

// 169 cells: 552 sides, each under the keys of both its cells (1104), all hidden.
TEST(HexGridDisplay, OneImagePerSideSharedByBothCells) {
    for (const auto& size : HexSize::all()) {
        SCOPED_TRACE(size->index());
        auto grid = gridOf(*size);
        EXPECT_EQ(grid->numChildren(), 552);
        EXPECT_EQ(grid->edgeKeyCount(), 1104);
        EXPECT_FALSE(grid->touchable());
        std::set<const engine::displaylist::DisplayObject*> seen;
        for (const auto& child : grid->children()) {
            EXPECT_FALSE(child->visible());
            EXPECT_EQ(child->blendMode(), engine::render::BlendMode::Add);
            seen.insert(child.get());
        }
        EXPECT_EQ(seen.size(), 552u);
        EXPECT_EQ(grid->getEdge(0, 0, *HexDirection::Forward()), grid->getEdge(0, -1, *HexDirection::Backward()));
        // A rim side, also from the cell outside the rim; nothing two steps out.
        ASSERT_NE(grid->getEdge(0, 7, *HexDirection::Backward()), nullptr);
        EXPECT_EQ(grid->getEdge(0, 7, *HexDirection::Backward()), grid->getEdge(0, 8, *HexDirection::Forward()));
        EXPECT_EQ(grid->getEdge(0, 9, *HexDirection::Forward()), nullptr);
        // Every key of a cell finds the neighbour's side facing back.
        for (const auto& d : HexDirection::all()) {
            EXPECT_EQ(grid->getEdge(2, -3, *d), grid->getEdge(2 + d->col, -3 + d->row, *d->invert()));
        }
        enginetest::RecordedFrame frame(1024, 768);
        frame.draw(*grid);
        EXPECT_TRUE(frame.renderer.draws().empty());
        grid->dispose();
        EXPECT_EQ(grid->numChildren(), 0);
    }
}

// A side's image starts 4 units before the first corner, clockwise, of the
// side of the cell that made it, runs along it to 4 units past the next
// corner, and is 11 units thick.
TEST(HexGridDisplay, AnEdgeLiesAlongItsSide) {
    const HexSize& size = *HexSize::Normal();
    auto grid = gridOf(size);
    runtime::geom::Point centre;
    // The first cell in column, then row order made all six of its sides.
    grid->getHexCenter(-7, 0, centre);
    for (const auto& d : HexDirection::all()) {
        auto edge = grid->getEdge(-7, 0, *d);
        const auto& from = size.offsets[static_cast<size_t>(d->index())];
        const auto& to = size.offsets[static_cast<size_t>(d->next()->index())];
        EXPECT_DOUBLE_EQ(edge->x(), centre.x + from.x);
        EXPECT_DOUBLE_EQ(edge->y(), centre.y + from.y);
        EXPECT_DOUBLE_EQ(edge->rotation(), d->angle);
        EXPECT_DOUBLE_EQ(edge->layoutWidth(), size.edgeLength + 8);
        const runtime::geom::Matrix& m = edge->transformationMatrix();
        // The point on the line 4 units past the anchor's end lands on the next corner.
        EXPECT_NEAR(m.transformX(size.edgeLength + 4, 5.5), centre.x + to.x, 1e-9);
        EXPECT_NEAR(m.transformY(size.edgeLength + 4, 5.5), centre.y + to.y, 1e-9);
    }
}

TEST(HexGridDisplay, ShownSidesOfAFlattenedGridAreOneDraw) {
    auto grid = gridOf(*HexSize::Small());
    grid->setEdgesVisible(0, 0, true);
    grid->setEdgesVisible(1, 0, true);
    grid->getEdge(1, 0, *HexDirection::ForwardRight())->setAlpha(0.3);
    int shown = 0;
    for (const auto& child : grid->children()) shown += child->visible() ? 1 : 0;
    EXPECT_EQ(shown, 11);
    grid->flatten();
    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(*grid);
    ASSERT_EQ(frame.renderer.draws().size(), 1u);
    EXPECT_EQ(frame.renderer.draws()[0].blendMode, engine::render::BlendMode::Add);
    EXPECT_EQ(frame.renderer.draws()[0].triangles, 11 * 3 * 2);
    // Hiding a cell's sides hides the one it shares with its neighbour, and only that one.
    grid->setEdgesVisible(0, 0, false);
    for (const auto& d : HexDirection::all()) {
        const bool shared = 1 + d->col == 0 && d->row == 0;
        EXPECT_EQ(grid->getEdge(1, 0, *d)->visible(), !shared) << d->index();
    }
}
