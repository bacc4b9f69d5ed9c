// The explore strategies of one exploration: the hex, the drawn tile and the
// first-round discard, the rotation with its weights, take-control and the
// discoveries it reveals, on every variant, with the model left as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvik/random/Random.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/FakeGameRootNode.h"
#include "tavimore/logic/gamesimulator/GameSimulator.h"
#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/action/ExploreTestSupport.h"
#include "tavimore/logic/ai/strategies/species/AggressiveAIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/species/DazeroAIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/species/DuduzAIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/species/RerudoAIExploreStrategy.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace {

namespace action = tavimore::logic::ai::strategies::action;
namespace species = tavimore::logic::ai::strategies::species;
using namespace explore_test_support;
using namespace logic_test_support::scenario;
using action::AIExploreStrategy;
using quandrel::arbiter::request::Request;
using tavimore::logic::gamesimulator::GameSimulator;
using tavimore::logic::request::action::ExploreRequest;
using tavimore::logic::request::action::ExploreWithManySectorsRequest;
using tavimore::logic::state::game::phase::ActionStateFactory;
using tavimore::model::board::HexDirection;
using tavimore::model::player::AICharacter;
using tavimore::model::species::SpeciesFactory;
using DirPtr = std::shared_ptr<HexDirection>;

// Runs the explore strategies on small boards prepared so that the right hex, rotation, control
// choice and discovery count are known beforehand. A test builds an ExploreGame, puts chosen tiles
// on the ring stacks and passes a preset condition with the hexes of each ring to explore(). That
// helper makes a new strategy for the variant, returns its request with the discovery count, and
// fails if the stored text of the model has changed. In the rotation tests two turnings compete.
// The last test plays the planned request on a copy to compare the count with the explore state.
enum class Variant { Base, Aggressive, Duduz, Rerudo, Dazero };

// Labels for the failure messages. The switch has no default, so a compiler can warn about an
// enumerator left out; the last return is only reached by a value outside the enum.
std::string nameOf(Variant variant) {
    switch (variant) {
        case Variant::Base:
            return "base";
        case Variant::Aggressive:
            return "aggressive";
        case Variant::Duduz:
            return "duduz";
        case Variant::Rerudo:
            return "rerudo";
        case Variant::Dazero:
            return "dazero";
    }
    return "?";
}

// Each call makes a new strategy, so nothing carries over between explorations. The character is
// the same throughout, which leaves the variant as the difference between cases.
std::shared_ptr<AIExploreStrategy> strategyOf(Variant variant, const AIConfig& config) {
    const auto& character = AICharacter::Medium();
    switch (variant) {
        case Variant::Base:
            return std::make_shared<AIExploreStrategy>(character, config);
        case Variant::Aggressive:
            return std::make_shared<species::AggressiveAIExploreStrategy>(character, config);
        case Variant::Duduz:
            return std::make_shared<species::DuduzAIExploreStrategy>(character, config);
        case Variant::Rerudo:
            return std::make_shared<species::RerudoAIExploreStrategy>(character, config);
        case Variant::Dazero:
            return std::make_shared<species::DazeroAIExploreStrategy>(character, config);
    }
    return nullptr;
}

// Has to grow with the enum: the tests that claim something for every variant loop over this list.
const std::vector<Variant>& allVariants() {
    static const std::vector<Variant> variants{Variant::Base, Variant::Aggressive, Variant::Duduz, Variant::Rerudo,
                                               Variant::Dazero};
    return variants;
}

// A discarded tile is written as exploreRequest(target, nullptr, false, true): no direction and no
// control, but the hex is still named.
std::shared_ptr<ExploreRequest> exploreRequest(int32_t hexIndex, const DirPtr& direction, bool takeControl,
                                               bool canceled) {
    auto request = std::make_shared<ExploreRequest>();
    request->setHexIndex(hexIndex);
    request->setHexDirection(direction);
    request->setIsTakeControl(takeControl);
    request->setIsCanceled(canceled);
    return request;
}

