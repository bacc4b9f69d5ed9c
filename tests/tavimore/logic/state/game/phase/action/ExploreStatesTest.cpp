// The explore states on small boards made to order, answered by scripted seats.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/ExploreWithManySectorsRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"
#include "tavimore/logic/state/game/phase/action/ColonizeStateNode.h"
#include "tavimore/logic/state/game/phase/action/ExploreStateNode.h"
#include "tavimore/logic/state/game/phase/action/ExploreWithManySectorsStateNode.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

using namespace logic_test_support::scenario;
using logic_test_support::TestGame;
using logic_test_support::TraceLines;
using quandrel::core::Node;
using tavimore::logic::request::action::ExploreRequest;
using tavimore::logic::request::action::ExploreWithManySectorsRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::logic::state::game::phase::ActionStateFactory;
using tavimore::logic::state::game::phase::action::ExploreStateNode;
using tavimore::logic::state::game::phase::action::ExploreWithManySectorsStateNode;
using tavimore::model::speciesability::ExploreSpeciesAbility;

namespace {

// Four of the neighbours of the centre hex (0, 0), given as offsets from it. All lie in the inner
// ring, so exploring them draws from the inner stack, and all touch the centre tile that First
// owns.
const int32_t kF = hexIndex(0, -1);
const int32_t kFR = hexIndex(1, -1);
const int32_t kB = hexIndex(0, 1);
const int32_t kFL = hexIndex(-1, 0);

// A tile of the inner stack, open on every edge.
std::shared_ptr<Sector> innerTile(int32_t number, bool discovery = false) {
    // With every edge open, no rotation can be refused for want of a connection, so tests can
    // choose directions freely. The tests tell tiles apart by number alone, which is why the
    // middle stack is filled with these as well.
    return makeSector(number, allEdges(), discovery);
}

// Builds a new list but shares the tiles, so ships or an owner put on a tile by the test are seen
// by the game. Tiles are drawn from the front, in the order given here.
orvik::collection::TypedListPtr<Sector> listOf(const std::vector<std::shared_ptr<Sector>>& tiles) {
    auto list = orvik::collection::TypedList<Sector>::create();
    for (const auto& tile : tiles) list->add(tile);
    return list;
}

// Two seats, First a Duduz and Second a Vedeviz; on the empty board the
// centre's tile belongs to First, and each test deals the stacks it needs.
class ExploreStatesTest : public ::testing::Test {
protected:
    // The draw stacks are left as they are, so a test must set each stack it relies on before
    // running a state.
    void SetUp() override {
        clearBoard(*game.model);
        // The centre needs an owner, as it is the tile First explores from. It is also the single
        // tile on the board, which the test of a cancelled answer counts on.
        auto centre = makeSector(1, allEdges());
        centre->setOwnerColor(PlayerColor::First());
        lay(*game.model, 0, centre);
        // Emptied in place, so the lists the model holds stay the same objects. A leftover tile
        // would join the next reshuffle and upset both the predicted order and the exact pile
        // contents that the tests compare.
        for (auto* list : {&game.model->discardInnerSectors(), &game.model->discardMiddleSectors(),
                           &game.model->discardOuterSectors()}) {
            (*list)->clear();
        }
    }

