// Stream forms of the board and its cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "support/StreamTestSupport.h"
#include "orvik/collection/HashMap.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace board_test;
using namespace stream_test_support;
using tavimore::model::PlayerColor;
using structure::SpaceStructureType;

namespace {
// A board in play: the centre tile, a turned and owned start tile with an
// occupied place and an orbital, ships of two colours.
std::shared_ptr<BoardModel> boardInPlay() {
    // Tiles are picked by list index, not by number: index 0 is tile 1, 22 is 223 and 35 is 304.
    // Only these three go on the board, hence the 3 sectors the round-trip test expects.
    auto board = standardBoard();
    auto tiles = board::sector::SectorFactory().sectorsForGameType(GameType::Standard());
    board->hexCenter()->setSector(tiles->at(0));
    auto start = tiles->at(22);  // 223
    start->setDirection(HexDirection::BackwardLeft());
    start->setOwnerColor(PlayerColor::Third());
    start->planets()->at(0)->populationPlaces()->at(1)->setIsOccupied(true);
    // The orbital joins the tile's planet list; the round-trip test finds it there at index 3.
    start->addSpaceStructure(1, *SpaceStructureType::Orbital());
    // Each colour that gets ships adds one entry to the arrival history, however many ships it
    // has: 3 ships here, 2 entries.
    start->setShips(2, *PlayerColor::Third(), *ship::ShipType::Interceptor());
    start->setShips(1, *PlayerColor::Fifth(), *ship::ShipType::Cruiser());
    board->hexModelFromHexModelAndDirection(board->hexCenter(), *HexDirection::Backward(), 2)->setSector(start);
    board->hexModelForIndex(HexModel::idxWithColumnAndRow(-4, 1))->setSector(tiles->at(35));
    return board;
}

// "number=hexIndex" in the map's own order.
std::vector<std::string> mapOrder(const orvik::collection::HashMap& map) {
    // Vectors compare entry by entry, so the same pairs in another order count as a difference.
    std::vector<std::string> out;
    for (const Value& e : *map.entrySet()) out.push_back(e.toString());
    return out;
}
}  // namespace

// Equal content is not enough: a reader that copied shared objects could pass equals() and still
// break the board. The pointer checks ask that each cell point to the board just read, that a
// lookup by index give that same cell, and that a listed tile be the very object its cell holds.
TEST(BoardStream, RoundTripKeepsTheBoardAndItsSharing) {
    auto board = boardInPlay();
    auto read = roundTripAs<BoardModel>(Value(board));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(Value(board)));
    EXPECT_TRUE(board->equals(Value(read)));
    // The centre and six rings: 1 + 6 * (1 + 2 + 3 + 4 + 5 + 6) = 127.
    ASSERT_EQ(read->count(), 127);
    for (int32_t i = 0; i < read->count(); ++i) {
        auto cell = read->hexModels()->at(i);
        EXPECT_EQ(cell->boardModel(), read) << position(*cell);
        EXPECT_EQ(read->hexModelForIndex(cell->idx()), cell) << position(*cell);
    }
    ASSERT_EQ(read->sectors()->size(), 3);
    for (const auto& tile : *read->sectors()) {
        auto cell = read->hexModelForSectorNumber(tile->sectorNumber());
        ASSERT_NE(cell, nullptr) << tile->sectorNumber();
        EXPECT_EQ(cell->sector(), tile);
    }
    EXPECT_TRUE(read->sectorsToHexes()->equals(Value(board->sectorsToHexes())));
    EXPECT_EQ(mapOrder(*read->sectorsToHexes()), mapOrder(*board->sectorsToHexes()));
    auto start = read->hexModelForSectorNumber(223)->sector();
    EXPECT_TRUE((dynamic_cast<const board::sector::Orbital*>(start->planets()->at(3).get()) != nullptr));
    EXPECT_EQ(start->direction(), HexDirection::BackwardLeft());
    EXPECT_EQ(start->ownerColor(), PlayerColor::Third());
    EXPECT_EQ(start->playerColorsArrivalHistory()->size(), 2);
    EXPECT_EQ(read->hexCenter()->hexModelType(), board::HexModelType::Inner());
}

