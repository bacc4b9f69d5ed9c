/*
 * Checks how cells pack their coordinates, measure distance, find neighbours and keep the board's
 * records in step. The index and distance tests need no board, while neighbour lookups do, because
 * a cell reaches its neighbours through the board it is on. Coordinates run from (0, 0) at the
 * centre, and the standard board ends at distance 6. Changes are made through a cell and then
 * checked on both the cell and the board, since each holds part of the state.
 */
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "tavimore/model/board/HexModelType.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using namespace board_test;
using board::HexModelType;

// An index is row * 10000 + column, so a negative column borrows from the row: (-3, 2) packs to
// 19997. Plain division would give row 1 and column 9997; decoding has to go to the nearest
// multiple of 10000 to get back row 2 and column -3.
TEST(HexModel, IndexEncoding) {
    struct Case {
        int32_t column, row, idx;
    };
    const Case cases[] = {
        {0, 0, 0}, {-3, 2, 2 * 10000 - 3}, {3, -2, -(2 * 10000 - 3)}, {-7, -7, -(7 * 10000 + 7)}, {7, 7, 7 * 10000 + 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexModel::idxWithColumnAndRow(c.column, c.row), c.idx) << c.column << "," << c.row;
        EXPECT_EQ(HexModel::columnWithIdx(c.idx), c.column) << c.idx;
        EXPECT_EQ(HexModel::rowWithIdx(c.idx), c.row) << c.idx;
    }
    // Covers the full 15 by 15 square of slots, including corners such as (7, 7) that lie outside
    // the hexagon of cells.
    for (int32_t column = -7; column <= 7; ++column) {
        for (int32_t row = -7; row <= 7; ++row) {
            int32_t idx = HexModel::idxWithColumnAndRow(column, row);
            ASSERT_EQ(HexModel::columnWithIdx(idx), column) << idx;
            ASSERT_EQ(HexModel::rowWithIdx(idx), row) << idx;
        }
    }
    // Exact far beyond the board, negative columns included.
    EXPECT_EQ(HexModel::columnWithIdx(HexModel::idxWithColumnAndRow(-4999, 3)), -4999);
    // Packs to -30000 + 4999 = -25001, one step from the midpoint -25000, where the nearest row
    // would no longer be clear.
    EXPECT_EQ(HexModel::rowWithIdx(HexModel::idxWithColumnAndRow(4999, -3)), -3);
}

// The smallest 32-bit integer splits into -214748 * 10000 - 3648, so even a decoded sentinel names
// no cell on the board. It is written as -2147483647 - 1 because 2147483648 does not fit an int
// before the minus sign is applied.
TEST(HexModel, NoHexSentinelDecodesFarOffTheBoard) {
    EXPECT_EQ(HexModel::NO_HEX_IDX, -2147483647 - 1);
    EXPECT_EQ(HexModel::rowWithIdx(HexModel::NO_HEX_IDX), -214748);
    EXPECT_EQ(HexModel::columnWithIdx(HexModel::NO_HEX_IDX), -3648);
    // -1 is a real cell, one column left of the centre.
    EXPECT_EQ(HexModel::columnWithIdx(-1), -1);
    EXPECT_EQ(HexModel::rowWithIdx(-1), 0);
}

// The distance is the largest of the column difference, the row difference and their sum, signs
// dropped. From (-3, 3) to (3, -3) these are 6, 6 and 0, so 6 steps; from (0, 0) to (2, -1) they
// are 2, 1 and 1, so 2.
TEST(HexModel, Distance) {
    auto at = [](int32_t column, int32_t row) {
        HexModel cell;
        cell.setColumn(column);
        cell.setRow(row);
        return cell;
    };
    EXPECT_EQ(HexModel::distanceBetweenHexModels(at(0, 0), at(2, -1)), 2);
    EXPECT_EQ(HexModel::distanceBetweenHexModels(at(-3, 3), at(3, -3)), 6);
    EXPECT_EQ(HexModel::distanceBetweenHexModels(at(4, -2), at(4, -2)), 0);
    EXPECT_EQ(HexModel::distanceBetweenHexModels(at(-6, 0), at(6, 0)), 12);
    EXPECT_EQ(HexModel::distanceBetweenHexModels(at(0, -6), at(0, 6)), 12);
}