    const logic_test_support::ScriptedSeatPtr& first() { return game.seatFor(PlayerColor::First()); }
    // The index moves up by one when a disc goes onto a sector, so tests compare it before and
    // after instead of relying on its starting value.
    int32_t discs() {
        return game.model->playerModelForColor(PlayerColor::First())->influenceTrack()->influenceIndex();
    }
    // Queues the answer for a later request; nothing happens until the game runs. The values are
    // captured by copy because by then this method has returned and its parameters are gone.
    void explore(int32_t hex, const Dir& rotation, bool takeControl) {
        first()->answer<ExploreRequest>([=](ExploreRequest& r) {
            r.setHexIndex(hex);
            r.setHexDirection(rotation);
            r.setIsTakeControl(takeControl);
        });
    }
    // The hex decides what a cancelled answer means. With 0, the centre's index, no tile is drawn;
    // with another hex the tile drawn for it goes to that ring's discard pile.
    void cancel(int32_t hex) {
        first()->answer<ExploreRequest>([=](ExploreRequest& r) {
            r.setHexIndex(hex);
            r.setIsCanceled(true);
        });
    }
    // The order a shuffle with the generator as it is now gives the tiles.
    std::vector<int32_t> shuffledWithTheRootsGenerator(const orvik::collection::ArrayList& tiles) {
        orvik::random::Random replay;
        replay.setSeed(game.root->logicRandom()->seed());
        auto copy = orvik::collection::ArrayList::create();
        copy->addAll(tiles);
        orvik::collection::CollectionUtil::shuffle(*copy, &replay);
        return numbersOf(*copy);
    }

    // GoogleTest builds a new fixture for each test, so boards, stacks and queued answers never
    // carry over.
    TestGame game{game_model_test_support::firstSeats(2)};
};

// The first list is taken by value, so it is a copy that grows and the caller's list is unchanged.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<int32_t>& numbers,
                                const std::string& prefix) {
    for (int32_t n : numbers) a.push_back(prefix + std::to_string(n));
    return a;
}

}  // namespace

// The stack holds a single tile and the pile three. The refill must come between the two
// explorations, or the second would find nothing to draw.
TEST_F(ExploreStatesTest, EachExplorationIsAskedInTurnAndTheSecondDrawsFromTheReshuffledPile) {
    game.model->setInnerSectors(listOf({innerTile(101)}));
    game.model->discardInnerSectors()->addAll(*listOf({innerTile(150), innerTile(151), innerTile(152)}));
    std::vector<int32_t> reshuffled = shuffledWithTheRootsGenerator(*game.model->discardInnerSectors());
    // The first answer takes control and the second declines, so exactly one disc may leave the
    // track although two tiles are placed.
    explore(kF, FR(), true);
    explore(kB, B(), false);
    int32_t discsBefore = discs();

    TraceLines trace;
    // The ability's first number is how many hexes are explored and the second how many tiles are
    // drawn for each: here two explorations of one tile.
    game.run(Node::create<ExploreStateNode>(PlayerColor::First(), std::make_shared<ExploreSpeciesAbility>(2, 1)));

    const auto& placed = hexAt(*game.model, kF)->sector();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->sectorNumber(), 101);
    EXPECT_EQ(placed->direction(), FR());
    EXPECT_EQ(placed->ownerColor(), PlayerColor::First());
    // One disc for the tile at kF; the tile at kB stays without an owner.
    EXPECT_EQ(discs(), discsBefore + 1);
    const auto& second = hexAt(*game.model, kB)->sector();
    ASSERT_NE(second, nullptr);
    // The first exploration emptied the stack, which took the pile back shuffled.
    EXPECT_EQ(second->sectorNumber(), reshuffled[0]);
    EXPECT_EQ(second->direction(), B());
    EXPECT_EQ(second->ownerColor(), nullptr);
    // Three tiles came back and the second exploration took the first of them, so the other two
    // remain in shuffled order.
    EXPECT_EQ(numbersOf(*game.model->innerSectors()), (std::vector<int32_t>{reshuffled[1], reshuffled[2]}));
    EXPECT_TRUE(game.model->discardInnerSectors()->isEmpty());
    // The whole trace is compared, so an extra line would fail as well as a wrong one.
    EXPECT_EQ(trace.lines(), concat({}, {101, reshuffled[0]}, "explored sector number: "));
    ASSERT_EQ(first()->asked().size(), 2u);
    EXPECT_EQ(first()->pending(), 0u);
    // No state is left behind once the exploration is done.
    EXPECT_EQ(game.states->stateCount(), 0);
}

