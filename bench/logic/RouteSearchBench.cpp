// The rules' route search against the search over whole paths, on the whole
// 127-cell board full of random tiles and ships: every destination of a
// few ship moves, each routed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/LiteralRouteSearch.h"
#include "tavimore/logic/support/RandomBoard.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using tavimore::model::board::HexModel;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

struct Move {
    int32_t start;
    orvik::collection::TypedListPtr<HexModel> possible;
};

// Four seats on a full random board, every hex explored and most edges
// open, ships of every seat scattered over it; the moves of 24 ships of
// Second from random hexes, each to every hex of its reach with the move
// factor given.
struct RouteBoard {
    explicit RouteBoard(int32_t moveFactor) {
        orvik::random::Random random(77);
        logic_test_support::RandomBoardOdds odds;
        odds.unexploredPercent = 0;
        odds.wormholePercent = 90;
        odds.shipsPercent = 10;
        logic_test_support::layRandomBoard(*model, random, odds);
        const auto& hexes = *model->boardModel()->hexModels();
        while (moves.size() < 24) {
            auto hex = hexes.at(static_cast<int32_t>(random.nextUnsignedInteger() % hexes.size()));
            hex->sector()->addShips(3, *PlayerColor::Second(), *ShipType::Interceptor());
            auto possible = rules->destinationHexesForMoveShipType(ShipType::Interceptor(), moveFactor, hex->idx(),
                                                                   PlayerColor::Second(), model);
            moves.push_back({hex->idx(), possible});
            routes += possible->size();
        }
    }

    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model = factories.standard(game_model_test_support::firstSeats(4));
    std::shared_ptr<tavimore::logic::StandardGameRules> rules =
        quandrel::core::Node::create<tavimore::logic::StandardGameRules>();
    std::vector<Move> moves;
    int64_t routes = 0;
};

template <bool kLiteral>
void routeEveryDestination(benchmark::State& state) {
    RouteBoard board(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        for (const auto& move : board.moves) {
            for (const auto& end : *move.possible) {
                if constexpr (kLiteral) {
                    benchmark::DoNotOptimize(logic_test_support::LiteralRouteSearch::bestRoute(
                        *board.rules, move.start, end->idx(), PlayerColor::Second(), *move.possible, board.model,
                        false));
                } else {
                    benchmark::DoNotOptimize(board.rules->bestRouteToMoveShipType(
                        ShipType::Interceptor(), move.start, end->idx(), PlayerColor::Second(), *move.possible, false,
                        board.model));
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * board.routes);
    state.counters["routes"] = static_cast<double>(board.routes);
}

}  // namespace

// The argument is the move factor (the budget is the design's speed times it).
static void BM_RouteSearch(benchmark::State& state) { routeEveryDestination<false>(state); }
static void BM_RouteSearchLiteral(benchmark::State& state) { routeEveryDestination<true>(state); }
BENCHMARK(BM_RouteSearch)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(BM_RouteSearchLiteral)->Arg(1)->Arg(2)->Arg(3);
