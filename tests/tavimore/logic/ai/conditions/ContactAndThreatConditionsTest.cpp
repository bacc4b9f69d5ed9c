// The contact and threat conditions that need no battle estimate.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "tavimore/logic/ai/conditions/AvailableEnemyPlayersHexesAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithAnyPlayerAICondition.h"
#include "tavimore/logic/ai/conditions/IsPlayerAttackedAICondition.h"
#include "tavimore/logic/ai/conditions/IsPlayerReadyForAttackEnemyPlayerAICondition.h"
#include "tavimore/logic/ai/conditions/comparator/HexModelByVictoryPointsComparator.h"
#include "tavimore/logic/ai/conditions/MilitaryConditionTestSupport.h"
#include "tavimore/model/GameModelNode.h"

using namespace logic_test_support::scenario;
using namespace military_condition_test_support;
using logic_test_support::AIScenario;
using namespace tavimore::logic::ai::conditions;
using tavimore::logic::ai::conditions::comparator::
    HexModelByVictoryPointsComparator;

namespace {

// Checks the contact and threat conditions on a small board laid around hex 0. Each test lays
// sectors on the neighbours it needs, builds a condition for First, calls isFulfill and then reads
// the findings from the flow data or from the condition itself. The neighbour indexes come from
// s.next, so s has to be declared before them. The one flow-data object is shared by the
// conditions built through walked, so a finding left by one stays visible while the next is
// evaluated.
class ContactAndThreatTest : public ::testing::Test {
protected:
    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    int32_t f = s.next(0, F());
    int32_t b = s.next(0, B());
    int32_t fr = s.next(0, FR());
    int32_t fl = s.next(0, FL());
    std::shared_ptr<FlowData> data = std::make_shared<FlowData>();

    // Extra constructor arguments go before the colour and the config. The condition is handed the
    // fixture's own data, so a test that needs an untouched walk has to build its condition by
    // hand with another FlowData.
    template <class Condition, class... Args>
    std::shared_ptr<Condition> walked(Args&&... args) {
        auto condition = std::make_shared<Condition>(std::forward<Args>(args)..., first, s.config());
        condition->setFlowData(data);
        return condition;
    }
};

}  // namespace

TEST_F(ContactAndThreatTest, ContactNeedsWormholesOnBothSidesAndListsEachColourOnce) {
    // The wormholes of the sector at f name five sides and leave out B, the one facing hex 0. The
    // sector at fr has no owner, so neither neighbour counts as contact.
    s.lay(0, {.number = 1}).owner(first);
    // Second's sector ahead has no wormhole toward the centre.
    s.lay(f, {.number = 102, .wormholes = {F(), FR(), BR(), BL(), FL()}}).owner(second);
    s.lay(fr, {.number = 103}).owner(nullptr);
    auto none = walked<ContactWithAnyPlayerAICondition>();
    EXPECT_FALSE(none->isFulfill());
    // A failed evaluation leaves the key out altogether instead of storing an empty list.
    EXPECT_FALSE(data->contains("playerColorsInContact"));

    // Two neighbours now belong to Second, yet the list below must hold that colour once, with
    // size 1 and not 2.
    s.lay(b, {.number = 105}).owner(second);
    s.lay(fl, {.number = 110}).owner(second);
    auto met = walked<ContactWithAnyPlayerAICondition>();
    EXPECT_TRUE(met->isFulfill());
    ASSERT_NE(data->playerColorsInContact(), nullptr);
    ASSERT_EQ(data->playerColorsInContact()->size(), 1);
    EXPECT_EQ(data->playerColorsInContact()->at(0), second);
}

TEST_F(ContactAndThreatTest, ReadyToAttackFromTheFourthRound) {
    // Round values count from 0, so 3 is the fourth round and the first in which the condition
    // holds.
    for (auto [round, ready] : std::vector<std::pair<int32_t, bool>>{{0, false}, {1, false}, {2, false}, {3, true},
                                                                     {8, true}}) {
        s.round(round);
        EXPECT_EQ(walked<IsPlayerReadyForAttackEnemyPlayerAICondition>()->isFulfill(), ready) << round;
    }
}

