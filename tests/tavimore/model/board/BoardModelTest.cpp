/*
 * Tests the hex board: its standard layout, lookups, walks, tile bookkeeping, equality and
 * cloning, and the factory that builds it through a delegate. A board holds its cells in
 * registration order, and two further records of the tiles laid: a list of them and a map from
 * tile number to cell index. Laying a tile on a cell must keep both in step. Registration order
 * matters beyond the layout, since a clone lists its tiles in that order and board equality
 * depends on the list's order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "tavimore/model/board/BoardModelFactory.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/PlayerColor.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using namespace board_test;
using board::BoardModelFactory;
using board::HexModelType;
using orvik::collection::HashMap;
using tavimore::model::PlayerColor;

namespace {
// Answers its own board and remembers the data it was given.
class RecordingDelegate : public board::IBoardModelFactoryDelegate {
public:
    // Keeps the address of the caller's map, not a copy, so the test can prove that the factory
    // hands on the same object. The pointer is valid only while that map lives.
    std::shared_ptr<BoardModel> createBoardModelWithData(const orvik::collection::Map& given) override {
        data = &given;
        return board;
    }
    std::shared_ptr<BoardModel> board = std::make_shared<BoardModel>();
    const orvik::collection::Map* data = nullptr;
};

// Turns cells into position strings, so the order of two separate boards can be compared although
// their cell objects differ.
std::vector<std::string> registrationOrder(const BoardModel& board) {
    std::vector<std::string> out;
    for (const auto& cell : *board.hexModels()) out.push_back(position(*cell));
    return out;
}
}  // namespace

TEST(StandardBoard, CellsAndRingClasses) {
    auto board = standardBoard();
    // A centre and six rings: 1 + 6 + 12 + 18 + 24 + 30 + 36 = 127.
    EXPECT_EQ(board->count(), 127);
    int inner = 0, middle = 0, outer = 0;
    // A default cell lies at column 0, row 0. It serves as a point to measure from and is not on
    // the board.
    HexModel centre;
    for (const auto& cell : *board->hexModels()) {
        int32_t distance = HexModel::distanceBetweenHexModels(*cell, centre);
        ASSERT_LE(distance, 6) << position(*cell);
        EXPECT_EQ(cell->boardModel(), board);
        // Looking up a cell by its own index must lead back to the same object.
        EXPECT_EQ(board->hexModelForIndex(cell->idx()), cell);
        const auto& type = cell->hexModelType();
        if (type == HexModelType::Inner()) {
            ++inner;
            EXPECT_LE(distance, 1) << position(*cell);
        } else if (type == HexModelType::Middle()) {
            ++middle;
            EXPECT_EQ(distance, 2) << position(*cell);
        } else {
            ++outer;
            EXPECT_EQ(type, HexModelType::Outer());
            EXPECT_GE(distance, 3) << position(*cell);
        }
    }
    // Inner is the centre plus ring one, 1 + 6 = 7. Middle is ring two with 12, and outer is rings
    // three to six, 18 + 24 + 30 + 36 = 108.
    EXPECT_EQ(inner, 7);
    EXPECT_EQ(middle, 12);
    EXPECT_EQ(outer, 108);
    EXPECT_EQ(cellAt(*board, 1, -1)->hexModelType(), HexModelType::Inner());
    EXPECT_EQ(cellAt(*board, 2, -1)->hexModelType(), HexModelType::Middle());
    EXPECT_EQ(cellAt(*board, 0, -2)->hexModelType(), HexModelType::Middle());
    EXPECT_EQ(cellAt(*board, 3, 0)->hexModelType(), HexModelType::Outer());
    EXPECT_EQ(board->sectors()->size(), 0);
}

// The exact order is pinned because cloned boards list their tiles by it. The first seven cells
// run straight from the centre to the edge at (0, -6).
TEST(StandardBoard, RegistrationOrder) {
    auto order = registrationOrder(*standardBoard());
    ASSERT_EQ(order.size(), 127u);
    const std::vector<std::string> first{"(0, 0)",  "(0, -1)", "(0, -2)", "(0, -3)",  "(0, -4)",  "(0, -5)",
                                         "(0, -6)", "(1, -6)", "(1, -5)", "(-1, -4)", "(-1, -5)", "(2, -6)",
                                         "(2, -5)", "(1, -4)", "(2, -4)", "(1, -3)"};
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 16), first);
    const std::vector<std::string> last{"(-6, 3)", "(-6, 2)", "(-6, 1)", "(-6, 0)"};
    EXPECT_EQ(std::vector<std::string>(order.end() - 4, order.end()), last);
    // The same order on every build.
    EXPECT_EQ(registrationOrder(*standardBoard()), order);
}

TEST(BoardModel, LookupsOffTheGrid) {
    auto board = standardBoard();
    // Column 7 and row 7 are each within the valid range, yet the hexagonal board has no cell
    // there, so a range check alone is not enough.
    EXPECT_EQ(board->hexModelForIndex(HexModel::idxWithColumnAndRow(7, 7)), nullptr);
    EXPECT_EQ(board->hexModelForIndex(HexModel::NO_HEX_IDX), nullptr);
    EXPECT_EQ(board->hexModelForIndex(2147483647), nullptr);
    EXPECT_EQ(board->hexModelForRowAndColumn(-8, 0), nullptr);
    EXPECT_EQ(board->hexModelForRowAndColumn(0, 8), nullptr);
    EXPECT_EQ(position(*board->hexModelForIndex(-1)), "(-1, 0)");
    // Indexes follow column + 10000 * row, so this one is 19997. It must lead to row 2 with column
    // -3, not be read as row 1.
    EXPECT_EQ(position(*board->hexModelForIndex(HexModel::idxWithColumnAndRow(-3, 2))), "(-3, 2)");
    EXPECT_TRUE(BoardModel::isColumnValid(-7));
    EXPECT_FALSE(BoardModel::isRowValid(8));
}

// Unknown indexes are skipped and the order of the rest is kept. When no cell is found, the answer
// is null rather than an empty list, so callers have to test for null.
TEST(BoardModel, IndexListQueries) {
    auto board = standardBoard();
    // 3 is column 3 in row 0, and -10000 is column 0 in row -1.
    auto cells = board->hexModelsForIndexes(*list({Value(3), Value(HexModel::NO_HEX_IDX), Value(-10000)}));
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->size(), 2);
    EXPECT_EQ(position(*cells->at(0)), "(3, 0)");
    EXPECT_EQ(position(*cells->at(1)), "(0, -1)");
    EXPECT_EQ(board->hexModelsForIndexes(*list({Value(HexModel::NO_HEX_IDX), Value(70007)})), nullptr);
    EXPECT_EQ(board->hexModelsForIndexes(*list({})), nullptr);

    auto idxs = board->hexIdxsForHexModels(*cells);
    ASSERT_EQ(idxs->size(), 2);
    EXPECT_EQ(idxs->get(0).number(), 3);
    EXPECT_EQ(idxs->get(1).number(), -10000);
    EXPECT_EQ(board->hexIdxsForHexModels(*TypedList<HexModel>::create()), nullptr);
}

TEST(BoardModel, Walks) {
    auto board = standardBoard();
    auto centre = board->hexCenter();
    const auto& forward = *HexDirection::Forward();
    EXPECT_EQ(position(*board->hexModelFromHexModelAndDirection(centre, forward, 2)), "(0, -2)");
    // A negative count walks the opposite way, so two steps back from the centre end at (0, 2).
    EXPECT_EQ(position(*board->hexModelFromHexModelAndDirection(centre, forward, -2)), "(0, 2)");
    EXPECT_EQ(board->hexModelFromHexModelAndDirection(centre, forward, 0), centre);
    EXPECT_EQ(position(*board->hexModelFromHexModelAndDirection(centre, forward, 6)), "(0, -6)");
    // The edge is six steps from the centre; the seventh leaves the board and gives null.
    EXPECT_EQ(board->hexModelFromHexModelAndDirection(centre, forward, 7), nullptr);
    // The smallest 32-bit integer, written as a subtraction because its digits alone don't fit an
    // int. It has no positive counterpart, so a walk that simply negates the count would overflow.
    EXPECT_EQ(board->hexModelFromHexModelAndDirection(centre, forward, -2147483647 - 1), nullptr);

    auto path = typed({HexDirection::ForwardRight(), HexDirection::BackwardRight(), HexDirection::Backward()});
    // The first two steps lead to (2, -1), and Backward adds one row, which gives (2, 0).
    EXPECT_EQ(position(*board->hexModelFromHexModelAndDirectionPath(centre, *path)), "(2, 0)");
    EXPECT_EQ(board->hexModelFromHexModelAndDirectionPath(centre, *TypedList<HexDirection>::create()), centre);
    auto far = TypedList<HexDirection>::create();
    for (int i = 0; i < 7; ++i) far->add(HexDirection::ForwardLeft());
    EXPECT_EQ(board->hexModelFromHexModelAndDirectionPath(centre, *far), nullptr);
}

TEST(BoardModel, TileNumberToCell) {
    auto board = standardBoard();
    // Number 1 answers the centre even while the board has no tiles.
    EXPECT_EQ(board->hexModelForSectorNumber(1), board->hexCenter());  // before tile 1 is laid
    EXPECT_EQ(board->hexModelForSectorNumber(205), nullptr);
    auto cell = cellAt(*board, -2, 2);
    cell->setSector(sector(205));
    EXPECT_EQ(board->hexModelForSectorNumber(205), cell);
    // No tile but the centre's can be found on the centre.
    board->hexCenter()->setSector(sector(101));
    EXPECT_EQ(board->hexModelForSectorNumber(101), nullptr);
}

// Both records must drop the first tile. Otherwise the map would still lead from 201 to a cell
// that now holds 202.
TEST(BoardModel, SecondTileOnACellReplacesTheFirst) {
    auto board = standardBoard();
    auto cell = cellAt(*board, 0, 2);
    cell->setSector(sector(201));
    auto second = sector(202);
    cell->setSector(second);
    ASSERT_EQ(board->sectors()->size(), 1);
    EXPECT_EQ(board->sectors()->at(0), second);
    ASSERT_EQ(board->sectorsToHexes()->size(), 1);
    EXPECT_EQ(board->sectorsToHexes()->valueFor(202), cell->idx());
}

TEST(BoardModel, EqualityComparesWhereTilesLie) {
    auto a = standardBoard();
    auto b = standardBoard();
    // Both boards share one tile object, so the position is the only thing that can make them
    // differ.
    auto tile = sector(301);
    a->addSector(tile, HexModel::idxWithColumnAndRow(3, 0));
    b->addSector(tile, HexModel::idxWithColumnAndRow(4, 0));
    EXPECT_FALSE(a->equals(Value(b)));
    b->removeSector(tile, 0);
    b->addSector(tile, HexModel::idxWithColumnAndRow(3, 0));
    EXPECT_TRUE(a->equals(Value(b)));
}

// The tiles are equal but distinct objects. Asking to remove b takes out a, which was laid first,
// and b stays in the list. The map has one entry per tile number, so the two share the entry for
// 301 and the removal leaves the map empty.
TEST(BoardModel, RemoveSectorTakesTheFirstEqualTile) {
    auto board = standardBoard();
    auto a = sector(301);
    auto b = sector(301);
    cellAt(*board, 3, 0)->setSector(a);
    cellAt(*board, 4, 0)->setSector(b);
    board->removeSector(b, 0);
    ASSERT_EQ(board->sectors()->size(), 1);
    EXPECT_EQ(board->sectors()->at(0), b);
    EXPECT_TRUE(board->sectorsToHexes()->isEmpty());
}

TEST(BoardModel, FindPlanetAndPlace) {
    auto board = standardBoard();
    auto money = place({Value(ResourceType::Money())});
    auto science = place({Value(ResourceType::Science())}, true);
    // The first planet has one place and the second has two, so a lookup that ignores the planet
    // index can't find the science place.
    auto tile = sector(104, {Value(planet({Value(place({Value(ResourceType::Money())}))})),
                             Value(planet({Value(money), Value(science)}))});
    auto cell = cellAt(*board, 1, 1);
    cell->setSector(tile);
    EXPECT_EQ(board->findPlanet(cell->idx(), 1), tile->planets()->at(1));
    EXPECT_EQ(board->findPlanet(cell->idx(), 2), nullptr);
    EXPECT_EQ(board->findPlanet(cell->idx(), -1), nullptr);
    EXPECT_EQ(board->findPopulationPlace(cell->idx(), 1, 1), science);
    EXPECT_EQ(board->findPopulationPlace(cell->idx(), 1, 2), nullptr);
    EXPECT_EQ(board->findPopulationPlace(cell->idx(), 5, 0), nullptr);
    // A cell without a tile, or no cell at all, answers none.
    EXPECT_EQ(board->findPlanet(0, 0), nullptr);
    EXPECT_EQ(board->findPopulationPlace(HexModel::NO_HEX_IDX, 0, 0), nullptr);
}

TEST(BoardModel, CountWithoutCellsToIgnore) {
    auto board = standardBoard();
    // A null list counts the same as an empty one: nothing is ignored.
    EXPECT_EQ(board->countWithoutHexModelsToIgnore(nullptr), 127);
    EXPECT_EQ(board->countWithoutHexModelsToIgnore(TypedList<HexModel>::create()), 127);
    EXPECT_EQ(board->countWithoutHexModelsToIgnore(typed({board->hexCenter(), cellAt(*board, 6, 0)})),
              125);
}

TEST(BoardModel, RegisteringOffTheGridIsARangeError) {
    auto board = std::make_shared<BoardModel>();
    auto cell = std::make_shared<HexModel>();
    // Valid columns end at 7, so 8 is the first one beyond the grid.
    cell->setColumn(8);
    EXPECT_ERROR(board->registerHexModel(cell), runtime::error::RangeError,
                 "hex position off the board: column 8, row 0");
    // The refusal must come before any change: the board has gained no cell, and the cell has no
    // board set.
    EXPECT_EQ(board->count(), 0);
    EXPECT_EQ(cell->boardModel(), nullptr);
}

TEST(BoardModel, CloneMakesNewCellsAndTiles) {
    auto board = standardBoard();
    auto centreTile = sector(1);
    centreTile->setShips(1, *PlayerColor::Ancient(), 2);
    board->hexCenter()->setSector(centreTile);
    // The centre registers before (2, 0), so the tiles are laid in registration order. The clone
    // lists them in the same order, and the equality checks below depend on that.
    cellAt(*board, 2, 0)->setSector(sector(222));

    auto copy = std::static_pointer_cast<BoardModel>(board->clone());
    EXPECT_TRUE(copy->equals(Value(board)));
    // Equality is checked from both sides, since each board runs its own comparison.
    EXPECT_TRUE(board->equals(Value(copy)));
    EXPECT_EQ(copy->count(), 127);
    EXPECT_EQ(registrationOrder(*copy), registrationOrder(*board));
    for (int32_t i = 0; i < copy->count(); ++i) {
        auto cell = copy->hexModels()->at(i);
        EXPECT_NE(cell, board->hexModels()->at(i));
        // A copied cell must point to the new board. One still tied to the old board would record
        // later tile changes there.
        EXPECT_EQ(cell->boardModel(), copy);
        EXPECT_EQ(copy->hexModelForIndex(cell->idx()), cell);
    }
    auto copiedCell = copy->hexModelForSectorNumber(222);
    ASSERT_NE(copiedCell, nullptr);
    EXPECT_NE(copiedCell, cellAt(*board, 2, 0));
    EXPECT_NE(copiedCell->sector(), cellAt(*board, 2, 0)->sector());
    EXPECT_TRUE(copy->sectorsToHexes()->equals(Value(board->sectorsToHexes())));

    // Changing the copy's centre tile must not reach the original's, which shows that ships are
    // copied and not shared.
    copy->hexCenter()->sector()->addShips(2, *PlayerColor::First(), 0);
    EXPECT_EQ(centreTile->allShipsPerPlayer(*PlayerColor::First()), 0);
    EXPECT_FALSE(copy->equals(Value(board)));
}

TEST(BoardModel, CloneThroughACloningContext) {
    auto board = standardBoard();
    cellAt(*board, 0, 2)->setSector(sector(201, {Value(planet({Value(place({Value(ResourceType::Money())}))}))}));
    orvik::object::CloningContext context;
    auto copy = orvik::object::ObjectUtil::clone(Value(board), &context).cast<BoardModel>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, board);
    EXPECT_TRUE(copy->equals(Value(board)));
    EXPECT_EQ(context.fetchClone(Value(board)).get(), copy.get());
    // The context must know the tile as well as the board, so other objects in the same graph that
    // refer to this tile end up with the board's copy of it.
    EXPECT_EQ(context.fetchClone(Value(cellAt(*board, 0, 2)->sector())).get(), cellAt(*copy, 0, 2)->sector().get());
}

TEST(BoardModel, CloneListsTilesInCellRegistrationOrder) {
    auto board = standardBoard();
    // Laid against registration order: (2, 0) registers after (0, -1).
    cellAt(*board, 2, 0)->setSector(sector(201));
    cellAt(*board, 0, -1)->setSector(sector(101));
    auto copy = std::static_pointer_cast<BoardModel>(board->clone());
    ASSERT_EQ(copy->sectors()->size(), 2);
    EXPECT_EQ(copy->sectors()->at(0)->sectorNumber(), 101);
    EXPECT_EQ(copy->sectors()->at(1)->sectorNumber(), 201);
    // The map from number to cell still matches, because each tile lies on the same cell as
    // before.
    EXPECT_TRUE(copy->sectorsToHexes()->equals(Value(board->sectorsToHexes())));
    EXPECT_FALSE(copy->equals(Value(board)));  // the tile lists differ in order
}

TEST(BoardModelFactory, BuildsThroughItsDelegate) {
    BoardModelFactory factory;
    auto data = HashMap::create();
    data->put(Value("playerData"), Value(list({})));
    // Without a delegate the factory raises an error instead of answering null.
    EXPECT_ERROR(factory.createBoardModelWithData(*data), runtime::error::UninitializedError,
                 "board model factory has no delegate");
    factory.setDelegate(std::make_shared<board::StandardBoardModelFactoryDelegate>());
    auto a = factory.createBoardModelWithData(*data);
    auto b = factory.createBoardModelWithData(*HashMap::create());
    EXPECT_NE(a, b);
    // One call passes player data and the other an empty map, yet the boards are equal: the
    // standard layout does not depend on the data.
    EXPECT_TRUE(a->equals(Value(b)));
    EXPECT_EQ(a->count(), 127);

    auto recorder = std::make_shared<RecordingDelegate>();
    factory.setDelegate(recorder);
    EXPECT_EQ(factory.createBoardModelWithData(*data), recorder->board);
    // Compares addresses, so a factory that passes on a copy of the map would fail.
    EXPECT_EQ(recorder->data, data.get());
}