// One tile in the stack already counts as short. The state leaves 101 where it was and puts the
// shuffled pile under it, so the refill does not depend on a tile having been drawn.
TEST_F(ExploreStatesTest, ACancelledAnswerWithoutAHexChangesNothingButAShortStackIsStillRefilled) {
    game.model->setInnerSectors(listOf({innerTile(101)}));
    game.model->discardInnerSectors()->addAll(*listOf({innerTile(150), innerTile(151), innerTile(152)}));
    std::vector<int32_t> reshuffled = shuffledWithTheRootsGenerator(*game.model->discardInnerSectors());
    cancel(0);

    TraceLines trace;
    game.run(Node::create<ExploreStateNode>(PlayerColor::First(), std::make_shared<ExploreSpeciesAbility>(1, 1)));

    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"no more sectors to explore, request cancelled"}));
    // The old tile stays on top and the shuffled ones follow; shuffling stack and pile together
    // would not keep 101 first.
    EXPECT_EQ(numbersOf(*game.model->innerSectors()),
              (std::vector<int32_t>{101, reshuffled[0], reshuffled[1], reshuffled[2]}));
    EXPECT_TRUE(game.model->discardInnerSectors()->isEmpty());
    // Only the centre laid in SetUp is on the board.
    EXPECT_EQ(game.model->boardModel()->sectors()->size(), 1);
}

// Cancelling at kF discards 101, which leaves the inner stack with one tile just as the middle one
// is. A single ring is refilled after each answer, the inner before the middle, so the middle pile
// has to wait for the second answer.
TEST_F(ExploreStatesTest, ACancelledAnswerWithAHexDiscardsTheTopTileAndOnlyTheFirstShortRingIsRefilled) {
    game.model->setInnerSectors(listOf({innerTile(101), innerTile(102)}));
    game.model->setMiddleSectors(listOf({innerTile(201)}));
    game.model->discardMiddleSectors()->addAll(*listOf({innerTile(250), innerTile(251)}));
    // A pile of one tile shuffles without a draw, so the middle pile meets the generator as it is now.
    std::vector<int32_t> middle = shuffledWithTheRootsGenerator(*game.model->discardMiddleSectors());
    cancel(kF);
    // Filled while the second request is being answered, that is after the first refill and before
    // the second. Looking at the stacks after the run could not show that the rings were refilled
    // one at a time.
    std::vector<int32_t> innerSeen, middleSeen;
    first()->answer<ExploreRequest>([&](ExploreRequest& r) {
        innerSeen = numbersOf(*game.model->innerSectors());
        middleSeen = numbersOf(*game.model->middleSectors());
        r.setHexIndex(0);
        r.setIsCanceled(true);
    });

    TraceLines trace;
    game.run(Node::create<ExploreStateNode>(PlayerColor::First(), std::make_shared<ExploreSpeciesAbility>(2, 1)));

    // After the first answer the inner ring took its pile of one back; the middle ring waited.
    EXPECT_EQ(innerSeen, (std::vector<int32_t>{102, 101}));
    EXPECT_EQ(middleSeen, (std::vector<int32_t>{201}));
    // The second cancelled answer draws nothing, yet the refill after it reaches the middle ring,
    // since the inner one now has two tiles and is no longer short.
    EXPECT_EQ(numbersOf(*game.model->middleSectors()), (std::vector<int32_t>{201, middle[0], middle[1]}));
    EXPECT_TRUE(game.model->discardMiddleSectors()->isEmpty());
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"cancelled sector number: 101",
                                                       "no more sectors to explore, request cancelled"}));
    // The discarded tile was never laid on the hex the answer named.
    EXPECT_EQ(hexAt(*game.model, kF)->sector(), nullptr);
}

