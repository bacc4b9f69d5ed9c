// The helper's resources, trade, diplomacy and orderings.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/graph/FlowData.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/species/SpeciesFactory.h"

using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using tavimore::logic::ai::graph::FlowData;
using tavimore::logic::ai::conditions::AICondition;
using tavimore::logic::ai::helper::AIHelperNode;
using tavimore::model::species::SpeciesFactory;

namespace {

using Types = std::vector<std::shared_ptr<ResourceType>>;

orvik::collection::TypedListPtr<ResourceType> typesOf(const Types& types) {
    auto list = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& type : types) list->add(type);
    return list;
}

// Copies the list into a vector so that EXPECT_EQ can compare contents and order. The elements are
// shared pointers, so they match only when both sides hold the same type object.
Types typesIn(const orvik::collection::TypedListPtr<ResourceType>& list) {
    Types types;
    for (const auto& type : *list) types.push_back(type);
    return types;
}

// The resource types (Money() and the like make population places).
const auto& Money = ResourceType::Money;
// These are references to functions, not to types. The type is fetched when a test calls
// Science(), not while the file's globals are being initialised.
const auto& Science = ResourceType::Science;
const auto& Materials = ResourceType::Materials;

// First: Duduz (trades 3 for 1); Fifth: Zadur (4 for 1); Sixth: Terran (2 for 1).
std::vector<game_model_test_support::Seat> traders() {
    return {{PlayerColor::First(), SpeciesFactory::duduzSpecies()},
            {PlayerColor::Fifth(), SpeciesFactory::zadurSpecies()},
            {PlayerColor::Sixth(), SpeciesFactory::terranDirectorateSpecies()}};
}

class AIHelperTradeTest : public ::testing::Test {
protected:
    // Seats all three species, so a test can pick a trade ratio by picking a colour.
    AIScenario s{traders()};
    const AIHelperNode& helper = *s.helper();
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
};

}  // namespace

TEST_F(AIHelperTradeTest, AffordableInfluenceDiscsFollowTheUpkeepOfTheTrack) {
    struct Case {
        int32_t money;
        int32_t startIndex;
        int32_t discs;
    };
    // The standard track's upkeep: 0, 0, -1, -2, -3, -5, -7, -10, -13, -17, -21, -25, -30.
    const std::vector<Case> cases = {
        {3, 2, 2},     // indexes 3, 4 and 5 leave 2, 1 and -1
        {-1, 0, 0},    // no money, no disc
        {0, 0, 1},     // index 1 costs nothing more
        {1, -1, 3},    // below the track reads index 0: indexes 0, 1, 2 leave 1, 1, 0
        {100, 0, 12},  // up to the last index
        {100, 12, 0},  // nothing beyond the last
    };
    auto player = s.player(first);
    // The last two rows rely on this length: from index 0 there are 12 further indexes to reach,
    // from index 12 none.
    ASSERT_EQ(player->influenceTrack()->influenceMaxIndex(), 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " from " + std::to_string(c.startIndex));
        // The money passed in has already paid the upkeep of the start index, so only the
        // difference is charged. From index 2 (upkeep -1) with 3 money, index 4 costs 3 - 1 = 2
        // more and leaves 1, while index 5 costs 5 - 1 = 4 more and leaves -1. The count stops
        // there at 2 discs; a balance of exactly 0 is still accepted.
        EXPECT_EQ(AIHelperNode::potentialInfluencesToUseWithMoneyAfterUpkeep(c.money, c.startIndex, player), c.discs);
    }
}

TEST_F(AIHelperTradeTest, ReservationsAreTakenFromTheStock) {
    auto condition = std::make_shared<AICondition>(first, s.config());
    condition->setFlowData(std::make_shared<FlowData>());
    condition->addReservedResourcesForResourceType(*Money(), 5);
    condition->addReservedResourcesForResourceType(*Science(), -2);
    s.seat(first).resources(Money(), 3).resources(Science(), 1).resources(Materials(), 4);
    // Each reservation is subtracted with no floor at zero: 3 - 5 gives -2 money. A negative
    // reservation therefore adds to the stock, 1 - (-2) = 3 science, and a type without one keeps
    // its amount. Code reading the stock afterwards must cope with values below zero.
    condition->applyReservedResourcesToPlayerModel(s.player(first));
    EXPECT_EQ(s.player(first)->resourcesForType(*Money()), -2);
    EXPECT_EQ(s.player(first)->resourcesForType(*Science()), 3);
    EXPECT_EQ(s.player(first)->resourcesForType(*Materials()), 4);
}

