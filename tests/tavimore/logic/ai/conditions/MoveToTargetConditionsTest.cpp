// The move gates, the route maps of the move-to-target condition and their move budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "tavimore/logic/ai/conditions/CanFightAICondition.h"
#include "tavimore/logic/ai/conditions/CanMoveAICondition.h"
#include "tavimore/logic/ai/conditions/CanMoveFleetToTargetAICondition.h"
#include "tavimore/logic/ai/conditions/IsAnyShipToMoveAICondition.h"
#include "tavimore/logic/ai/conditions/IsMovePreparedAICondition.h"
#include "tavimore/logic/ai/conditions/MilitaryConditionTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/aiplayer/aidecision/AIReservedShipsForMove.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

using namespace logic_test_support::scenario;
using namespace military_condition_test_support;
using logic_test_support::AIScenario;
using namespace tavimore::logic::ai::conditions;
using tavimore::model::player::aiplayer::aidecision::AIReservedShipsForMove;
using namespace tavimore::model::speciesability;

namespace {

// Routes as the hex indexes they pass, map by map.
std::vector<std::vector<std::vector<int32_t>>> pathsOf(const FlowData::List<AIRouteMap>& maps) {
    // No maps written and an empty list of maps both come out as an empty result.
    std::vector<std::vector<std::vector<int32_t>>> paths;
    if (!maps) return paths;
    for (const auto& map : *maps) {
        // The reference points into paths and stays valid for this pass, because paths grows again
        // only when the next map begins. A map without routes still leaves its empty entry, so
        // positions match the maps.
        auto& routes = paths.emplace_back();
        for (const auto& route : *map) routes.push_back(indexesOf(route->hexesInRoute()));
    }
    return paths;
}

// All conditions made by walked share one flow data, so what a test or an earlier condition wrote
// is seen by the next. The board is not laid by the fixture; a test calls board() itself before it
// places ships or builds forecasts.
class MoveToTargetTest : public ::testing::Test {
protected:
    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    // Members are initialised in the order they are declared, so s must stay above these, and f
    // above ff, which is derived from it.
    int32_t f = s.next(0, F());
    int32_t ff = s.next(f, F());
    int32_t b = s.next(0, B());
    std::shared_ptr<FlowData> data = std::make_shared<FlowData>();

    // The centre, the battle place ahead of it, a sector beyond it and one behind the centre.
    void board() {
        s.lay(0, {.number = 1}).owner(first);
        s.lay(f, {.number = 102}).ships(second, ShipType::Interceptor(), 1);
        s.lay(ff, {.number = 201});
        s.lay(b, {.number = 103}).owner(first);
    }

    std::shared_ptr<BattleForecast> forecastAt(int32_t hex, const std::vector<std::shared_ptr<ShipType>>& types) {
        // Place and fleet are what the tests vary; the null second argument and the 0.9 are the
        // same for all forecasts.
        return std::make_shared<BattleForecast>(fleetOf(first, types), nullptr, s.hex(hex), 0.9);
    }

    // Does more than read a number: it also offers the move action to the seat. Tests therefore
    // call it once, and even where they have no use for the factor.
    int32_t moveFactor() { return offer<MoveSpeciesAbility>(s, first)->moveFactor(); }

    // Sets the influences and the moves already promised so the budget is the one given.
    void budget(int32_t factor, int32_t moves) {
        // The budget is factor times influences, less the moves already reserved. With a factor of
        // 3 and 5 moves wanted, 295 are reserved and 300 - 295 leaves 5.
        data->setPotentialInfluencesToUse(100);
        data->setReservedMoves(factor * 100 - moves);
    }

    // Asks the model for the cost of one Interceptor's route instead of fixing a number, so the
    // budgets follow the rules in force. The tiles on the way must be laid first; for two ships
    // the caller doubles the result.
    int32_t movesOf(const std::vector<int32_t>& hexes) {
        return routeOf(s, first, ShipType::Interceptor(), hexes)->movesCount(*s.model());
    }

    // Builds a new condition each time, so no verdict is carried over, while the flow data is
    // shared and does carry over.
    template <class Condition>
    std::shared_ptr<Condition> walked() {
        auto condition = std::make_shared<Condition>(first, s.config());
        condition->setFlowData(data);
        return condition;
    }
};

}  // namespace

