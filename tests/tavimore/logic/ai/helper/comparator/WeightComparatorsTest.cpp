// The weights by which the computer players rank resource types, sectors and hexes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/helper/comparator/HexModelByWeightComparator.h"
#include "tavimore/logic/ai/helper/comparator/HexModelForFightComparator.h"
#include "tavimore/logic/ai/helper/comparator/ResourceByWeightComparator.h"
#include "tavimore/logic/ai/helper/comparator/SectorByWeightComparator.h"
#include "tavimore/logic/support/AIScenario.h"

using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using tavimore::logic::ai::helper::comparator::HexModelByWeightComparator;
using tavimore::logic::ai::helper::comparator::HexModelForFightComparator;
using tavimore::logic::ai::helper::comparator::ResourceByWeightComparator;
using tavimore::logic::ai::helper::comparator::SectorByWeightComparator;

namespace {

// The resource types (money() and the like make population places).
const auto& Money = ResourceType::Money;
// These names refer to the accessors, not to their results, so a type is written Science() or
// Materials() where it is used.
const auto& Science = ResourceType::Science;
const auto& Materials = ResourceType::Materials;

// The order of the arguments is the rank: in the sector weights below the first type adds 0.1, the
// second 0.2 and the third 0.3.
orvik::collection::TypedListPtr<ResourceType> ranked(std::vector<std::shared_ptr<ResourceType>> types) {
    auto list = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& type : types) list->add(type);
    return list;
}

// First: Duduz (the common weights); Third: Rerudo.
std::vector<game_model_test_support::Seat> seats() { return game_model_test_support::firstSeats(3); }

}  // namespace

// The tenths keep the types apart when their whole parts are equal. In the common weights
// materials carry 0.1, science 0.2 and money 0.3; for Rerudo money carries 0.2 and science 0.3.
// The whole part falls as the income or the number of affordable discs grows: common science goes
// from 1.2 at income 4 to 0.2 at income 6.
TEST(ResourceByWeightComparator, TheCommonAndTheRerudoWeights) {
    struct Case {
        std::string what;
        std::shared_ptr<PlayerColor> seat;
        std::shared_ptr<ResourceType> type;
        // Rounds 0 and 1 count as early: common materials with income 2 weigh 100.1 there, but 2.1
        // in round 2.
        int32_t round;
        int32_t income;        // of the type weighed (money: the money income)
        // These actions are taken off the influence index before the discs are counted: 2 - 2
        // gives index 0, from which money income 3 pays for 4 discs, and the common weight drops
        // from 10.3 to 0.3.
        int32_t mainActions;   // performed this round, with influence index 2
        double weight;
    };
    const auto& common = PlayerColor::First();
    const auto& rerudo = PlayerColor::Third();
    const std::vector<Case> cases = {
        {"materials starved in round 0", common, Materials(), 0, 2, 0, 100.1},
        {"materials starved in round 1", common, Materials(), 1, 2, 0, 100.1},
        {"materials income 3 in round 0", common, Materials(), 0, 3, 0, 2.1},
        {"materials starved in round 2", common, Materials(), 2, 2, 0, 2.1},
        {"materials income 4", common, Materials(), 2, 4, 0, 2.1},
        {"materials income 6", common, Materials(), 0, 6, 0, 0.1},
        {"science income 4", common, Science(), 0, 4, 0, 1.2},
        {"science income 6", common, Science(), 0, 6, 0, 0.2},
        // From index 2, income 3 pays for 2 discs; from index 0, for 4.
        {"money with few discs affordable", common, Money(), 0, 3, 0, 10.3},
        {"money with 4 discs affordable", common, Money(), 0, 3, 2, 0.3},
        {"Rerudo science income 6", rerudo, Science(), 0, 6, 0, 2.3},
        {"Rerudo science income 8", rerudo, Science(), 0, 8, 0, 0.3},
        {"Rerudo money with few discs", rerudo, Money(), 0, 3, 0, 10.2},
        {"Rerudo money with 4 discs", rerudo, Money(), 0, 3, 2, 0.2},
        {"Rerudo materials starved in round 0", rerudo, Materials(), 0, 2, 0, 1.1},
        {"Rerudo materials income 6", rerudo, Materials(), 0, 6, 0, 0.1},
    };
    // A new scenario per case keeps the round and the income of one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AIScenario g(seats());
        g.round(c.round);
        g.seat(c.seat).income(c.type, c.income).influenceIndex(2).mainActions(c.mainActions);
        // The comparison needs a tolerance, since tenths such as 0.1 have no exact binary form.
        EXPECT_NEAR(ResourceByWeightComparator::weightForResourceType(c.type, c.seat, g.config()), c.weight, 1e-9);
    }
}