TEST_F(AIHelperTradeTest, ATradeIsCountedOnOptimisticallyAndCappedByTheRatio) {
    struct Case {
        std::shared_ptr<PlayerColor> seat;
        std::shared_ptr<ResourceType> type;
        int32_t moneyIncome;
        int32_t gained;
    };
    // For materials at sufficient income the gain shrinks as the ratio gets worse: 2 at 2 for 1, 1
    // at 3 for 1, 0 at 4 for 1. The gain of 12 equals what a single stock of 24 brings at 2 for 1;
    // both other stocks together would bring 24.
    const std::vector<Case> cases = {
        // Materials only with science or money income of 6 or more.
        {PlayerColor::Sixth(), Materials(), 4, 0},
        {PlayerColor::Sixth(), Materials(), 6, 2},
        {PlayerColor::First(), Materials(), 6, 1},
        {PlayerColor::Fifth(), Materials(), 6, 0},
        // Other types need no income, and only ratio 2 counts on more than 1.
        {PlayerColor::Sixth(), Money(), 2, 12},
        {PlayerColor::First(), Science(), 2, 1},
        {PlayerColor::Fifth(), Science(), 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat->toString() + " " + c.type->toString());
        AIScenario g{traders()};
        // 24 of each type is enough for several trades at every ratio, even 24 / 4 = 6 for the
        // worst one. A gain of 0 or 1 thus comes from the rules under test and not from a short
        // stock.
        g.seat(c.seat).resources(Money(), 24).resources(Science(), 24).resources(Materials(), 24);
        // Science income stays at 2, below the threshold of 6, so money income alone decides the
        // materials rows.
        g.seat(c.seat).income(Money(), c.moneyIncome).income(Science(), 2);
        g.helper()->applyResourcesFromTradeForResourceType(c.type, g.player(c.seat), g.config());
        EXPECT_EQ(g.player(c.seat)->resourcesForType(*c.type), 24 + c.gained);
        // Nothing is taken from what would be traded away.
        for (const auto& other : ResourceType::all()) {
            // The method raises the wanted type in the player's stock and leaves the others as
            // they were, so the total grows: 24, 24, 24 becomes 36, 24, 24 in the first money row.
            // The result is an estimate of what could be had, not the state after a real trade.
            if (other != c.type) {
                EXPECT_EQ(g.player(c.seat)->resourcesForType(*other), 24);
            }
        }
    }
}

TEST_F(AIHelperTradeTest, TradeSourcesInTheirOrderAndWhatTheTradeCosts) {
    // The list includes the wanted type itself, last for science and money but first for
    // materials. Code walking it has to allow for that entry.
    EXPECT_EQ(typesIn(AIHelperNode::resourcePrioritiesForTradeResourceType(Science())),
              (Types{Money(), Materials(), Science()}));
    EXPECT_EQ(typesIn(AIHelperNode::resourcePrioritiesForTradeResourceType(Money())),
              (Types{Materials(), Science(), Money()}));
    EXPECT_EQ(typesIn(AIHelperNode::resourcePrioritiesForTradeResourceType(Materials())),
              (Types{Materials(), Science(), Money()}));

    struct Case {
        std::shared_ptr<PlayerColor> seat;
        int32_t wanted;
        std::shared_ptr<ResourceType> source;
        int32_t sourceCount;
    };
    // The cost is the number of trades times the ratio, and the number of trades is the smaller of
    // what is wanted and what the stock allows. Sixth could make 7 / 2 = 3 trades but wants 2, so
    // it pays 4. Fifth gets a source although its single trade covers only half of what it wants.
    const std::vector<Case> cases = {
        {PlayerColor::First(), 2, Materials(), 6},  // money brings nothing; 7 materials bring 2 at 3 each
        {PlayerColor::First(), 1, Materials(), 3},  // capped at the count wanted
        {PlayerColor::Fifth(), 2, Materials(), 4},  // 7 materials bring 1 at 4
        {PlayerColor::Sixth(), 2, Materials(), 4},  // at 2 each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat->toString() + " wants " + std::to_string(c.wanted));
        AIScenario g{traders()};
        g.seat(c.seat).resources(Money(), 0).resources(Materials(), 7).resources(Science(), 0);
        // The method reports the cost through this argument. Starting from -1, a value no cost can
        // have, shows that the call wrote it.
        int32_t sourceCount = -1;
        auto source = g.helper()->sourceResourceForTradeWithDestinationTrade(
            Science(), c.wanted, *typesOf({Money(), Materials()}), sourceCount, g.player(c.seat), g.config());
        EXPECT_EQ(source, c.source);
        EXPECT_EQ(sourceCount, c.sourceCount);
    }
    // Nothing to trade: no source and no cost.
    s.seat(first).resources(Money(), 0).resources(Materials(), 2).resources(Science(), 0);
    // First trades 3 for 1, so 2 materials bring nothing. The cost is reset to -1 to prove that a
    // failed search writes 0 and does not leave the argument untouched.
    int32_t sourceCount = -1;
    EXPECT_EQ(helper.sourceResourceForTradeWithDestinationTrade(Science(), 2, *typesOf({Money(), Materials()}),
                                                                sourceCount, s.player(first), s.config()),
              nullptr);
    EXPECT_EQ(sourceCount, 0);
}

