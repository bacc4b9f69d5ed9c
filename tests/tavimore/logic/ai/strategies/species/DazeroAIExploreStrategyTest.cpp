// The Dazero's explorations of one action: each but the last is played on a
// scratch copy by the game's own explore state, the next planned on the
// result, and missing ones padded with cancelled requests for hex 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/ExploreTestSupport.h"
#include "tavimore/logic/ai/strategies/species/DazeroAIExploreStrategy.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace {

namespace species = tavimore::logic::ai::strategies::species;
using namespace explore_test_support;
using namespace logic_test_support::scenario;
using quandrel::arbiter::request::Request;
using species::DazeroAIExploreStrategy;
using tavimore::logic::request::action::ExploreRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::board::HexDirection;
using tavimore::model::player::AICharacter;
using tavimore::model::species::SpeciesFactory;

// Builds an expected request field by field. In the tests a placed tile pairs a direction with
// takeControl true and canceled false, while a cancelled request has a null direction and both
// flags the other way round.
std::shared_ptr<ExploreRequest> exploreRequest(int32_t hexIndex, const std::shared_ptr<HexDirection>& direction,
                                               bool takeControl, bool canceled) {
    auto request = std::make_shared<ExploreRequest>();
    request->setHexIndex(hexIndex);
    request->setHexDirection(direction);
    request->setIsTakeControl(takeControl);
    request->setIsCanceled(canceled);
    return request;
}

// Differs only in its hex from the request for a discarded tile, which is cancelled too but keeps
// the index of the hex it was drawn for.
std::shared_ptr<ExploreRequest> nothing() { return exploreRequest(0, nullptr, false, true); }

// What each scratch play was given and left behind.
struct Play {
    // These fields are filled by position in the push_back below, so their order must match the
    // braces there.
    std::vector<std::string> pack;
    int32_t victoryPoints = 0;
    int32_t discoveryIndex = 0;
    int32_t discardedMiddleTiles = 0;
};

// Notes the state between two explorations, which the final requests do not show, while the play
// itself stays the game's own.
class WatchedDazero : public DazeroAIExploreStrategy {
public:
    using DazeroAIExploreStrategy::DazeroAIExploreStrategy;
    std::vector<Play> plays;

protected:
    void simulateExploreAction(const Requests& pack,
                               const std::shared_ptr<tavimore::model::speciesability::ExploreSpeciesAbility>& ability,
                               const std::shared_ptr<PlayerColor>& color, const AIConfig& config) override {
        // The real play must run first: the figures below are read from the model it changes, and
        // the next exploration is planned on its result.
        DazeroAIExploreStrategy::simulateExploreAction(pack, ability, color, config);
        plays.push_back(
            {strategy_test_support::lines(pack), config.gameModel()->playerModelForColor(color)->victoryPoints(),
             config.gameModel()->currentDiscoveryIndex(), config.gameModel()->discardMiddleSectors()->size()});
    }
};

// A Dazero seat (two hexes per action) on the inner hex Forward of the
// centre; the middle hexes around it are explored from the middle stack.
struct DazeroGame : ExploreGame {
    // By default the own hex has wormholes on all edges, so several neighbours can be explored;
    // passing one edge narrows the choice to one hex.
    explicit DazeroGame(std::vector<Dir> ownWormholes = allEdges())
        : ExploreGame({{PlayerColor::First(), SpeciesFactory::dazeroSpecies()},
                       {PlayerColor::Second(), SpeciesFactory::zadurSpecies()}},
                      std::move(ownWormholes)) {
        // The test about a discarded tile sets round 0 over this.
        s.round(2);
    }

    struct Answer {
        std::shared_ptr<strategy_test_support::AIStrategy::Requests> requests;
        // Starts at -1, so an expected 0 proves that the strategy wrote the count itself.
        int32_t discoveries = -1;
    };
    // The route holds a real explore condition evaluated on the decision's model.
    Answer answer() {
        // The model as text before planning, compared again after it: a play that leaked out of
        // the scratch copy would fail every test that calls answer().
        const std::string before = stored(s.model());
        auto condition = std::make_shared<tavimore::logic::ai::conditions::CanExploreAICondition>(first, s.config());
        Answer result;
        result.requests = strategy.requestsWithConditions(strategy_test_support::route({condition}), s.player(first),
                                                          result.discoveries);
        EXPECT_EQ(stored(s.model()), before);
        return result;
    }

    WatchedDazero strategy{AICharacter::Hard(), s.config()};
};

}  // namespace

TEST(DazeroAIExploreStrategy, TheSecondHexIsChosenWithTheFirstAlreadyExplored) {
    DazeroGame game;
    // Three tiles for two explorations, so the stack cannot run out and the second choice turns on
    // the hexes alone.
    game.s.model()->setMiddleSectors(stack({tile(201, allEdges()), tile(202, allEdges()), tile(203, allEdges())}));
    const int32_t ahead = game.next(game.own, F());
    auto answer = game.answer();
    // Planned on the decision's model alone, the second would explore `ahead` again.
    strategy_test_support::expectRequests(
        *answer.requests, {exploreRequest(ahead, HexDirection::Forward(), true, false),
                           exploreRequest(game.next(game.own, FR()), HexDirection::Forward(), true, false)});
    EXPECT_EQ(answer.discoveries, 0);
    ASSERT_EQ(game.strategy.plays.size(), 1u) << "the last exploration is never played";
    // Tile 201 is made without a discovery, so the pack is the explore request alone.
    EXPECT_EQ(game.strategy.plays[0].pack.size(), 1u);
}