// Materials lead at income 2. Science at income 6 and money with 11 discs both lose their whole
// part, so 0.3 against 0.2 is enough to put money ahead of science.
TEST(ResourceByWeightComparator, TheHeaviestTypeComesFirst) {
    AIScenario g(seats());
    // From index 0, money income 28 pays for 11 discs.
    g.seat(PlayerColor::First()).income(Materials(), 2).income(Science(), 6).income(Money(), 28).influenceIndex(0);
    // Materials, the heaviest, start last, so the sort has to move them to the front.
    auto types = ranked({Money(), Science(), Materials()});
    auto comparator = std::make_shared<ResourceByWeightComparator>(PlayerColor::First(), g.config());
    // A negative result puts the first argument earlier, so a heavier type compares as smaller and
    // an ascending sort lists it first.
    EXPECT_EQ(comparator->compare(runtime::Value(Materials()), runtime::Value(Money())), -1);
    EXPECT_EQ(comparator->compare(runtime::Value(Science()), runtime::Value(Money())), 1);
    EXPECT_EQ(comparator->compare(runtime::Value(Science()), runtime::Value(Science())), 0);
    // equals answers false even when the comparator is given itself, and the hash is 0.
    EXPECT_FALSE(comparator->equals(runtime::Value(comparator)));
    EXPECT_EQ(comparator->hashCode(), 0);
    auto sorted = g.helper()->sortResourceTypes(*types, PlayerColor::First(), g.config());
    EXPECT_EQ(sorted->at(0), Materials());
    EXPECT_EQ(sorted->at(1), Money());
    EXPECT_EQ(sorted->at(2), Science());
}