TEST_F(AIHelperTradeTest, AnAllianceIsAcceptedForAFreeOrCheapAmbassadorSpaceAndACubeToOffer) {
    using tavimore::model::reputation::AmbassadorTile;
    using tavimore::model::reputation::ReputationTile;
    using tavimore::model::reputation::ReputationType;
    // Takes the scenario by reference and asks again on each call, so one scenario can be checked
    // before and after a change.
    auto agrees = [&](AIScenario& g) {
        return g.helper()->isAgreeForAllianceCurrentPlayerColor(first, PlayerColor::Fifth(), g.config());
    };
    // Fills every space that takes a reputation tile with one of that value,
    // and the spaces only ambassadors take with ambassadors (or every space
    // that takes one, with ambassadors first).
    auto fill = [&](AIScenario& g, int32_t value, bool ambassadorsFirst) {
        const auto& track = g.player(first)->reputationTrack();
        for (int32_t space = 0; space < track->reputationTrack()->size(); ++space) {
            auto tile = std::make_shared<ReputationTile>(value);
            // The ambassador comes from Sixth, so the track never already holds one from Fifth,
            // whose alliance is being asked about.
            auto ambassador = std::make_shared<AmbassadorTile>(1, PlayerColor::Sixth());
            if (ambassadorsFirst) {
                // setReputationTile reports whether the space took the tile, so the other kind is
                // tried only after a refusal. The order of the two attempts decides what ends up
                // in a space that accepts both.
                if (!track->setReputationTile(ambassador, space)) track->setReputationTile(tile, space);
            } else if (!track->setReputationTile(tile, space)) {
                track->setReputationTile(ambassador, space);
            }
        }
        // Gives the caller the space an ambassador would replace, or -1 when there is none, so
        // each case can assert its starting position first.
        return track->optimalIndexToReplaceForReputationType(ReputationType::Ambassador());
    };

    {
        AIScenario g{traders()};
        EXPECT_TRUE(agrees(g));  // a free space
        // Every track full: no cube to offer, so no alliance.
        g.seat(first).trackFull(Money()).trackFull(Science()).trackFull(Materials());
        EXPECT_FALSE(agrees(g));
    }
    {
        AIScenario g{traders()};
        ASSERT_EQ(fill(g, 1, true), -1);
        EXPECT_TRUE(agrees(g));  // no space at all
    }
    for (int32_t value : {1, 2, 3}) {
        SCOPED_TRACE(value);
        AIScenario g{traders()};
        // Requires a replaceable space, so that the answer below depends on the value of the tile
        // given up: a tile of 1 is worth losing for an alliance, a tile of 2 or 3 is not.
        ASSERT_GE(fill(g, value, false), 0);
        EXPECT_EQ(agrees(g), value == 1);
    }
}

TEST_F(AIHelperTradeTest, SortsGiveNewListsExceptForTooShortOnes) {
    auto types = typesOf({Money(), Science(), Materials()});
    auto sorted = helper.sortResourceTypes(*types, first, s.config());
    // Compares the pointers, not the contents: the sorted result is a separate list object.
    EXPECT_NE(sorted, types);
    EXPECT_EQ(sorted->size(), 3);

    auto one = orvik::collection::TypedList<Sector>::create();
    one->add(makeSector(101, {}));
    // A list of one element comes back as the same object, and so does the empty one below. A
    // caller that edits the result would then be editing the list it passed in.
    EXPECT_EQ(helper.sortSectorsFromPoorToGood(one, first, s.config()), one);
    auto none = orvik::collection::TypedList<HexModel>::create();
    EXPECT_EQ(helper.sortHexModelsFromGoodToPoor(none, first, s.config()), none);
}