// Four tiles carrying a discovery are explored, and two of the discoveries are won. Both are put
// off until the fourth exploration is over, and are then resolved in the order the tiles were
// taken.
TEST_F(ExploreStatesTest, DiscoveriesWonAreResolvedAfterTheLastExplorationInTheOrderWon) {
    auto guarded = innerTile(103, true);
    // An ancient ship on the tile withholds the discovery, even though First may take control of
    // the sector itself.
    guarded->setShips(1, *PlayerColor::Ancient(), *tavimore::model::ship::ShipType::Interceptor());
    // The stack order ties the tiles to the answers below: 101 goes to kF, 102 to kB, 103 to kFR
    // and 104 to kFL. Tile 105 is left over, so the stack does not run out.
    game.model->setInnerSectors(
        listOf({innerTile(101, true), innerTile(102, true), guarded, innerTile(104, true), innerTile(105)}));
    explore(kF, F(), true);
    // No disc, no discovery, although the tile carries one.
    explore(kB, F(), false);
    // The ancients keep their discovery even from their ally.
    explore(kFR, F(), true);
    explore(kFL, F(), true);
    std::vector<int32_t> marks;
    // Leaves the request as it came, which keeps the discovery for points. It notes the hex the
    // model marks at that moment, the one way to see the mark, since it is taken away again by the
    // end of the run.
    auto keepForPoints = [&](DiscoveryRequest&) { marks.push_back(game.model->currentHexIdxWithDiscovery()); };
    first()->answer<DiscoveryRequest>(keepForPoints);
    first()->answer<DiscoveryRequest>(keepForPoints);
    // Points and discovery index are read beforehand, so the checks do not depend on their
    // starting values.
    int32_t pointsBefore = game.model->playerModelForColor(PlayerColor::First())->victoryPoints();
    int32_t discoveryBefore = game.model->currentDiscoveryIndex();

    auto state = Node::create<ExploreStateNode>(PlayerColor::First(), std::make_shared<ExploreSpeciesAbility>(4, 1));
    TraceLines trace;
    game.run(state);

    const auto& asked = first()->asked();
    ASSERT_EQ(asked.size(), 6u);
    // The first four requests must all be explorations. A discovery resolved straight after its
    // tile would appear among them.
    for (size_t i = 0; i < 4; ++i) EXPECT_NE(std::dynamic_pointer_cast<ExploreRequest>(asked[i]), nullptr);
    auto firstDiscovery = std::dynamic_pointer_cast<DiscoveryRequest>(asked[4]);
    auto secondDiscovery = std::dynamic_pointer_cast<DiscoveryRequest>(asked[5]);
    ASSERT_NE(firstDiscovery, nullptr);
    ASSERT_NE(secondDiscovery, nullptr);
    // The discoveries are handed out by a running index: the first uses the current one and the
    // second the next, and the model ends two further on.
    EXPECT_EQ(firstDiscovery->discoveryIndex(), discoveryBefore);
    EXPECT_EQ(secondDiscovery->discoveryIndex(), discoveryBefore + 1);
    // The marks name the hexes of tiles 101 and 104, in the order they were won.
    EXPECT_EQ(marks, (std::vector<int32_t>{kF, kFL}));
    EXPECT_EQ(state->discoveriesCount(), 2);
    EXPECT_EQ(numbersOf(*state->sectorsWithDiscovery()), (std::vector<int32_t>{101, 104}));
    // Resolving a discovery clears the flag on its tile. The tiles at kB and kFR still carry
    // theirs, because the first was not taken and the second is guarded.
    EXPECT_FALSE(hexAt(*game.model, kF)->sector()->isDiscovery());
    EXPECT_TRUE(hexAt(*game.model, kB)->sector()->isDiscovery());
    EXPECT_EQ(hexAt(*game.model, kB)->sector()->ownerColor(), nullptr);
    EXPECT_TRUE(hexAt(*game.model, kFR)->sector()->isDiscovery());
    EXPECT_EQ(hexAt(*game.model, kFR)->sector()->ownerColor(), PlayerColor::First());
    EXPECT_FALSE(hexAt(*game.model, kFL)->sector()->isDiscovery());
    // The two discoveries kept for points account for the rise of 4.
    EXPECT_EQ(game.model->playerModelForColor(PlayerColor::First())->victoryPoints(), pointsBefore + 4);
    EXPECT_EQ(game.model->currentDiscoveryIndex(), discoveryBefore + 2);
    // With nothing left to resolve, the model no longer points at any hex.
    EXPECT_EQ(game.model->currentHexIdxWithDiscovery(), tavimore::model::GameModelNode::NO_HEX_INDEX);
}