// The slots form a 15 by 15 square, so slot i_j is key i * 15 + j: 1_0 is key 15 and 14_14 is key
// 224. The 98 slots without a cell take a key too, and the three records after them bring the
// total to 228.
TEST(BoardStream, RecordKeysInWrittenOrder) {
    auto keys = writtenKeys(Value(boardInPlay()));
    ASSERT_EQ(keys.size(), 228u);
    EXPECT_EQ(keys[0], "hexModels0_0");
    EXPECT_EQ(keys[1], "hexModels0_1");
    EXPECT_EQ(keys[15], "hexModels1_0");
    EXPECT_EQ(keys[224], "hexModels14_14");
    EXPECT_EQ(keys[225], "registeredHexModels");
    EXPECT_EQ(keys[226], "sectors");
    EXPECT_EQ(keys[227], "sectorsToHexes");

    auto board = standardBoard();
    EXPECT_EQ(writtenKeys(Value(board->hexCenter())),
              (std::vector<std::string>{"boardModel", "row", "column", "hexModelType", "sector"}));
}

// The first key of a cell is its board, so writing one cell writes the whole board with it.
TEST(BoardStream, CellReadAloneBringsItsBoard) {
    auto board = boardInPlay();
    auto cell = roundTripAs<HexModel>(Value(board->hexCenter()));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->equals(Value(board->hexCenter())));
    EXPECT_EQ(cell->sector()->sectorNumber(), 1);
}

// addSector fills the tile list and the map but leaves the cell alone. Tile 309, at index 40, is
// the fourth to join and so entry 3. After reading, its number still leads to the cell at (3, -3),
// whose own tile is null.
TEST(BoardStream, TileMapIsStoredAsItStands) {
    auto board = boardInPlay();
    // A map no cell accounts for is read as stored, not rebuilt from the cells.
    board->addSector(board::sector::SectorFactory().sectorsForGameType(GameType::Standard())->at(40),
                     HexModel::idxWithColumnAndRow(3, -3));
    auto read = roundTripAs<BoardModel>(Value(board));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->sectorsToHexes()->size(), 4);
    EXPECT_EQ(mapOrder(*read->sectorsToHexes()), mapOrder(*board->sectorsToHexes()));
    auto cell = read->hexModelForSectorNumber(board->sectors()->at(3)->sectorNumber());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(position(*cell), "(3, -3)");
    EXPECT_EQ(cell->sector(), nullptr);
}

// The document is made by hand with the keys a board writes: null cells, two empty lists, and a
// list where the map belongs. A reader that stored values as it went could have emptied the board
// before it threw, so the test holds only if nothing is replaced until the map has been checked.
TEST(BoardStream, TileMapOfAnotherKindLeavesTheBoardAsItWas) {
    auto board = standardBoard();
    cellAt(*board, 0, 2)->setSector(sector(201));
    auto before = std::static_pointer_cast<BoardModel>(board->clone());
    // Read at the top level, the board's keys are the document's global keys.
    orvik::object::ObjectOutputStream output;
    for (int32_t i = 0; i < BoardModel::BOARD_MAX_COLS; ++i) {
        for (int32_t j = 0; j < BoardModel::BOARD_MAX_ROWS; ++j) {
            output.writeObject(Value(nullptr), "hexModels" + std::to_string(i) + "_" + std::to_string(j));
        }
    }
    output.writeObject(Value(orvik::collection::ArrayList::create()), "registeredHexModels");
    output.writeObject(Value(orvik::collection::ArrayList::create()), "sectors");
    output.writeObject(Value(orvik::collection::ArrayList::create()), "sectorsToHexes");
    orvik::object::ObjectInputStream input(output.takeJsonData());
    EXPECT_ERROR(board->readObject(input), runtime::error::TypeError,
                 "value for key 'sectorsToHexes' is not a HashMap");
    EXPECT_TRUE(board->equals(Value(before)));
    EXPECT_EQ(board->count(), 127);
    EXPECT_NE(board->hexModelForSectorNumber(201), nullptr);
}