TEST(HexModel, NeighbourCountsOnTheStandardBoard) {
    auto board = standardBoard();
    EXPECT_EQ(board->hexCenter()->count(), 6);
    int corners = 0, edges = 0;
    for (const auto& cell : *board->hexModels()) {
        // A new cell stands at (0, 0), so it serves as the centre without being on the board.
        HexModel centre;
        int32_t distance = HexModel::distanceBetweenHexModels(*cell, centre);
        if (distance < 6) {
            EXPECT_EQ(cell->count(), 6) << position(*cell);
            continue;
        }
        // Holds only on the outer ring, which is why nearer cells are skipped first. There the
        // corners are (0, -6), (6, -6), (6, 0) and their opposites, each with a zero column, row
        // or sum. (1, -6) has the sum -5 and is an edge cell.
        bool corner = cell->column() == 0 || cell->row() == 0 || cell->column() + cell->row() == 0;
        EXPECT_EQ(cell->count(), corner ? 3 : 4) << position(*cell);
        (corner ? corners : edges)++;
    }
    EXPECT_EQ(corners, 6);
    EXPECT_EQ(edges, 30);
    EXPECT_EQ(cellAt(*board, 0, -6)->count(), 3);
    EXPECT_EQ(cellAt(*board, 1, -6)->count(), 4);
}

TEST(HexModel, NeighboursComeInDirectionOrder) {
    auto board = standardBoard();
    auto centre = board->hexCenter();
    auto neighbours = centre->hexModelsWithoutHexModelsToIgnore();
    ASSERT_EQ(neighbours->size(), 6);
    const char* expected[] = {"(0, -1)", "(1, -1)", "(1, 0)", "(0, 1)", "(-1, 1)", "(-1, 0)"};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(position(*neighbours->at(i)), expected[i]);

    // The ignore list works by equality; the result list is appended to.
    auto ignore = typed({cellAt(*board, 1, 0), cellAt(*board, -1, 0)});
    auto result = typed({cellAt(*board, 6, 0)});
    EXPECT_EQ(centre->hexModelsWithoutHexModelsToIgnore(ignore, result), result);
    // One entry was there before and four of the six neighbours are left after the ignore list, so
    // 5.
    ASSERT_EQ(result->size(), 5);
    EXPECT_EQ(position(*result->at(0)), "(6, 0)");
    EXPECT_EQ(position(*result->at(1)), "(0, -1)");
    EXPECT_EQ(position(*result->at(4)), "(-1, 1)");
    EXPECT_EQ(centre->countWithoutHexModelsToIgnore(*ignore), 4);
    // Neither ignored cell touches this corner, so its 3 neighbours all count. Taking the length
    // of the ignore list from count() would give 1.
    EXPECT_EQ(cellAt(*board, 0, -6)->countWithoutHexModelsToIgnore(*ignore), 3);
}

// The lookup undoes hexModelForDirection. The cell itself, a cell two steps away and null all give
// null instead of an error.
TEST(HexModel, DirectionForNeighbour) {
    auto board = standardBoard();
    auto centre = board->hexCenter();
    for (const auto& d : HexDirection::all()) {
        EXPECT_EQ(centre->hexDirectionForHexModel(centre->hexModelForDirection(*d)), d);
    }
    EXPECT_EQ(centre->hexDirectionForHexModel(centre), nullptr);
    EXPECT_EQ(centre->hexDirectionForHexModel(cellAt(*board, 0, -2)), nullptr);
    EXPECT_EQ(centre->hexDirectionForHexModel(nullptr), nullptr);
    // By identity: an equal cell elsewhere is not the neighbour.
    auto lookalike = std::make_shared<HexModel>(HexModelType::Inner());
    lookalike->setColumn(0);
    lookalike->setRow(-1);
    EXPECT_TRUE(lookalike->equals(Value(cellAt(*board, 0, -1))));
    EXPECT_EQ(centre->hexDirectionForHexModel(lookalike), nullptr);
}

// A new board holds just its centre. Placing a cell sets its coordinates, its board and the
// board's slot together, and removing it clears the link on both sides.
TEST(HexModel, PlacingAndRemovingNeighbours) {
    auto board = std::make_shared<BoardModel>();
    board->initialize();
    auto centre = board->hexCenter();
    auto cell = std::make_shared<HexModel>(HexModelType::Outer());
    centre->setHexModelForDirection(cell, *HexDirection::BackwardLeft());
    EXPECT_EQ(position(*cell), "(-1, 1)");
    EXPECT_EQ(cell->boardModel(), board);
    EXPECT_EQ(board->hexModelForIndex(cell->idx()), cell);
    EXPECT_EQ(centre->count(), 1);

    centre->removeHexModelForDirection(*HexDirection::BackwardLeft());
    EXPECT_EQ(cell->boardModel(), nullptr);
    // Relies on the removed cell keeping its coordinates: an index of 0 would find the centre
    // instead of an empty slot.
    EXPECT_EQ(board->hexModelForIndex(cell->idx()), nullptr);
    EXPECT_EQ(board->count(), 1);
    // Nothing to remove there any more.
    centre->removeHexModelForDirection(*HexDirection::BackwardLeft());
    EXPECT_EQ(board->count(), 1);
}