// The Duduz answer with this type even when they discard, and then the selection is empty.
// Otherwise it holds the number of the drawn tile they keep.
std::shared_ptr<ExploreWithManySectorsRequest> manySectorsRequest(int32_t hexIndex, const DirPtr& direction,
                                                                  bool takeControl, bool canceled,
                                                                  std::vector<int32_t> selected) {
    auto request = std::make_shared<ExploreWithManySectorsRequest>();
    request->setHexIndex(hexIndex);
    request->setHexDirection(direction);
    request->setIsTakeControl(takeControl);
    request->setIsCanceled(canceled);
    for (int32_t number : selected) request->addSelectedSectorNumber(number);
    return request;
}

// One exploration from the condition, checking that the model is left as
// it was found; the request and the discoveries it reveals.
struct Exploration {
    std::shared_ptr<ExploreRequest> request;
    int32_t discoveries = -1;
};

Exploration explore(const ExploreGame& game, Variant variant,
                    const std::shared_ptr<tavimore::logic::ai::conditions::CanExploreAICondition>& condition) {
    // A tile left on a hex or a sector left turned would change this text, so each test that goes
    // through here also checks that the strategy cleans up.
    const std::string before = stored(game.s.model());
    auto strategy = strategyOf(variant, game.s.config());
    // Starts at -1, which is no possible count, so a strategy that does not write its result is
    // told apart from one that counted 0.
    int32_t discoveries = -1;
    auto requests =
        strategy->requestsWithCanExploreAICondition(condition, game.s.player(game.first), game.s.config(), discoveries);
    EXPECT_EQ(stored(game.s.model()), before) << nameOf(variant);
    EXPECT_EQ(requests->size(), 1) << nameOf(variant);
    // The cast gives null for a request of another kind, which is why the callers assert the
    // pointer before reading it. The many-sectors request of the Duduz passes, as it is an
    // ExploreRequest too.
    return {std::dynamic_pointer_cast<ExploreRequest>(requests->at(0)), discoveries};
}

void expectRequest(const Exploration& actual, const std::shared_ptr<Request>& expected) {
    ASSERT_TRUE(actual.request);
    auto list = strategy_test_support::AIStrategy::Requests::create();
    list->add(actual.request);
    strategy_test_support::expectRequests(*list, {expected});
}

// The hex next to the centre ForwardRight, beside the seat's sector (`own`
// lies ForwardLeft of it); its inner stack holds the tile given.
struct InnerHexGame : ExploreGame {
    explicit InnerHexGame(const std::shared_ptr<Sector>& top) {
        target = next(0, FR());
        // Two tiles, because the Duduz choose between the two on top. The tile under test comes
        // first; the other is plain and has wormholes on every edge.
        s.model()->setInnerSectors(stack({top, tile(103, allEdges())}));
    }
    int32_t target = 0;
};

}  // namespace

TEST(AIExploreStrategy, TheFirstRoundDiscardsALoneTileGuardedByAncientsOnlyWhereTheVariantDoes) {
    struct Case {
        Variant variant;
        int32_t round;
        int32_t hexesListed;
        bool canceled;
    };
    // The base discards in round 0 with one hex listed, but not with two hexes and not in round 1.
    // Rerudo and Dazero discard in the same position as the base, while Aggressive and Duduz place
    // the tile.
    const std::vector<Case> cases{
        {Variant::Base, 0, 1, true},   {Variant::Base, 0, 2, false},  {Variant::Base, 1, 1, false},
        {Variant::Rerudo, 0, 1, true}, {Variant::Dazero, 0, 1, true}, {Variant::Aggressive, 0, 1, false},
        {Variant::Duduz, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.variant) + " round " + std::to_string(c.round) + " hexes " +
                     std::to_string(c.hexesListed));
        // One ancient ship and no discovery on the tile, so the count is 0 in the cases that place
        // it as well.
        InnerHexGame game(tile(102, allEdges(), false, 1));
        game.s.round(c.round);
        std::vector<int32_t> inner{game.target};
        // The second hex only adds an alternative. The target stands first in the list and is
        // still the hex expected.
        if (c.hexesListed == 2) inner.push_back(game.next(0, FL()));
        auto result = explore(game, c.variant, game.preset(inner));
        EXPECT_EQ(result.discoveries, 0);
        ASSERT_TRUE(result.request);
        EXPECT_EQ(result.request->hexIndex(), game.target);
        EXPECT_EQ(result.request->isCanceled(), c.canceled);
        if (c.canceled) {
            EXPECT_EQ(result.request->hexDirection(), nullptr);
            EXPECT_FALSE(result.request->isTakeControl());
        } else {
            EXPECT_EQ(result.request->hexDirection(), HexDirection::Forward());
            // Only the ancients' allies take control beside ancient ships.
            EXPECT_EQ(result.request->isTakeControl(), c.variant == Variant::Duduz);
        }
    }
}