TEST_F(MoveToTargetTest, GatesFollowTheOfferedActions) {
    s.lay(0, {.number = 1});
    EXPECT_FALSE(walked<CanMoveAICondition>()->isFulfill());
    EXPECT_FALSE(walked<CanFightAICondition>()->isFulfill());
    // The offers add up from here on. Influence alone does not open the fight gate, influence with
    // upgrade does, and the move gate stays shut until the move action itself is there.
    offer<InfluenceSpeciesAbility>(s, first);
    EXPECT_FALSE(walked<CanFightAICondition>()->isFulfill());
    offer<UpgradeSpeciesAbility>(s, first);
    EXPECT_TRUE(walked<CanFightAICondition>()->isFulfill());
    EXPECT_FALSE(walked<CanMoveAICondition>()->isFulfill());
    offer<MoveSpeciesAbility>(s, first);
    EXPECT_TRUE(walked<CanMoveAICondition>()->isFulfill());

    EXPECT_FALSE(walked<IsAnyShipToMoveAICondition>()->isFulfill());
    // Three states are told apart: no list written, a list without maps, and a list with one
    // route. The last is enough for the gate even though its route {0} never leaves its hex.
    data->setAllRouteMaps(routeMapsOf({}));
    EXPECT_FALSE(walked<IsAnyShipToMoveAICondition>()->isFulfill());
    data->setAllRouteMaps(routeMapsOf({{routeOf(s, first, ShipType::Interceptor(), {0})}}));
    EXPECT_TRUE(walked<IsAnyShipToMoveAICondition>()->isFulfill());
}

TEST_F(MoveToTargetTest, ARouteMapWithinTheBudgetIsAcceptedAndItsShipsAndMovesReserved) {
    board();
    s.tile(ff).ships(first, ShipType::Interceptor(), 2);
    int32_t factor = moveFactor();
    budget(factor, 100);
    auto held = std::make_shared<AIReservedShipsForMove>();
    // The test keeps its own pointer to the reservations, so it can read afterwards what the
    // condition added to the same object.
    data->setReservedShips(held);
    data->setBattleForecasts(forecastsOf({forecastAt(f, {ShipType::Interceptor(), ShipType::Interceptor()})}));

    auto condition = walked<CanMoveFleetToTargetAICondition>();
    EXPECT_TRUE(condition->isFulfill());
    EXPECT_EQ(pathsOf(data->allRouteMaps()), (std::vector<std::vector<std::vector<int32_t>>>{{{ff, f}, {ff, f}}}));
    // Both must be the very same list: the condition hands out what it stored in the flow data.
    EXPECT_EQ(condition->routeMaps(), data->allRouteMaps());
    // Starts from the amount that budget() reserved and adds the cost of both routes, one per
    // ship.
    EXPECT_EQ(data->reservedMoves(), factor * 100 - 100 + 2 * movesOf({ff, f}));
    // Ships are reserved under the hex they leave, ff, and not under the battle place they are
    // heading for.
    EXPECT_EQ(held->shipsCountReservedForShipType(*ShipType::Interceptor(), ff), 2);
}

TEST_F(MoveToTargetTest, OverTheBudgetALongRouteTakesTheRestOutsideTheLastRound) {
    board();
    s.tile(b).ships(first, ShipType::Interceptor(), 2);
    s.lay(s.next(0, FR()), {.number = 105}).ships(first, ShipType::Cruiser(), 1);
    int32_t factor = moveFactor();
    int32_t moves = 2 * movesOf({b, 0, f});
    // One move short of what the two ships need, the smallest shortfall that puts the map over the
    // budget.
    budget(factor, moves - 1);
    data->setReservedShips(std::make_shared<AIReservedShipsForMove>());
    // The Cruiser has a forecast of its own so that there is a second place that could claim
    // moves. The order counts: the first forecast uses up the budget.
    data->setBattleForecasts(forecastsOf({forecastAt(f, {ShipType::Interceptor(), ShipType::Interceptor()}),
                                          forecastAt(ff, {ShipType::Cruiser()})}));

    EXPECT_TRUE(walked<CanMoveFleetToTargetAICondition>()->isFulfill());
    // The whole budget is taken: the second place gets nothing.
    EXPECT_EQ(pathsOf(data->allRouteMaps()), (std::vector<std::vector<std::vector<int32_t>>>{{{b, 0, f}, {b, 0, f}}}));
    // What is reserved is the budget that was left and not the full cost: factor * 100 - (moves -
    // 1) plus moves - 1 gives exactly factor * 100.
    EXPECT_EQ(data->reservedMoves(), factor * 100);
}

