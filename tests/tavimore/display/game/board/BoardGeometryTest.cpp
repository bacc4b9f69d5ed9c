#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/board/Constants.h"
#include "tavimore/display/game/board/HexSize.h"

using tavimore::display::game::board::BoardGeometry;
using tavimore::display::game::board::Constants;
using tavimore::display::game::board::HexSize;
using Cell = BoardGeometry::Cell;

namespace {

double length(const runtime::geom::Point& p) { return std::hypot(p.x, p.y); }

}  // namespace

TEST(HexSize, TheTwoSizesAndTheirTable) {
    ASSERT_EQ(HexSize::all().size(), 2u);
    EXPECT_EQ(HexSize::all()[0], HexSize::Normal());
    EXPECT_EQ(HexSize::Normal()->index(), 0);
    EXPECT_EQ(HexSize::Small()->index(), 1);
    EXPECT_EQ(HexSize::Small()->value(), "Small");
    struct Row {
        const HexSize& size;
        double edge, width, height, primary, secondary;
        int32_t dashes;
    };
    for (const Row& r : {Row{*HexSize::Normal(), 150, 300, 259.8076211355, 90, 58.4567147555, 12},
                         Row{*HexSize::Small(), 80, 160, 138.5640646056, 44.8, 27.7128129211, 6}}) {
        SCOPED_TRACE(r.size.value());
        EXPECT_EQ(r.size.edgeLength, r.edge);
        EXPECT_EQ(r.size.width, r.width);
        EXPECT_NEAR(r.size.height, r.height, 1e-9);
        EXPECT_EQ(r.size.rotationDashes, r.dashes);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_NEAR(length(r.size.primaryOffsets[i]), r.primary, 1e-9) << i;
            EXPECT_NEAR(length(r.size.secondaryOffsets[i]), r.secondary, 1e-9) << i;
            // Corner i is the first, clockwise, of the side facing direction i.
            EXPECT_NEAR(r.size.primaryOffsets[i].x, r.size.offsets[i].x * r.size.primaryRatio, 1e-12);
        }
        EXPECT_EQ(r.size.offsets[0].x, -r.edge / 2);
        EXPECT_EQ(r.size.offsets[0].y, -r.size.height / 2);
        EXPECT_EQ(r.size.offsets[2].x, r.edge);
        EXPECT_EQ(r.size.offsets[5].x, -r.edge);
        EXPECT_EQ(r.size.secondaryOffsets[0].x, 0);
        EXPECT_LT(r.size.secondaryOffsets[0].y, 0);
        EXPECT_GT(r.size.secondaryOffsets[1].x, 0);
    }
    // The rounded root, not the full one, so that all values agree to the last digit.
    EXPECT_EQ(HexSize::Normal()->height, Constants::SQRT3 * 150);
    EXPECT_EQ(Constants::DOUBLE_TAP_MS, 150);
}

TEST(BoardGeometry, LayerSizeAndCellPlaces) {
    const BoardGeometry one(*HexSize::Normal(), 1);
    EXPECT_EQ(one.layerWidth(), 300 + 8);
    EXPECT_NEAR(one.layerHeight(), HexSize::Normal()->height + 11, 1e-9);
    const BoardGeometry board(*HexSize::Small());
    EXPECT_EQ(board.hexRadius(), 8);
    EXPECT_EQ(board.layerWidth(), 160 * 11.5 + 8);
    EXPECT_NEAR(board.layerHeight(), 15 * HexSize::Small()->height + 11, 1e-9);
    runtime::geom::Point c = board.cellCenter(0, 0);
    EXPECT_EQ(c.x, board.layerWidth() / 2);
    EXPECT_EQ(c.y, board.layerHeight() / 2);
    // An odd column sits half a row lower (c / 2 as a fraction).
    c = board.cellCenter(1, 0);
    EXPECT_EQ(c.x, board.layerWidth() / 2 + 120);
    EXPECT_NEAR(c.y, board.layerHeight() / 2 + HexSize::Small()->height / 2, 1e-9);
    runtime::geom::Rectangle r = board.cellBounds(-1, 2);
    runtime::geom::Point rc = board.cellCenter(-1, 2);
    EXPECT_EQ(r.x, rc.x - 80);
    EXPECT_NEAR(r.y, rc.y - HexSize::Small()->height / 2, 1e-9);
    EXPECT_EQ(r.width, 160);
    EXPECT_EQ(r.height, HexSize::Small()->height);
    // Every cell of the radius fits inside the layer, with the grid's margins.
    for (int32_t col = -7; col <= 7; ++col) {
        for (int32_t row = -7; row <= 7; ++row) {
            if (!board.isOnBoard(col, row)) continue;
            board.cellBounds(col, row, r);
            EXPECT_GE(r.x, BoardGeometry::ANCHOR_X - 1e-9);
            EXPECT_LE(r.x + r.width, board.layerWidth() - BoardGeometry::ANCHOR_X + 1e-9);
            EXPECT_GE(r.y, BoardGeometry::ANCHOR_Y - 1e-9);
            EXPECT_LE(r.y + r.height, board.layerHeight() - BoardGeometry::ANCHOR_Y + 1e-9);
        }
    }
    EXPECT_TRUE(board.isOnBoard(7, -7));
    EXPECT_FALSE(board.isOnBoard(7, 1));
    EXPECT_FALSE(board.isOnBoard(8, -8));
}