TEST(AIExploreStrategy, TheBaseExploresTheMiddleRingFirstAndTheAggressiveVariantsTheInnerOne) {
    ExploreGame game;
    const int32_t inner = game.next(0, FR());
    // Going Forward from the seat's sector crosses the rings: the first step reaches the middle
    // one, the second the outer one.
    const int32_t middle = game.next(game.own, F());
    const int32_t outer = game.next(middle, F());
    // None of these tiles has a wormhole, so they cannot be connected and end up discarded. That
    // does not matter here, because a cancelled request still names its hex and nothing else is
    // compared.
    game.s.model()->setInnerSectors(stack({tile(102, {})}));
    game.s.model()->setMiddleSectors(stack({tile(201, {})}));
    game.s.model()->setOuterSectors(stack({tile(301, {})}));
    struct Case {
        Variant variant;
        std::vector<int32_t> inner, middle, outer;
        int32_t expected;
    };
    // The base goes middle, inner, outer: with the middle list empty it takes the inner hex, and
    // the outer one only when it is alone. The aggressive variant goes inner, middle, outer, so it
    // takes the middle hex before the outer one once no inner hex is listed.
    const std::vector<Case> cases{
        {Variant::Base, {inner}, {middle}, {outer}, middle},
        {Variant::Base, {inner}, {}, {outer}, inner},
        {Variant::Base, {}, {}, {outer}, outer},
        {Variant::Rerudo, {inner}, {middle}, {}, middle},
        {Variant::Dazero, {inner}, {middle}, {}, middle},
        {Variant::Aggressive, {inner}, {middle}, {}, inner},
        {Variant::Aggressive, {}, {middle}, {outer}, middle},
        {Variant::Duduz, {inner}, {middle}, {}, inner},
        {Variant::Duduz, {}, {}, {outer}, outer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.variant) + " expects " + std::to_string(c.expected));
        auto result = explore(game, c.variant, game.preset(c.inner, c.middle, c.outer));
        ASSERT_TRUE(result.request);
        EXPECT_EQ(result.request->hexIndex(), c.expected);
    }
}

TEST(AIExploreStrategy, ATileNoRotationConnectsIsDiscardedNeverPlacedUnconnected) {
    for (Variant variant : allVariants()) {
        SCOPED_TRACE(nameOf(variant));
        // With no wormholes, none of the six turnings can connect. The tile carries a discovery to
        // show that a discarded tile adds nothing to the count.
        InnerHexGame game(tile(102, {}, true));
        auto result = explore(game, variant, game.preset({game.target}, {}, {}));
        EXPECT_EQ(result.discoveries, 0);
        if (variant == Variant::Duduz) {
            expectRequest(result, manySectorsRequest(game.target, nullptr, false, true, {}));
        } else {
            expectRequest(result, exploreRequest(game.target, nullptr, false, true));
        }
    }
}

