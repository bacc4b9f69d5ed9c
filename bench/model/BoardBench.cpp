/*
 * Measures building the standard board, making the sector table, cloning a board full of tiles and
 * collecting the neighbours of each cell. The two helpers supply the boards: the full one starts
 * as the standard one and gets its tiles by index. Where a benchmark only needs a board to work
 * on, it builds it before its loop, so that set-up is not timed. Results go through DoNotOptimize,
 * which keeps the compiler from dropping the work.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "tavimore/model/GameType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/StandardBoardModelFactoryDelegate.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/TypedList.h"

using namespace tavimore::model;
using board::BoardModel;
using board::HexModel;
using orvik::collection::ArrayList;

namespace {

std::shared_ptr<BoardModel> standardBoard() {
    return board::StandardBoardModelFactoryDelegate().createBoardModelWithData(
        *orvik::collection::HashMap::create());
}

// A board with every standard tile laid, as late in a game.
std::shared_ptr<BoardModel> fullBoard() {
    auto board = standardBoard();
    auto tiles = board::sector::SectorFactory().sectorsForGameType(GameType::Standard());
    // Tile i goes to cell i whatever the rules of placement, so the board needs at least as many
    // cells as there are tiles.
    for (int32_t i = 0; i < tiles->size(); ++i) {
        board->hexModels()->at(i)->setSector(tiles->at(i));
    }
    return board;
}

}  // namespace

// The set-up's one walk over every path of up to six steps.
static void BM_StandardBoard(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(standardBoard()->count());
}
BENCHMARK(BM_StandardBoard);

static void BM_SectorTable(benchmark::State& state) {
    // Made once outside the loop, so only the creation of the table is timed.
    board::sector::SectorFactory factory;
    for (auto _ : state) benchmark::DoNotOptimize(factory.sectorsForGameType(GameType::Standard())->size());
}
BENCHMARK(BM_SectorTable);

// The partial copies of the model clone the board.
static void BM_BoardClone(benchmark::State& state) {
    auto board = fullBoard();
    for (auto _ : state) benchmark::DoNotOptimize(board->clone());
}
BENCHMARK(BM_BoardClone);

// Neighbours of every cell into one reused list.
static void BM_NeighboursOfEveryCell(benchmark::State& state) {
    auto board = standardBoard();
    auto result = orvik::collection::TypedList<HexModel>::create(6);
    for (auto _ : state) {
        int32_t n = 0;
        for (int32_t i = 0; i < board->count(); ++i) {
            // Empties the shared list so that each cell starts without the neighbours of the one
            // before.
            result->clear();
            n += board->hexModels()->at(i)->hexModelsWithoutHexModelsToIgnore(nullptr, result)->size();
        }
        benchmark::DoNotOptimize(n);
    }
    // One item is one cell, so the rate reads as cells per second, not as walks over the board.
    state.SetItemsProcessed(state.iterations() * board->count());
}
BENCHMARK(BM_NeighboursOfEveryCell);