// Drawing two of three tiles leaves 103 alone in the stack. The unselected 101 goes to the pile,
// and the refill brings it straight back under 103, so the pile ends empty although a tile was
// discarded.
TEST_F(ExploreStatesTest, ManySectorsDiscardTheUnselectedTileFirstThenPlaceTheSelectedOne) {
    game.model->setInnerSectors(listOf({innerTile(101), innerTile(102), innerTile(103)}));
    first()->answer<ExploreWithManySectorsRequest>([](ExploreWithManySectorsRequest& r) {
        r.setHexIndex(kF);
        r.setHexDirection(BR());
        r.setIsTakeControl(true);
        // The choice is made by tile number, not by position among the drawn tiles. Here it names
        // the second one, so taking the top tile regardless would be noticed.
        r.addSelectedSectorNumber(102);
    });

    TraceLines trace;
    // One exploration whatever hexesToChoose says.
    auto state = Node::create<ExploreWithManySectorsStateNode>(PlayerColor::First(),
                                                               std::make_shared<ExploreSpeciesAbility>(3, 2));
    game.run(state);

    // One answer is queued and one request is made, although the ability allows three hexes.
    EXPECT_EQ(first()->asked().size(), 1u);
    // The list still holds both drawn tiles after the run, the discarded one included.
    EXPECT_EQ(numbersOf(*state->sectorsToExplore()), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"cancelled sector number: 101", "explored sector number: 102"}));
    const auto& placed = hexAt(*game.model, kF)->sector();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->sectorNumber(), 102);
    EXPECT_EQ(placed->direction(), BR());
    EXPECT_EQ(placed->ownerColor(), PlayerColor::First());
    // The stack was left with one tile, and took the discarded one back under it.
    EXPECT_EQ(numbersOf(*game.model->innerSectors()), (std::vector<int32_t>{103, 101}));
    EXPECT_TRUE(game.model->discardInnerSectors()->isEmpty());
}

// Cancelling with a hex overrides the selection in the same answer: 102 is named, yet it is
// discarded along with 101. The second half has an ability that would draw three tiles from a
// stack of one.
TEST_F(ExploreStatesTest, ManySectorsCancelledDiscardAllDrawnTilesAndWithOneTileLeftOnlyItIsDrawn) {
    game.model->setInnerSectors(listOf({innerTile(101), innerTile(102), innerTile(103), innerTile(104)}));
    first()->answer<ExploreWithManySectorsRequest>([](ExploreWithManySectorsRequest& r) {
        r.setHexIndex(kF);
        r.setIsCanceled(true);
        r.addSelectedSectorNumber(102);
    });
    {
        // The inner block ends this trace before the second run starts its own, so the two sets of
        // lines are kept apart.
        TraceLines trace;
        game.run(Node::create<ExploreWithManySectorsStateNode>(PlayerColor::First(),
                                                               std::make_shared<ExploreSpeciesAbility>(1, 2)));
        EXPECT_EQ(trace.lines(),
                  (std::vector<std::string>{"cancelled sector number: 101", "cancelled sector number: 102"}));
        // Two tiles are left, which is not short, so the pile keeps 101 and 102 in the order
        // drawn. With one tile left they would have been shuffled back in.
        EXPECT_EQ(numbersOf(*game.model->innerSectors()), (std::vector<int32_t>{103, 104}));
        EXPECT_EQ(numbersOf(*game.model->discardInnerSectors()), (std::vector<int32_t>{101, 102}));
        EXPECT_EQ(hexAt(*game.model, kF)->sector(), nullptr);
    }

    game.model->setInnerSectors(listOf({innerTile(105)}));
    // The pile still holds 101 and 102 from the first half. Left there, they would refill the
    // stack once 105 is drawn, and the final check for an empty stack would fail.
    game.model->discardInnerSectors()->clear();
    // Control is not mentioned in this answer, and the tile ends up without an owner, so not
    // taking control is the default.
    first()->answer<ExploreWithManySectorsRequest>([](ExploreWithManySectorsRequest& r) {
        r.setHexIndex(kB);
        r.addSelectedSectorNumber(105);
    });
    auto state = Node::create<ExploreWithManySectorsStateNode>(PlayerColor::First(),
                                                               std::make_shared<ExploreSpeciesAbility>(1, 3));
    TraceLines trace;
    game.run(state);
    EXPECT_EQ(numbersOf(*state->sectorsToExplore()), (std::vector<int32_t>{105}));
    EXPECT_EQ(hexAt(*game.model, kB)->sector()->sectorNumber(), 105);
    EXPECT_EQ(hexAt(*game.model, kB)->sector()->ownerColor(), nullptr);
    EXPECT_TRUE(game.model->innerSectors()->isEmpty());
}

