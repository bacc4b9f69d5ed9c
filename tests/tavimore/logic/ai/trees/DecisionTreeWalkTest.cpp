// Walks of the graphs the factory builds, with the conditions evaluated on
// small games.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/graph/GraphShape.h"
#include "tavimore/logic/ai/graph/SeatTree.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"

using namespace seat_tree;
using graph_shape::nameOf;
using tavimore::model::ResourceType;
using tavimore::model::player::aiplayer::aidecision::AIVerdictType;

namespace {

// Gives the names along the route of the latest evaluate(), so it has to be called after the walk.
// Names are compared because the factory makes the conditions and the tests hold no pointers to
// them.
std::vector<std::string> routeNames(const CommonDecisionTreePtr& tree) {
    std::vector<std::string> names;
    for (const auto& condition : *tree->conditionsRoute()) names.push_back(nameOf(*condition));
    return names;
}

}  // namespace

// For each species the very first condition already has to lead to the pass verdict, so no later
// condition is evaluated for a seat that is out of the round.
TEST(DecisionTreeWalk, APassedSeatPassesAfterOneCondition) {
    for (const auto& species : seatSpecies()) {
        SCOPED_TRACE(species);
        SeatTree seat(species);
        seat.s.model()->passWithPlayerColor(PlayerColor::First());
        auto tree = seat.tree();
        EXPECT_EQ(tree->evaluate()->aiVerdictType(), AIVerdictType::Pass());
        EXPECT_EQ(routeNames(tree), (std::vector<std::string>{"IsActionPhaseAICondition"}));
    }
}

TEST(DecisionTreeWalk, TheUpkeepTreePassesBeforeTheLastRoundWhenItCannotColonize) {
    for (const auto& species : seatSpecies()) {
        for (int32_t round : {0, 7}) {
            SCOPED_TRACE(species + " round " + std::to_string(round));
            SeatTree seat(species);
            seat.s.round(round).phase(GamePhaseType::Upkeep());
            // With 30 of each resource the pass below is not caused by an empty stock: the same
            // stock leads to a trade in the last round, as the next test shows.
            for (const auto& type : ResourceType::all()) seat.s.seat(PlayerColor::First()).resources(type, 30);
            auto tree = seat.tree();
            EXPECT_EQ(tree->evaluate()->aiVerdictType(), AIVerdictType::Pass());
            // The exact route matters here, not only the verdict: the walk has to end at the
            // second condition, without asking about any trade.
            EXPECT_EQ(routeNames(tree), (std::vector<std::string>{"NotFullyColonizedSystemAICondition",
                                                                  "IsUpkeepWithoutTradeAICondition"}));
        }
    }
}

// The same seat and phase are walked with two stocks: 30 of each resource gives a trade, 0 gives
// nothing to trade and so a pass.
TEST(DecisionTreeWalk, TheUpkeepTreeTradesForMoneyInTheLastRoundWhileTradeBringsAny) {
    for (int32_t stock : {30, 0}) {
        SCOPED_TRACE(stock);
        SeatTree seat(SpeciesFactory::rerudoSpecies());
        seat.s.lastRound().phase(GamePhaseType::Upkeep());
        for (const auto& type : ResourceType::all()) seat.s.seat(PlayerColor::First()).resources(type, stock);
        EXPECT_EQ(seat.tree()->evaluate()->aiVerdictType(),
                  stock > 0 ? AIVerdictType::Trade() : AIVerdictType::Pass());
    }
}

TEST(DecisionTreeWalk, TwoWalksOfOneGraphAnswerAlikeAndEachStartsItsRouteAfresh) {
    SeatTree seat(SpeciesFactory::terranRepublicSpecies());
    seat.s.model()->passWithPlayerColor(PlayerColor::First());
    auto tree = seat.tree();
    auto first = tree->evaluate();
    auto second = tree->evaluate();
    // Compares the verdict nodes themselves, not just their types: both walks have to end at the
    // same node of the graph.
    EXPECT_EQ(first, second);
    // One condition is passed in each walk, so a route carried over from the first would have size
    // 2.
    EXPECT_EQ(tree->conditionsRoute()->size(), 1);
}

// Runs each species with each character, so the expectation holds whatever graph the factory
// builds for the pair.
TEST(DecisionTreeWalk, ASeatWithOneSectorWalksTheWholeActionGraphToExploreTheNearRings) {
    using namespace logic_test_support::scenario;
    for (const auto& species : seatSpecies()) {
        for (const auto& character : AICharacter::all()) {
            SCOPED_TRACE(species + " " + character->toString());
            SeatTree seat(species, character);
            // Gives First a single owned and occupied sector on a tile next to hex 0. It has to be
            // laid before the walk, since the conditions read the board.
            seat.s.lay(seat.s.next(0, F()), {.number = 101, .planets = {{money(), science()}}})
                .owner(PlayerColor::First())
                .occupy(0, 0);
            economy_condition_test_support::offerActions(seat.s, PlayerColor::First());
            auto tree = seat.tree();
            // Nothing to defend, attack, build or research yet: the neighbouring
            // rings are explored first.
            EXPECT_EQ(tree->evaluate()->aiVerdictType(), AIVerdictType::Expand());
            // Only the two ends of the route are fixed. The conditions between them may differ
            // with species and character, so they are not listed.
            auto names = routeNames(tree);
            EXPECT_EQ(names.front(), "IsActionPhaseAICondition");
            // The Rerudo graph asks a condition of its own at this place; for the other species
            // the common one gives the verdict.
            EXPECT_EQ(names.back(), species == SpeciesFactory::rerudoSpecies()
                                        ? "RerudoCanExploreMustHaveSectorsAICondition"
                                        : "CanExploreMustHaveSectorsAICondition");
        }
    }
}