TEST_F(ContactAndThreatTest, AttackedHexesAreTheSeatsBattlesAndGoToTheFightListOnAWalk) {
    // Four cases: hex 0 holds only First's ships, f and b are First's hexes with ships of both
    // players, and fr has ships of both but belongs to Second.
    s.lay(0, {.number = 1}).owner(first).ships(first, ShipType::Cruiser(), 1);
    s.lay(f, {.number = 105}).owner(first).ships(second, ShipType::Interceptor(), 1).ships(first, ShipType::Cruiser(), 1);
    s.lay(b, {.number = 103}).owner(first).ships(second, ShipType::Cruiser(), 1).ships(first, ShipType::Interceptor(), 1);
    s.lay(fr, {.number = 110}).owner(second).ships(first, ShipType::Cruiser(), 1).ships(second, ShipType::Cruiser(), 1);

    // Outside a walk only the finding is kept.
    auto outside = std::make_shared<IsPlayerAttackedAICondition>(first, s.config());
    EXPECT_TRUE(outside->isFulfill());
    // Hex 0 is missing because nobody opposes First there, and fr because the battle there is on
    // Second's hex.
    EXPECT_EQ(indexesOf(outside->attackedHexModels()), (std::vector<int32_t>{f, b}));

    auto onWalk = walked<IsPlayerAttackedAICondition>();
    EXPECT_TRUE(onWalk->isFulfill());
    EXPECT_EQ(indexesOf(data->hexModelsForFight()), (std::vector<int32_t>{f, b}));

    // A later evaluation without battles empties the earlier finding.
    s.tile(f).sector()->setShips(0, *second, *ShipType::Interceptor());
    s.tile(b).sector()->setShips(0, *second, *ShipType::Cruiser());
    // The same object is evaluated a second time after its reset, now that Second's ships are gone
    // from f and b.
    onWalk->reset();
    EXPECT_FALSE(onWalk->isFulfill());
    // The list must be empty but not null, since the flow data still points at it.
    ASSERT_NE(onWalk->attackedHexModels(), nullptr);
    EXPECT_TRUE(onWalk->attackedHexModels()->isEmpty());
    // The fight list is that same list, emptied with it.
    EXPECT_EQ(data->hexModelsForFight(), onWalk->attackedHexModels());
}

TEST_F(ContactAndThreatTest, VictoryPointsComparatorPutsTheMostValuableHexFirst) {
    // Hex 0 and b both have 1 printed point, so only the monolith on b can separate them, while f
    // leads with 9.
    s.lay(0, {.number = 1, .victoryPoints = 1});
    s.lay(f, {.number = 102, .victoryPoints = 9});
    s.lay(b, {.number = 103, .victoryPoints = 1}).monoliths(1);
    HexModelByVictoryPointsComparator comparator(s.player(first), s.config());
    // The input runs from the least to the most valuable hex, so a sort that changed nothing would
    // fail the check below.
    auto hexes = hexesOf(s, {0, b, f});
    orvik::collection::CollectionUtil::sort(*hexes,
                                            std::make_shared<HexModelByVictoryPointsComparator>(s.player(first), s.config()));
    // The monolith counts for the seat.
    EXPECT_EQ(indexesOf(hexes), (std::vector<int32_t>{f, b, 0}));
    // A negative result puts the first argument earlier: f with 9 points precedes hex 0 with 1.
    // Swapping the arguments gives 1, and a hex against itself gives 0.
    EXPECT_EQ(comparator.compare(runtime::Value(s.hex(f)), runtime::Value(s.hex(0))), -1);
    EXPECT_EQ(comparator.compare(runtime::Value(s.hex(0)), runtime::Value(s.hex(f))), 1);
    EXPECT_EQ(comparator.compare(runtime::Value(s.hex(0)), runtime::Value(s.hex(0))), 0);
    // This equals compares the comparator with a hex, not two hexes, so it is false even though
    // compare can return 0.
    EXPECT_FALSE(comparator.equals(runtime::Value(s.hex(0))));
    EXPECT_EQ(comparator.hashCode(), 0);
}