TEST(AIExploreStrategy, TakeControlNeedsTwoDiscsToSpareAndTheDuduzOneMore) {
    struct Case {
        Variant variant;
        int32_t indexBelowMax;
        int32_t ancients;
        bool takeControl;
    };
    // With 2 steps left on the track the base takes control, with 1 it does not; the Duduz refuse
    // at 2 and accept at 3. One ancient ship stops the base even with 3 steps left, while two do
    // not stop the Duduz.
    const std::vector<Case> cases{
        {Variant::Base, 2, 0, true},       {Variant::Base, 1, 0, false},  {Variant::Base, 3, 1, false},
        {Variant::Aggressive, 2, 0, true}, {Variant::Rerudo, 2, 0, true}, {Variant::Dazero, 2, 0, true},
        {Variant::Duduz, 2, 0, false},     {Variant::Duduz, 3, 0, true},  {Variant::Duduz, 3, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.variant) + " index max-" + std::to_string(c.indexBelowMax) + " ancients " +
                     std::to_string(c.ancients));
        InnerHexGame game(tile(102, allEdges(), false, c.ancients));
        // Later than round 0, where the base would discard a lone tile with ancients and leave no
        // control decision to check.
        game.s.round(2);
        const auto& track = *game.s.player(game.first)->influenceTrack();
        // Set from the track's own maximum, so the cases read as a distance from the end. With a
        // maximum of 13, indexBelowMax 2 would give index 11.
        game.s.seat(game.first).influenceIndex(track.influenceMaxIndex() - c.indexBelowMax);
        auto result = explore(game, c.variant, game.preset({game.target}));
        ASSERT_TRUE(result.request);
        EXPECT_FALSE(result.request->isCanceled());
        EXPECT_EQ(result.request->isTakeControl(), c.takeControl);
    }
}