// The late rounds turn two victory points from 2 * 0.01 into 2 * 10: 21.3 + 0.02 becomes 21.3 + 20
// = 41.3. Two monoliths add another 50.
TEST(SectorByWeightComparator, TheWeightOfASector) {
    struct Case {
        std::string what;
        bool lastTwoRounds;
        int32_t monoliths;
        double weight;
    };
    const std::vector<Case> cases = {
        // 10 + 9 + (1 + 0.1) + (1 + 0.2) + 2 * 0.01
        {"before the last two rounds", false, 0, 21.32},
        {"in the last two rounds", true, 0, 41.3},
        {"with two monoliths", true, 2, 91.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AIScenario g(seats());
        if (c.lastTwoRounds) g.round(g.model()->maximalRound() - 1);
        // Place 0 of planet 0 is the money place. It is occupied, yet it counts its 1.1 beside the
        // 1.2 of the free science place.
        auto tile = g.lay(0, {.number = 1, .planets = {{money(), science()}}, .victoryPoints = 2})
                        .owner(PlayerColor::First())
                        .occupy(0, 0)
                        .monoliths(c.monoliths);
        EXPECT_NEAR(SectorByWeightComparator::weightForSector(tile.sector(), *ranked({Money(), Science(), Materials()}),
                                                              PlayerColor::First(), g.config()),
                    c.weight, 1e-9);
    }
    // A place of two types adds 2 and no rank; an advanced place the seat
    // cannot use is not one to occupy.
    AIScenario g(seats());
    auto tile =
        g.lay(0, {.number = 1, .planets = {{Place{{Money(), Science()}}, materials(true)}}, .victoryPoints = 0});
    // The two-type place gives the plain 2, the advanced materials place 1 and the 0.3 of the
    // third rank. The 10 of the cases above is absent from this sum.
    EXPECT_NEAR(SectorByWeightComparator::weightForSector(tile.sector(), *ranked({Money(), Science(), Materials()}),
                                                          PlayerColor::First(), g.config()),
                9 + 2 + 1 + 0.3, 1e-9);
}

// The two sorts run in opposite directions: sector 102 has no planets, 103 has one money place,
// and 1 has a money and a science place.
TEST(SectorByWeightComparator, SectorsSortPoorestFirstAndHexesWithoutSectorsLast) {
    AIScenario g(seats());
    const auto& first = PlayerColor::First();
    // Three neighbours of hex 0. Nothing is laid on fl, which makes it the hex without a sector.
    int32_t f = g.next(0, F()), b = g.next(0, B()), fl = g.next(0, FL());
    g.lay(0, {.number = 1, .planets = {{money(), science()}}});
    g.lay(f, {.number = 102});
    g.lay(b, {.number = 103, .planets = {{money()}}});

    auto sectors = orvik::collection::TypedList<Sector>::create();
    for (int32_t hex : {0, f, b}) sectors->add(g.tile(hex).sector());
    auto poorFirst = g.helper()->sortSectorsFromPoorToGood(sectors, first, g.config());
    ASSERT_EQ(poorFirst->size(), 3);
    EXPECT_EQ(numbersOf(*poorFirst), (std::vector<int32_t>{102, 103, 1}));

    auto hexes = orvik::collection::TypedList<HexModel>::create();
    // The hex without a sector goes in first and has to come out last.
    for (int32_t hex : {fl, b, 0, f}) hexes->add(g.hex(hex));
    auto goodFirst = g.helper()->sortHexModelsFromGoodToPoor(hexes, first, g.config());
    std::vector<int32_t> order;
    for (const auto& hex : *goodFirst) order.push_back(hex->idx());
    EXPECT_EQ(order, (std::vector<int32_t>{0, b, f, fl}));

    // This comparator is handed the ranked types, while the fight comparator below takes just the
    // colour and the configuration.
    auto comparator = std::make_shared<HexModelByWeightComparator>(ranked({Money(), Science(), Materials()}), first,
                                                                   g.config());
    // A missing sector loses even to a sector without planets, and two hexes that both lack one
    // tie.
    EXPECT_EQ(comparator->compare(runtime::Value(g.hex(fl)), runtime::Value(g.hex(f))), 1);
    EXPECT_EQ(comparator->compare(runtime::Value(g.hex(fl)), runtime::Value(g.hex(g.next(0, BL())))), 0);
    EXPECT_FALSE(comparator->equals(runtime::Value(comparator)));
    EXPECT_EQ(comparator->hashCode(), 0);
}

// Hexes 0 and f tie at 2 points, so the owner of f decides. Hex b has 1 point and a monolith: for
// First that beats 2, for the Ancient colour it stays at 1 and loses.
TEST(HexModelForFightComparator, MoreVictoryPointsFirstThenOwnedSectors) {
    AIScenario g(seats());
    const auto& first = PlayerColor::First();
    int32_t f = g.next(0, F()), b = g.next(0, B());
    g.lay(0, {.number = 1, .victoryPoints = 2});
    g.lay(f, {.number = 102, .victoryPoints = 2}).owner(PlayerColor::Second());
    g.lay(b, {.number = 103, .victoryPoints = 1}).monoliths(1);
    auto comparator = std::make_shared<HexModelForFightComparator>(first, g.config());
    EXPECT_EQ(comparator->compare(runtime::Value(g.hex(f)), runtime::Value(g.hex(0))), -1);
    EXPECT_EQ(comparator->compare(runtime::Value(g.hex(0)), runtime::Value(g.hex(f))), 1);
    EXPECT_EQ(comparator->compare(runtime::Value(g.hex(0)), runtime::Value(g.hex(0))), 0);
    // Hex b has no owner, so a tie at 2 would put f first; the monolith has to count for more than
    // 1 point here.
    EXPECT_EQ(comparator->compare(runtime::Value(g.hex(b)), runtime::Value(g.hex(f))), -1);
    EXPECT_EQ(HexModelForFightComparator::victoryPointsForHexModel(g.hex(b), PlayerColor::Ancient(), *g.model()), 1);
    auto ancients = std::make_shared<HexModelForFightComparator>(PlayerColor::Ancient(), g.config());
    EXPECT_EQ(ancients->compare(runtime::Value(g.hex(b)), runtime::Value(g.hex(f))), 1);
    EXPECT_FALSE(comparator->equals(runtime::Value(comparator)));
    EXPECT_EQ(comparator->hashCode(), 0);
}