// The same ships, routes and shortfall as in the test before, with the round as the difference
// that matters: the long route no longer helps a map that is over the budget.
TEST_F(MoveToTargetTest, InTheLastRoundARouteMapOverTheBudgetIsNeverAccepted) {
    board();
    s.lastRound();
    s.tile(b).ships(first, ShipType::Interceptor(), 2);
    int32_t factor = moveFactor();
    int32_t moves = 2 * movesOf({b, 0, f});
    budget(factor, moves - 1);
    data->setReservedShips(std::make_shared<AIReservedShipsForMove>());
    data->setBattleForecasts(forecastsOf({forecastAt(f, {ShipType::Interceptor(), ShipType::Interceptor()})}));

    EXPECT_FALSE(walked<CanMoveFleetToTargetAICondition>()->isFulfill());
    EXPECT_EQ(data->allRouteMaps(), nullptr);
    // The reserved moves stay as budget() left them, so a refusal here costs nothing.
    EXPECT_EQ(data->reservedMoves(), factor * 100 - (moves - 1));
}

TEST_F(MoveToTargetTest, SingleStepRoutesOverTheBudgetAreRefusedYetKeepTheirMoves) {
    board();
    // From ff the battle place is a single step away, so there is no long route that could take
    // the rest of the budget as in the test with ships at b.
    s.tile(ff).ships(first, ShipType::Interceptor(), 2);
    int32_t factor = moveFactor();
    int32_t moves = 2 * movesOf({ff, f});
    budget(factor, moves - 1);
    data->setReservedShips(std::make_shared<AIReservedShipsForMove>());
    data->setBattleForecasts(forecastsOf({forecastAt(f, {ShipType::Interceptor(), ShipType::Interceptor()})}));

    EXPECT_FALSE(walked<CanMoveFleetToTargetAICondition>()->isFulfill());
    // The key must be absent, which is stricter than a null or empty list.
    EXPECT_FALSE(data->contains("allRouteMaps"));
    // The refused routes are still added in full: with a shortfall of one the total ends at factor
    // * 100 + 1. A later condition in the same walk finds no budget left.
    EXPECT_EQ(data->reservedMoves(), factor * 100 - (moves - 1) + moves);
}

TEST_F(MoveToTargetTest, NoBudgetOrNoForecastPlansNothing) {
    board();
    s.tile(ff).ships(first, ShipType::Interceptor(), 1);
    // Called to offer the move action; the missing influences and not a missing action must be
    // what stops the condition.
    moveFactor();
    data->setBattleForecasts(forecastsOf({forecastAt(f, {ShipType::Interceptor()})}));
    EXPECT_FALSE(walked<CanMoveFleetToTargetAICondition>()->isFulfill());
    // Without influences the condition gives up before it touches the reserved moves, so the key
    // is never created.
    EXPECT_FALSE(data->contains("reservedMoves"));

    data->setPotentialInfluencesToUse(1);
    // One influence allows one factor's worth of moves, and the 1000 already promised are meant to
    // outweigh it. Both values are now present, and it is the used-up budget that refuses.
    data->setReservedMoves(1000);
    EXPECT_FALSE(walked<CanMoveFleetToTargetAICondition>()->isFulfill());
    EXPECT_EQ(data->allRouteMaps(), nullptr);
}

TEST_F(MoveToTargetTest, OnlyFreeUnreservedShipsOutsideTheBattlePlaceGoAndTheNearestFirst) {
    board();
    int32_t bb = s.next(b, B());
    // Second's Cruiser in the same sector ties this Interceptor down, so it must not appear in a
    // route.
    s.lay(bb, {.number = 202}).ships(first, ShipType::Interceptor(), 1).ships(second, ShipType::Cruiser(), 1);
    s.tile(f).ships(first, ShipType::Interceptor(), 1);
    s.tile(b).ships(first, ShipType::Interceptor(), 1);
    s.tile(ff).ships(first, ShipType::Interceptor(), 2);
    int32_t factor = moveFactor();
    budget(factor, 100);
    auto held = std::make_shared<AIReservedShipsForMove>();
    // One of the two beyond holds a won hex.
    held->reserveShipTypeWithCount(*ShipType::Interceptor(), 1, ff);
    data->setReservedShips(held);
    data->setBattleForecasts(forecastsOf({forecastAt(f, {ShipType::Interceptor(), ShipType::Interceptor()})}));

    auto condition = walked<CanMoveFleetToTargetAICondition>();
    EXPECT_TRUE(condition->isFulfill());
    // Neither the ship already at the battle place nor the one sharing its sector with Second.
    auto paths = pathsOf(data->allRouteMaps());
    // Must stop the test on failure, because paths[0] is read next.
    ASSERT_EQ(paths.size(), 1u);
    std::vector<std::vector<int32_t>> routes = paths[0];
    EXPECT_EQ(routes.size(), 2u);
    // Searched for rather than compared in sequence, as the order of the two routes is not part of
    // what is checked here.
    EXPECT_NE(std::find(routes.begin(), routes.end(), std::vector<int32_t>{ff, f}), routes.end());
    EXPECT_NE(std::find(routes.begin(), routes.end(), std::vector<int32_t>{b, 0, f}), routes.end());

    // A fleet of one takes the nearer ship.
    auto single = std::make_shared<FlowData>();
    // A second walk with flow data of its own, so neither the maps nor the reservations of the
    // first one count. Reserved moves are left unset, and the walk still finds a budget.
    single->setPotentialInfluencesToUse(10);
    single->setReservedShips(std::make_shared<AIReservedShipsForMove>());
    single->setBattleForecasts(forecastsOf({forecastAt(f, {ShipType::Interceptor()})}));
    // Built by hand because walked() would attach the shared flow data.
    auto nearest = std::make_shared<CanMoveFleetToTargetAICondition>(first, s.config());
    nearest->setFlowData(single);
    EXPECT_TRUE(nearest->isFulfill());
    // The ship at ff is one step away and the one at b two, so ff is chosen.
    EXPECT_EQ(pathsOf(single->allRouteMaps()), (std::vector<std::vector<std::vector<int32_t>>>{{{ff, f}}}));
}