// The board lists the tile and maps its number to the cell's index, here 205 to -1 * 10000 + 2 =
// -9998. Setting the same tile twice must not list it twice, and setting null must take out both
// records.
TEST(HexModel, SectorSetterKeepsTheBoardRecords) {
    auto board = standardBoard();
    auto cell = cellAt(*board, 2, -1);
    auto tile = sector(205);
    cell->setSector(tile);
    ASSERT_EQ(board->sectors()->size(), 1);
    EXPECT_EQ(board->sectorsToHexes()->valueFor(205), cell->idx());

    cell->setSector(tile);  // the same tile again
    EXPECT_EQ(board->sectors()->size(), 1);
    EXPECT_EQ(board->sectorsToHexes()->size(), 1);

    cell->setSector(nullptr);
    EXPECT_EQ(board->sectors()->size(), 0);
    EXPECT_TRUE(board->sectorsToHexes()->isEmpty());
    EXPECT_EQ(cell->sector(), nullptr);
}

// removeSelf cuts the link between cell and board and nothing more. Code that wants the tile's
// records gone as well has to set the sector to null while the cell is still on the board.
TEST(HexModel, RemovedCellKeepsItsTile) {
    auto board = standardBoard();
    auto cell = cellAt(*board, 3, 0);
    auto tile = sector(301);
    cell->setSector(tile);
    cell->removeSelf();
    EXPECT_EQ(cell->boardModel(), nullptr);
    EXPECT_EQ(cell->sector(), tile);
    EXPECT_EQ(board->count(), 126);
    EXPECT_EQ(board->sectors()->size(), 1);  // the board's records are not touched
}

// Without a board, lookups find nothing and a removal does nothing, but changes the board would
// have to record throw. Setting null on a cell with no tile changes nothing, so it passes.
TEST(HexModel, CellOnNoBoard) {
    HexModel cell;
    EXPECT_EQ(cell.hexModelForDirection(*HexDirection::Forward()), nullptr);
    EXPECT_EQ(cell.count(), 0);
    cell.removeHexModelForDirection(*HexDirection::Forward());
    auto owned = std::make_shared<HexModel>();
    EXPECT_ERROR(owned->setSector(sector(101)), runtime::error::UninitializedError, "hex model is not on a board");
    EXPECT_ERROR(owned->setHexModelForDirection(std::make_shared<HexModel>(), *HexDirection::Forward()),
                 runtime::error::UninitializedError, "hex model is not on a board");
    owned->setSector(nullptr);  // no change, nothing to record
}

// Cells compare by coordinates, type and the content of their tile. The hash is the index alone,
// 9998 for (-2, 1), so equal cells share a hash, while cells that differ only in tile or type do
// too.
TEST(HexModel, EqualityIgnoresTheBoard) {
    auto a = standardBoard();
    auto b = standardBoard();
    auto cellA = cellAt(*a, -2, 1);
    auto cellB = cellAt(*b, -2, 1);
    cellA->setSector(sector(207));
    cellB->setSector(sector(207));
    EXPECT_TRUE(cellA->equals(Value(cellB)));
    EXPECT_EQ(cellA->hashCode(), cellB->hashCode());
    EXPECT_EQ(cellA->hashCode(), cellA->idx());

    cellB->sector()->setIsDiscovery(true);
    EXPECT_FALSE(cellA->equals(Value(cellB)));
    cellB->setSector(nullptr);
    EXPECT_FALSE(cellA->equals(Value(cellB)));
    EXPECT_FALSE(cellAt(*a, 0, 0)->equals(Value(cellAt(*b, 0, 1))));
    cellAt(*b, 0, 0)->setHexModelType(HexModelType::Outer());
    EXPECT_FALSE(cellAt(*a, 0, 0)->equals(Value(cellAt(*b, 0, 0))));
    EXPECT_FALSE(cellAt(*a, 0, 0)->equals(Value(nullptr)));
}