TEST_F(ContactAndThreatTest, EnemyHexesInReachAreOthersSectorsAndEmptyUnownedOnesInRange) {
    s.lay(0, {.number = 1}).owner(first).ships(first, ShipType::Interceptor(), 1);
    s.lay(f, {.number = 102, .victoryPoints = 2});                    // unowned, empty: listed
    s.lay(b, {.number = 103, .victoryPoints = 3}).ancients(1);        // ancients: never
    s.lay(fr, {.number = 105, .victoryPoints = 1});                   // below the range
    s.lay(fl, {.number = 110, .victoryPoints = 3}).owner(second);     // another player's: listed first
    auto condition = walked<AvailableEnemyPlayersHexesAICondition>();
    // The upper bound is the largest int32_t, which leaves the range open at the top; only the
    // lower bound of 2 excludes anything.
    condition->initWithBothVictoryPoints(2, 2147483647);
    EXPECT_TRUE(condition->isFulfill());
    EXPECT_EQ(indexesOf(data->hexModelsForFight()), (std::vector<int32_t>{fl, f}));

    // Both ends of the range are inclusive: with 2 to 2, f with 2 points stays and fl with 3 drops
    // out. The list in the shared flow data then holds f alone, so nothing of the earlier result
    // remains in it.
    auto narrow = walked<AvailableEnemyPlayersHexesAICondition>();
    narrow->initWithBothVictoryPoints(2, 2);
    EXPECT_TRUE(narrow->isFulfill());
    EXPECT_EQ(indexesOf(data->hexModelsForFight()), (std::vector<int32_t>{f}));
}

TEST_F(ContactAndThreatTest, BoundShipsAndStarbasesStartNoReachButDreadnoughtsReachAsInterceptors) {
    s.lay(0, {.number = 1}).owner(first).ships(first, ShipType::Interceptor(), 1).ships(first, ShipType::Starbase(), 1);
    s.lay(f, {.number = 102, .victoryPoints = 2});
    // The route from 0 to f takes the only Interceptor, which leaves just the Starbase. The sector
    // at f would fit the range with its 2 points, but no ship is left to reach it.
    data->setAllRouteMaps(routeMapsOf({{routeOf(s, first, ShipType::Interceptor(), {0, f})}}));
    auto bound = walked<AvailableEnemyPlayersHexesAICondition>();
    bound->initWithBothVictoryPoints(2, 2147483647);
    EXPECT_FALSE(bound->isFulfill());
    EXPECT_FALSE(data->contains("hexModelsForFight"));

    // Two sectors away: within an Interceptor's reach from a Dreadnought's hex.
    int32_t far = s.next(f, F());
    s.lay(far, {.number = 201, .victoryPoints = 3});
    // The sectors b, 0, f and far lie in a straight line, so far is three steps from the
    // Dreadnought.
    s.lay(b, {.number = 103}).owner(first).ships(first, ShipType::Dreadnought(), 1);
    // A new flow-data object carries no route maps, so the binding stored in data does not apply
    // to this condition.
    auto fresh = std::make_shared<FlowData>();
    auto dreadnought = std::make_shared<AvailableEnemyPlayersHexesAICondition>(first, s.config());
    dreadnought->setFlowData(fresh);
    dreadnought->initWithBothVictoryPoints(2, 2147483647);
    EXPECT_TRUE(dreadnought->isFulfill());
    // The sector at far is worth 3 points and comes before f with 2; b is First's own and is not
    // listed.
    EXPECT_EQ(indexesOf(fresh->hexModelsForFight()), (std::vector<int32_t>{far, f}));
}