TEST_F(MoveToTargetTest, TwoBattlePlacesMakeOneNewRouteMapAfterTheEarlierOnes) {
    board();
    int32_t fr = s.next(0, FR());
    s.lay(fr, {.number = 105}).ships(second, ShipType::Cruiser(), 1);
    s.tile(ff).ships(first, ShipType::Interceptor(), 2);
    // The centre is next to fr, so the Cruiser reaches the second place in a single step.
    s.tile(0).ships(first, ShipType::Cruiser(), 1);
    int32_t factor = moveFactor();
    budget(factor, 100);
    // An earlier route map already sends one Interceptor from beyond.
    data->setAllRouteMaps(routeMapsOf({{routeOf(s, first, ShipType::Interceptor(), {ff, f})}}));
    data->setReservedShips(std::make_shared<AIReservedShipsForMove>());
    // The first forecast wants two Interceptors and gets the one that is left, so a fleet may be
    // sent incomplete. The two forecasts for fr are rivals: the Interceptor is already spent on f,
    // and just the Cruiser's is served.
    data->setBattleForecasts(forecastsOf({forecastAt(f, {ShipType::Interceptor(), ShipType::Interceptor()}),
                                          forecastAt(fr, {ShipType::Cruiser()}),
                                          forecastAt(fr, {ShipType::Interceptor()})}));

    auto condition = walked<CanMoveFleetToTargetAICondition>();
    EXPECT_TRUE(condition->isFulfill());
    auto paths = pathsOf(data->allRouteMaps());
    // The earlier map keeps its position and the routes to both places share one new map behind
    // it, so two places do not mean two maps.
    ASSERT_EQ(paths.size(), 2u);
    // Only one Interceptor is left beyond; at the second place the Cruiser's single step beats none.
    EXPECT_EQ(paths[1], (std::vector<std::vector<int32_t>>{{ff, f}, {0, fr}}));
}

TEST_F(MoveToTargetTest, MovePreparedWhenAMapFitsOrALongRouteStartsBeforeTheLastRound) {
    board();
    int32_t factor = moveFactor();
    // influences of 0 means that the potential is not written at all, which leaves no budget.
    struct Case {
        std::vector<int32_t> route;
        int32_t influences;
        bool lastRound;
        bool prepared;
    };
    // Without a budget the single step is not prepared, while the two-step route is, until the
    // last round takes that exception away. In the last case one influence covers the single step,
    // so the map fits and the round does not matter.
    for (const Case& c : {Case{{ff, f}, 0, false, false}, Case{{b, 0, f}, 0, false, true},
                          Case{{b, 0, f}, 0, true, false}, Case{{ff, f}, 1, true, true}}) {
        // The scenario is shared by all cases, so the round is set in both directions; otherwise a
        // last round would carry over into the cases after it.
        if (c.lastRound) s.lastRound();
        else s.round(0);
        auto walk = std::make_shared<FlowData>();
        if (c.influences) walk->setPotentialInfluencesToUse(c.influences);
        walk->setAllRouteMaps(routeMapsOf({{routeOf(s, first, ShipType::Interceptor(), c.route)}}));
        // Moves already promised do not count here.
        walk->setReservedMoves(factor * 100);
        auto condition = std::make_shared<IsMovePreparedAICondition>(first, s.config());
        condition->setFlowData(walk);
        EXPECT_EQ(condition->isFulfill(), c.prepared) << c.route.size() << c.influences << c.lastRound;
    }
    auto empty = std::make_shared<IsMovePreparedAICondition>(first, s.config());
    // No route maps were ever written to the shared flow data in this test, and without a map
    // nothing is prepared.
    empty->setFlowData(data);
    EXPECT_FALSE(empty->isFulfill());
}