TEST(AIExploreStrategy, DiscoveriesAreCountedByTheExploreStatesOwnRule) {
    struct Case {
        std::string what;
        Variant variant;
        int32_t indexBelowMax;
        int32_t ancients;
        bool centreDefence;
        int32_t discoveries;
    };
    // The count depends on control and on ancient ships. The base takes the tile with 2 steps left
    // and counts 1; with 1 step left it leaves the tile and counts 0. The Duduz take both of
    // theirs and still count 0, once for an ancient ship and once for the centre's defence.
    const std::vector<Case> cases{
        {"taken, no ancients", Variant::Base, 2, 0, false, 1},
        {"not taken: the track is nearly full", Variant::Base, 1, 0, false, 0},
        {"taken by the ancients' allies beside ancient ships", Variant::Duduz, 3, 1, false, 0},
        // The explore state resolves no discovery while any ancient ship is on the sector.
        {"taken beside the centre's defence", Variant::Duduz, 3, 0, true, 0},
        {"taken by the aggressive variant", Variant::Aggressive, 2, 0, false, 1},
        {"taken by the Dazero", Variant::Dazero, 2, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The third argument puts a discovery on the tile in each case, so a count of 0 comes from
        // the rule and not from a tile without one.
        InnerHexGame game(tile(102, allEdges(), true, c.ancients, c.centreDefence));
        game.s.round(2);
        const auto& track = *game.s.player(game.first)->influenceTrack();
        game.s.seat(game.first).influenceIndex(track.influenceMaxIndex() - c.indexBelowMax);
        auto result = explore(game, c.variant, game.preset({game.target}));
        EXPECT_EQ(result.discoveries, c.discoveries);
    }
}

TEST(AIExploreStrategy, TheDuduzKeepTheDrawnTileWithMostAncientsThenTheBetterOne) {
    // Two planets with four places make this the better tile when the ancients are equal. The
    // number of ancients is a parameter, so the two criteria can be set against each other.
    auto rich = [](int32_t number, int32_t ancients) {
        auto sector = makeSector(number, allEdges(), false, {{money(), science(), materials()}, {money()}});
        if (ancients > 0)
            sector->addShips(ancients, *PlayerColor::Ancient(), *tavimore::model::ship::ShipType::Interceptor());
        return sector;
    };
    auto poor = [](int32_t number, int32_t ancients) { return tile(number, allEdges(), false, ancients); };
    struct Case {
        std::string what;
        std::shared_ptr<Sector> top, second;
        int32_t kept;
    };
    // Ancients are compared first: one ship on the poor 102 beats none on the rich 103. The
    // planets decide only on a tie, at 1 against 1 for the third case and 0 against 0 for the
    // fourth.
    const std::vector<Case> cases{
        {"more ancients below", poor(102, 0), poor(103, 1), 103},
        {"fewer ancients below", poor(102, 1), rich(103, 0), 102},
        {"as many ancients, a better tile below", poor(102, 1), rich(103, 1), 103},
        {"as many ancients, a poorer tile below", rich(102, 0), poor(103, 0), 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExploreGame game;
        const int32_t target = game.next(0, FR());
        // The third tile lies below the two that are compared and is not expected to be kept in
        // any case.
        game.s.model()->setInnerSectors(stack({c.top, c.second, tile(104, allEdges())}));
        auto result = explore(game, Variant::Duduz, game.preset({target}));
        // Hex, direction and control are the same for each case, since the tiles connect whichever
        // way they are turned; only the number kept varies.
        expectRequest(result, manySectorsRequest(target, HexDirection::Forward(), true, false, {c.kept}));
    }
}

// The middle hex Forward of the seat's sector, with a middle hex on each
// back side (left and right) and outer hexes ahead: a tile with wormholes
// on its back and back-right edges connects turned Forward (facing the
// right one) or ForwardRight (facing the left one).
TEST(AIExploreStrategy, ZadurAndVedevizNeighboursCostTwentyForEveryVariant) {
    for (Variant variant : allVariants()) {
        for (const auto& hostile : {PlayerColor::Fifth(), PlayerColor::Second()}) {
            SCOPED_TRACE(nameOf(variant) + " beside " + hostile->toString());
            ExploreGame game;
            const int32_t target = game.next(game.own, F());
            game.s.lay(game.next(target, BR()), {.number = 202}).owner(hostile);
            game.s.lay(game.next(target, BL()), {.number = 203}).owner(PlayerColor::Sixth());
            // Turned Forward, the back edge meets the seat's sector and the back-right edge the
            // hostile one. One step to the right moves these wormholes to back-left and back: the
            // second now meets the seat, the first the sector of Sixth.
            game.s.model()->setMiddleSectors(stack({tile(201, {B(), BR()})}));
            auto result = explore(game, variant, game.preset({}, {target}));
            ASSERT_TRUE(result.request);
            // Facing a Terran seat is worth 5 for the base weights and -5 for the
            // others; either beats -20.
            EXPECT_EQ(result.request->hexDirection(), HexDirection::ForwardRight());
        }
    }
}

TEST(AIExploreStrategy, OtherSeatsAttractTheBaseAndRepelTheRerudoAndTheDazero) {
    const std::vector<std::pair<Variant, DirPtr>> cases{
        {Variant::Base, HexDirection::Forward()},        {Variant::Aggressive, HexDirection::Forward()},
        {Variant::Duduz, HexDirection::Forward()},       {Variant::Rerudo, HexDirection::ForwardRight()},
        {Variant::Dazero, HexDirection::ForwardRight()},
    };
    for (const auto& [variant, expected] : cases) {
        SCOPED_TRACE(nameOf(variant));
        ExploreGame game;
        const int32_t target = game.next(game.own, F());
        // A Terran seat on the right, nothing explored on the left (a middle hex).
        game.s.lay(game.next(target, BR()), {.number = 202}).owner(PlayerColor::Sixth());
        // The same tile as in the test before, so Forward again faces right and ForwardRight faces
        // left. With the left hex empty, the choice is between another seat and unexplored space.
        game.s.model()->setMiddleSectors(stack({tile(201, {B(), BR()})}));
        auto result = explore(game, variant, game.preset({}, {target}));
        ASSERT_TRUE(result.request);
        // Base: 5 against 3; Rerudo and Dazero: -5 against -1.
        EXPECT_EQ(result.request->hexDirection(), expected);
    }
}

// The inner hex ForwardRight of the centre: turned Forward its tile faces
// the seat's sector and the centre, turned ForwardRight the seat's sector and
// an unexplored middle hex (3 for the base weights).
TEST(AIExploreStrategy, TheGalacticCentreIsWorthFourOnlyUntilTheSeatIsConnectedToIt) {
    struct Case {
        bool connected;
        DirPtr expected;
    };
    for (const Case& c : {Case{false, HexDirection::Forward()}, Case{true, HexDirection::ForwardRight()}}) {
        SCOPED_TRACE(c.connected ? "connected" : "not connected");
        // The seat's sector faces the explored hex, and the centre too when connected.
        std::vector<Dir> wormholes{BR()};
        // The seat's sector lies Forward of the centre, so its back edge is the one that meets the
        // centre.
        if (c.connected) wormholes.push_back(B());
        ExploreGame game(game_model_test_support::fullTable(), wormholes);
        const int32_t target = game.next(0, FR());
        // Turned Forward, the front-left wormhole meets the seat's sector and the back-left one
        // the centre. One step to the right, the back-left wormhole moves to front-left and keeps
        // the link to the seat, while the other points Forward into the middle ring.
        game.s.model()->setInnerSectors(stack({tile(102, {FL(), BL()})}));
        auto strategy = strategyOf(Variant::Base, game.s.config());
        // Confirms the setup before the rotation is judged: without this, a wrong direction could
        // come from the count of connected sectors as well as from the weights.
        EXPECT_EQ(strategy->playerSectorsCountConnectedWithGDCSForPlayerColor(game.first, game.s.config()),
                  c.connected ? 1 : 0);
        // 4 + 0.1 against 3, then 0.1 against 3.
        auto result = explore(game, Variant::Base, game.preset({target}));
        ASSERT_TRUE(result.request);
        EXPECT_EQ(result.request->hexDirection(), c.expected);
    }
}

TEST(AIExploreStrategy, EqualScoresGoToTheRotationFirstInDirectionOrder) {
    ExploreGame game;
    const int32_t target = game.next(game.own, F());
    // Turned Forward or Backward the tile faces the seat's sector and an outer hex alike.
    game.s.model()->setMiddleSectors(stack({tile(201, {F(), B()})}));
    auto strategy = strategyOf(Variant::Base, game.s.config());
    auto hex = game.s.hex(target);
    auto sector = game.s.model()->middleSectors()->at(0);
    // The rotations are worked out for a tile that lies on the hex, so it is put there by hand and
    // taken off again. Otherwise explore() below would start from a hex that is already explored.
    hex->setSector(sector);
    auto connected = strategy->hexDirectionsToExploreFromHexModel(hex, game.s.player(game.first), game.s.config());
    hex->setSector(nullptr);
    // Only two of the six turnings bring a wormhole to the back edge, where the seat's sector
    // lies. Either way the other wormhole points outward, so the scores are equal and the order of
    // this list decides.
    ASSERT_EQ(connected->size(), 2);
    EXPECT_EQ(connected->at(0), HexDirection::Forward());
    EXPECT_EQ(connected->at(1), HexDirection::Backward());
    auto result = explore(game, Variant::Base, game.preset({}, {target}));
    ASSERT_TRUE(result.request);
    EXPECT_EQ(result.request->hexDirection(), HexDirection::Forward());
    // The sector object itself has to be back at Forward, whatever turnings were tried on it.
    EXPECT_EQ(sector->direction(), HexDirection::Forward());
}

TEST(AIExploreStrategy, AHexOfNoRingHasNoRotations) {
    ExploreGame game;
    auto hex = game.s.hex(game.next(game.own, F()));
    // A null type puts the hex in none of the three rings. The call is expected to throw and to
    // name the type, not to return an empty list.
    hex->setHexModelType(nullptr);
    auto strategy = strategyOf(Variant::Base, game.s.config());
    EXPECT_ERROR(strategy->hexDirectionsToExploreFromHexModel(hex, game.s.player(game.first), game.s.config()),
                 runtime::error::Error, "unhandled hex type: null");
}

TEST(AIExploreStrategy, TheEntryTakesTheFirstFulfilledExploreConditionOfTheRoute) {
    InnerHexGame game(tile(102, allEdges(), true));
    game.s.round(2);
    auto strategy = strategyOf(Variant::Base, game.s.config());
    int32_t discoveries = -1;
    const std::string before = stored(game.s.model());

    auto unfulfilled = std::make_shared<strategy_test_support::FixedCondition>(game.s.config(), false);
    // With no fulfilled explore condition the answer is still one request, cancelled and with hex
    // 0, and the count is written as 0 over the starting -1.
    auto requests = strategy->requestsWithConditions(strategy_test_support::route({unfulfilled}),
                                                     game.s.player(game.first), discoveries);
    strategy_test_support::expectRequests(*requests, {exploreRequest(0, nullptr, false, true)});
    EXPECT_EQ(discoveries, 0);

    auto route = strategy_test_support::route({unfulfilled, game.preset({game.target})});
    // The walk has to go past the unfulfilled condition to the preset one. The count was left at 0
    // by the call before, so the 1 expected below must have been written by this call.
    requests = strategy->requestsWithConditions(route, game.s.player(game.first), discoveries);
    strategy_test_support::expectRequests(*requests,
                                          {exploreRequest(game.target, HexDirection::Forward(), true, false)});
    EXPECT_EQ(discoveries, 1);
    EXPECT_EQ(stored(game.s.model()), before);
}

TEST(AIExploreStrategy, TheDiscoveriesCountedAreTheOnesTheExploreStateResolves) {
    struct Case {
        std::string what;
        Variant variant;
        int32_t ancients;
        bool centreDefence;
    };
    const std::vector<Case> cases{
        {"a free discovery", Variant::Base, 0, false},
        {"beside ancient ships", Variant::Duduz, 1, false},
        {"beside the centre's defence", Variant::Duduz, 0, true},
        {"a free discovery for the ancients' allies", Variant::Duduz, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InnerHexGame game(tile(102, allEdges(), true, c.ancients, c.centreDefence));
        game.s.round(2);
        auto planned = explore(game, c.variant, game.preset({game.target}));
        ASSERT_TRUE(planned.request);
        ASSERT_FALSE(planned.request->isCanceled());
        // The comparison needs control: a tile that is not taken counts no discovery, so the play
        // would have nothing to confirm.
        ASSERT_TRUE(planned.request->isTakeControl());

        // The request is planned on game.s but played on this copy with the same rules and helper,
        // so the simulation draws its discoveries without moving the index of the original.
        const AIConfig played(tavimore::model::GameModelNode::smartPartialCopyForUI(*game.s.model()),
                              game.s.config().gameRules(), game.s.config().aiHelper());
        // Read before the play, because the discoveries resolved are measured as the distance this
        // index moves.
        const int32_t index = played.gameModel()->currentDiscoveryIndex();
        auto pack = strategy_test_support::AIStrategy::Requests::create();
        pack->add(planned.request);
        // The seat is a Duduz: the base's answer is played as a species drawing one tile.
        auto ability = c.variant == Variant::Duduz
                           ? AIExploreStrategy::exploreAbilityOf(*game.s.player(game.first))
                           : std::make_shared<tavimore::model::speciesability::ExploreSpeciesAbility>(1, 1);
        // The action state the species' ability calls for, on the game simulator.
        orvik::random::Random random(123456);
        auto simulator = GameSimulator::create(played, random, 0);
        // The request is handed over before the state is pushed and the execution begun, so it is
        // there when the explore state needs it.
        simulator->setRequestsToSimulate(*pack, game.first);
        simulator->gameRoot()->states()->pushState(ActionStateFactory::exploreState(game.first, ability));
        // The index is read right after this line, so the exploration has to be played to its end
        // within the call.
        simulator->arbiter()->beginExecution();
        // Ties the planned count to the play itself: if the explore state's rule for discoveries
        // changes and the strategy's does not, the two numbers part here.
        EXPECT_EQ(played.gameModel()->currentDiscoveryIndex() - index, planned.discoveries);
    }
}