TEST(DazeroAIExploreStrategy, AnExplorationWithNothingLeftIsACancelledRequestForHexZero) {
    DazeroGame game;
    // The first exploration uses up this tile on the scratch copy only. Planned on the decision's
    // model, which still has it, the second would find a tile too.
    game.s.model()->setMiddleSectors(stack({tile(201, allEdges())}));
    auto answer = game.answer();
    strategy_test_support::expectRequests(
        *answer.requests, {exploreRequest(game.next(game.own, F()), HexDirection::Forward(), true, false), nothing()});
    EXPECT_EQ(answer.discoveries, 0);
}

TEST(DazeroAIExploreStrategy, NothingToExploreAtAllGivesTwoCancelledRequests) {
    DazeroGame game;
    auto answer = game.answer();
    strategy_test_support::expectRequests(*answer.requests, {nothing(), nothing()});
    EXPECT_EQ(answer.discoveries, 0);
    // A play needs a first exploration to carry out, and here there is none.
    EXPECT_TRUE(game.strategy.plays.empty());
}

TEST(DazeroAIExploreStrategy, ARevealedDiscoveryIsKeptForItsPointsOnTheScratchModelAndCounted) {
    DazeroGame game;
    game.s.model()->setMiddleSectors(
        stack({tile(201, allEdges(), true), tile(202, allEdges(), true), tile(203, allEdges())}));
    const auto& discoveries = *game.s.model()->discoveries();
    ASSERT_GT(discoveries.size(), 0);
    const int32_t index = game.s.model()->currentDiscoveryIndex();
    const int32_t points = game.s.player(game.first)->victoryPoints();
    auto answer = game.answer();
    ASSERT_EQ(answer.requests->size(), 2);
    // The answer to the discovery stays inside the scratch play; the strategy returns nothing but
    // explore requests.
    for (const auto& request : *answer.requests) EXPECT_TRUE(std::dynamic_pointer_cast<ExploreRequest>(request));
    // Both tiles with a discovery count, although only the first was played.
    EXPECT_EQ(answer.discoveries, 2);
    ASSERT_EQ(game.strategy.plays.size(), 1u);
    const Play& play = game.strategy.plays[0];
    ASSERT_EQ(play.pack.size(), 2u);
    auto keep = std::make_shared<DiscoveryRequest>(-1);
    keep->setGetDiscovery(false);
    EXPECT_EQ(play.pack[1], keep->toString());
    EXPECT_EQ(play.discoveryIndex, index + 1);
    // For example, from index 4 with 3 points, a discovery worth 2 leaves the scratch model at
    // index 5 with 5 points, while the decision's model stays at index 4.
    EXPECT_EQ(play.victoryPoints, points + discoveries.at(index)->victoryPoints());
    EXPECT_EQ(game.s.model()->currentDiscoveryIndex(), index);
}

TEST(DazeroAIExploreStrategy, ATileDiscardedInTheFirstRoundIsGoneWhenTheNextExplorationDraws) {
    // Only the hex ahead can be explored.
    DazeroGame game({F()});
    game.s.round(0);
    const int32_t ahead = game.next(game.own, F());
    // Tile 201 differs from the others in its fourth argument and is the one discarded.
    game.s.model()->setMiddleSectors(
        stack({tile(201, allEdges(), false, 1), tile(202, allEdges()), tile(203, allEdges())}));
    auto answer = game.answer();
    // The same hex comes up twice because a discard leaves it unexplored. If tile 201 were still
    // on the stack for the second draw, that request would be cancelled as well.
    strategy_test_support::expectRequests(
        *answer.requests,
        {exploreRequest(ahead, nullptr, false, true), exploreRequest(ahead, HexDirection::Forward(), true, false)});
    ASSERT_EQ(game.strategy.plays.size(), 1u);
    EXPECT_EQ(game.strategy.plays[0].discardedMiddleTiles, 1);
    EXPECT_EQ(game.s.model()->discardMiddleSectors()->size(), 0);
}

TEST(DazeroAIExploreStrategy, TheCentresHexYieldsNoTile) {
    DazeroGame game;
    // With a tile on the inner stack, an empty stack cannot be the reason for the cancelled
    // request below.
    game.s.model()->setInnerSectors(stack({tile(102, allEdges())}));
    auto condition = game.preset({0});
    int32_t discoveries = -1;
    auto requests = game.strategy.requestsWithCanExploreAICondition(condition, game.s.player(game.first),
                                                                    game.s.config(), discoveries);
    strategy_test_support::expectRequests(*requests, {exploreRequest(0, nullptr, false, true)});
}