// Without a hex the state cannot tell which ring to draw from, so it must leave before drawing.
// The unchanged stack, the empty pile and the empty list of drawn tiles together show that no tile
// was taken out and put back.
TEST_F(ExploreStatesTest, ManySectorsCancelledWithoutAHexDrawNothing) {
    game.model->setInnerSectors(listOf({innerTile(101), innerTile(102), innerTile(103)}));
    first()->answer<ExploreWithManySectorsRequest>([](ExploreWithManySectorsRequest& r) {
        r.setHexIndex(0);
        r.setIsCanceled(true);
    });
    TraceLines trace;
    auto state = Node::create<ExploreWithManySectorsStateNode>(PlayerColor::First(),
                                                               std::make_shared<ExploreSpeciesAbility>(1, 2));
    game.run(state);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"no more sectors to explore, request cancelled"}));
    EXPECT_EQ(numbersOf(*game.model->innerSectors()), (std::vector<int32_t>{101, 102, 103}));
    EXPECT_TRUE(game.model->discardInnerSectors()->isEmpty());
    EXPECT_TRUE(state->sectorsToExplore()->isEmpty());
}

// The second number of the ability decides. Two hexes with one tile each give the plain state,
// while one hex with two tiles gives the state for many sectors.
TEST(ActionStateFactory, ExploreTakesTheStateByTilesDrawnAndColonizeItsOwnState) {
    const auto& color = PlayerColor::Second();
    auto one = ActionStateFactory::exploreState(color, std::make_shared<ExploreSpeciesAbility>(2, 1));
    // Compares the exact class. The state for many sectors is itself an ExploreStateNode, as the
    // casts below rely on, so a dynamic cast to that type would accept either of them.
    EXPECT_EQ(&one->getClass(), &ExploreStateNode::staticClass());
    EXPECT_EQ(one->name(), "ExploreStateNode");
    auto many = std::make_shared<ExploreSpeciesAbility>(1, 2);
    auto state = ActionStateFactory::exploreState(color, many);
    // Must stop the test on a mismatch, because the static casts below do no checking of their
    // own.
    ASSERT_EQ(&state->getClass(), &ExploreWithManySectorsStateNode::staticClass());
    EXPECT_EQ(state->name(), "ExploreWithManySectorsStateNode");
    // The very ability chosen, so later changes of its factors are seen.
    EXPECT_EQ(std::static_pointer_cast<ExploreStateNode>(state)->exploreSpeciesAbility(), many);
    EXPECT_EQ(std::static_pointer_cast<ExploreStateNode>(state)->playerColor(), color);
    auto colonize = ActionStateFactory::colonizeState(color);
    EXPECT_EQ(&colonize->getClass(), &tavimore::logic::state::game::phase::action::ColonizeStateNode::staticClass());
}