TEST(BoardGeometry, RefusesABoardWithoutCells) {
    for (int32_t radius : {0, -3}) {
        EXPECT_ERROR(BoardGeometry(*HexSize::Normal(), radius), runtime::error::ArgumentError,
                     "hexRadius has to be a positive value");
    }
}

TEST(BoardGeometry, EveryCellCentreAndCornerRegionConvertsBackToItsCell) {
    for (const auto& size : HexSize::all()) {
        const BoardGeometry board(*size);
        EXPECT_EQ(board.cellForPoint(board.layerWidth() / 2, board.layerHeight() / 2), (Cell{0, 0}));
        int32_t cells = 0;
        for (int32_t col = -7; col <= 7; ++col) {
            for (int32_t row = -7; row <= 7; ++row) {
                if (!board.isOnBoard(col, row)) continue;
                ++cells;
                const runtime::geom::Point c = board.cellCenter(col, row);
                EXPECT_EQ(board.cellForPoint(c.x, c.y), (Cell{col, row})) << size->value() << " " << col << "," << row;
                // Points well inside the hexagon, towards each corner.
                for (const auto& corner : size->primaryOffsets) {
                    EXPECT_EQ(board.cellForPoint(c.x + corner.x * 1.3, c.y + corner.y * 1.3), (Cell{col, row}));
                }
            }
        }
        EXPECT_EQ(cells, 169);
    }
}

TEST(BoardGeometry, BordersRoundHalvesUpwardsAndCorrectInTheStatedOrder) {
    struct Case {
        double q, r;
        Cell cell;
    };
    for (const Case& c : {
             // The middle of the side between (0, 0) and (1, 0): q and s both move by a half, s is corrected.
             Case{0.5, 0, {1, 0}},
             // Between (0, 0) and (0, -1): r goes up to 0, s up to 1; on the tie r is corrected.
             Case{0, -0.5, {0, -1}},
             Case{0, 0.5, {0, 0}},
             Case{-0.5, 0, {0, 0}},
             // Halves go towards positive infinity, never towards zero.
             Case{2.5, -2.5, {3, -3}},
             Case{-2.5, 2.5, {-2, 2}},
             // A strictly largest move of q corrects q (from the rounded s and r).
             Case{0.5, -0.125, {0, 0}},
             Case{0.5, 0.125, {1, 0}},
             // Else s, when it moved more than r.
             Case{0.625, -0.125, {1, 0}},
         }) {
        EXPECT_EQ(BoardGeometry::roundCube(c.q, c.r), c.cell) << c.q << "," << c.r;
    }
    // Through the layer: points near a border go to the nearer cell.
    const BoardGeometry board(*HexSize::Normal());
    const runtime::geom::Point a = board.cellCenter(0, 0);
    const runtime::geom::Point b = board.cellCenter(1, 0);
    const double t = 0.49;
    EXPECT_EQ(board.cellForPoint(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t), (Cell{0, 0}));
    EXPECT_EQ(board.cellForPoint(a.x + (b.x - a.x) * (1 - t), a.y + (b.y - a.y) * (1 - t)), (Cell{1, 0}));
}

TEST(BoardGeometry, PointsOffTheBoardGiveCellsOffTheBoard) {
    const BoardGeometry board(*HexSize::Small());
    for (const Cell& point : {board.cellForPoint(-500, -500), board.cellForPoint(1e7, 3),
                              board.cellForPoint(board.layerWidth() + 100, board.layerHeight() / 2)}) {
        EXPECT_FALSE(board.isOnBoard(point.col, point.row)) << point.col << "," << point.row;
    }
    const Cell far = board.cellForPoint(std::nan(""), 1e300);
    EXPECT_FALSE(board.isOnBoard(far.col, far.row));
}
