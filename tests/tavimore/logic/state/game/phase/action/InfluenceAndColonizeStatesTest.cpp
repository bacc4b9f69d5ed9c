// The influence and colonize states, and a replay of explore, influence and
// colonize answers from their log to an equal model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "runtime/Value.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/state/game/phase/action/ColonizeStateNode.h"
#include "tavimore/logic/state/game/phase/action/ExploreStateNode.h"
#include "tavimore/logic/state/game/phase/action/InfluenceStateNode.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

using namespace logic_test_support::scenario;
using logic_test_support::TestGame;
using quandrel::core::Node;
using tavimore::logic::request::action::ColonizeRequest;
using tavimore::logic::request::action::ExploreRequest;
using tavimore::logic::request::action::InfluenceRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::logic::state::game::phase::action::ColonizeStateNode;
using tavimore::logic::state::game::phase::action::ExploreStateNode;
using tavimore::logic::state::game::phase::action::InfluenceStateNode;
using tavimore::model::GameModelNode;
using tavimore::model::speciesability::ExploreSpeciesAbility;
using tavimore::model::speciesability::InfluenceSpeciesAbility;

namespace {

// Neighbours of the centre hex. prepare lays tiles on kF and kFR but leaves kB without one, so a
// test can lay its own sector there and the replay can explore it.
const int32_t kF = hexIndex(0, -1);
const int32_t kFR = hexIndex(1, -1);
const int32_t kB = hexIndex(0, 1);

// The same small board on any game: the centre's tile is First's, with a
// science and a universal place; two unowned tiles with discoveries beside it.
void prepare(const GameModelNode& model) {
    // The board is cleared before the tiles are laid, so the tests know which sectors can be
    // reached or owned.
    clearBoard(model);
    // Each inner brace is one planet and its entries are that planet's places. The centre
    // therefore has its science place at planet 0, place 0 and the universal one at planet 1,
    // place 0, which are the indexes the colonize answers use.
    auto centre = makeSector(1, allEdges(), false, {{science()}, {universal()}});
    centre->setOwnerColor(PlayerColor::First());
    lay(model, 0, centre);
    // The third argument puts a discovery on the tile. This one also has a money place, while the
    // tile on kFR has no population places at all.
    lay(model, kF, makeSector(102, allEdges(), true, {{money()}}));
    lay(model, kFR, makeSector(103, allEdges(), true));
}

// Fixture for the tests that run a single state at a time. A test queues its answers on First's
// seat, runs the state, then reads the model and the seat's list of requests. Answers have to be
// queued before the run, because the seat is asked during it.
class InfluenceAndColonizeStatesTest : public ::testing::Test {
protected:
    // The game member is already built when this runs, so the board can be laid before a test body
    // queues anything.
    void SetUp() override { prepare(*game.model); }

    const logic_test_support::ScriptedSeatPtr& seat() { return game.seatFor(PlayerColor::First()); }
    std::shared_ptr<tavimore::model::player::PlayerModel> player() {
        return game.model->playerModelForColor(PlayerColor::First());
    }
    // The influence index goes up by one for a disc put on a sector and down by one for a disc
    // taken back. Tests compare it with a value read before the run, so they do not depend on
    // where the track starts.
    int32_t discs() { return player()->influenceTrack()->influenceIndex(); }
    // Each call gives a new node, so a test can run the state twice without sharing anything
    // between the runs.
    std::shared_ptr<InfluenceStateNode> influenceState() {
        return Node::create<InfluenceStateNode>(PlayerColor::First(), std::make_shared<InfluenceSpeciesAbility>(2));
    }

    TestGame game{game_model_test_support::firstSeats(2)};
};

}  // namespace

// The answer names kFR before kF on purpose. A state that walked the board, or sorted the hexes,
// could pass with the other order but not with this one.
TEST_F(InfluenceAndColonizeStatesTest, DiscsGoOnInTheAnswersOrderAndTheirDiscoveriesFollowInThatOrder) {
    seat()->answer<InfluenceRequest>([](InfluenceRequest& r) {
        r.addInfluenceToHexIndex(kFR);
        r.addInfluenceToHexIndex(kF);
    });
    std::vector<int32_t> marks;
    // The hex is read while the request is being answered, because the model's marker moves on to
    // the next hex with the next discovery. The answer itself leaves the request unchanged.
    auto keep = [&](DiscoveryRequest&) { marks.push_back(game.model->currentHexIdxWithDiscovery()); };
    // One queued answer serves one request, and two sectors with discoveries are taken, so the
    // same function is queued twice.
    seat()->answer<DiscoveryRequest>(keep);
    seat()->answer<DiscoveryRequest>(keep);
    // Starting from the maximum makes the later check meaningful: a state that capped the ships
    // would leave the count unchanged instead of two higher.
    player()->setCurrentColonyShips(player()->maximalColonyShips());
    int32_t ships = player()->currentColonyShips();
    int32_t discsBefore = discs();
    int32_t discoveryBefore = game.model->currentDiscoveryIndex();

    auto state = influenceState();
    game.run(state);

    EXPECT_EQ(marks, (std::vector<int32_t>{kFR, kF}));
    // Tile 103 lies on kFR and tile 102 on kF, so this is the same order as the marks, now read
    // from the list the state still holds after the run.
    EXPECT_EQ(numbersOf(*state->sectorsWithDiscovery()), (std::vector<int32_t>{103, 102}));
    EXPECT_EQ(hexAt(*game.model, kF)->sector()->ownerColor(), PlayerColor::First());
    EXPECT_EQ(hexAt(*game.model, kFR)->sector()->ownerColor(), PlayerColor::First());
    EXPECT_EQ(discs(), discsBefore + 2);
    // The index advances by one per discovery handled, here twice, even though neither answer
    // asked for anything.
    EXPECT_EQ(game.model->currentDiscoveryIndex(), discoveryBefore + 2);
    // Two more ready, past the maximum, until the player passes.
    EXPECT_EQ(player()->currentColonyShips(), ships + 2);
    // One influence request and then one discovery request for each of the two sectors.
    EXPECT_EQ(seat()->asked().size(), 3u);
}

// Empty lists and null lists have to come out the same, so the state is run once with each.
TEST_F(InfluenceAndColonizeStatesTest, AnAnswerWithNothingToMoveOnlyReadiesTwoColonyShips) {
    seat()->answer<InfluenceRequest>([](InfluenceRequest&) {});
    seat()->answer<InfluenceRequest>([](InfluenceRequest& r) {
        // An answer may carry null in place of a list. The state must check for that before
        // walking either of them.
        r.setHexIndexesToRemove(nullptr);
        r.setHexIndexesToAdd(nullptr);
    });
    int32_t ships = player()->currentColonyShips();
    int32_t discsBefore = discs();
    game.run(influenceState());
    game.run(influenceState());
    // Two runs with two ships readied in each make four.
    EXPECT_EQ(player()->currentColonyShips(), ships + 4);
    EXPECT_EQ(discs(), discsBefore);
    EXPECT_EQ(seat()->asked().size(), 2u);
}

TEST_F(InfluenceAndColonizeStatesTest, ADiscTakenOffAndPutBackLeavesTheSectorOwnedAndTheTrackWhereItWas) {
    // A sector without population: nothing to place back.
    hexAt(*game.model, kF)->sector()->setOwnerColor(PlayerColor::First());
    // Removing and adding the same hex costs nothing overall: one disc comes back to the track and
    // one leaves it again. The sector must still end with its owner, so the removal may not be the
    // last word.
    seat()->answer<InfluenceRequest>([](InfluenceRequest& r) {
        r.removeInfluenceFromHexIndex(kF);
        r.addInfluenceToHexIndex(kF);
    });
    // Its discovery is still there and no one else is: the player takes it now.
    seat()->answer<DiscoveryRequest>([](DiscoveryRequest&) {});
    // Read after the owner was set by hand, so the comparison covers just the state's own two
    // steps.
    int32_t discsBefore = discs();
    game.run(influenceState());
    EXPECT_EQ(hexAt(*game.model, kF)->sector()->ownerColor(), PlayerColor::First());
    EXPECT_EQ(discs(), discsBefore);
    // Keeping the same owner does not stop the discovery from being used up, since the hex was
    // also in the list of additions.
    EXPECT_FALSE(hexAt(*game.model, kF)->sector()->isDiscovery());
}

// The sector has one universal and one money place, both occupied. Losing the disc sends both
// cubes back, but just the universal one needs a decision, and that question has to come before
// the discovery on the newly taken tile.
TEST_F(InfluenceAndColonizeStatesTest, CubesThatCannotGoHomeAreReturnedByChoiceBeforeAnyDiscovery) {
    auto populated = makeSector(105, allEdges(), false, {{universal(), money()}});
    populated->setOwnerColor(PlayerColor::First());
    for (int32_t i = 0; i < 2; ++i) {
        // The places are marked by hand rather than through a colonize action. The income indexes
        // are read further down, so the checks compare only what the run does.
        populated->planets()->at(0)->populationPlaces()->at(i)->setIsOccupied(true);
    }
    lay(*game.model, kB, populated);
    seat()->answer<InfluenceRequest>([](InfluenceRequest& r) {
        r.removeInfluenceFromHexIndex(kB);
        r.addInfluenceToHexIndex(kFR);
    });
    seat()->answer<tavimore::logic::request::cleanup::CleanupPopulationRequest>(
        [](tavimore::logic::request::cleanup::CleanupPopulationRequest& r) {
            // One target is enough for two cubes, because the money cube has a track of its own to
            // return to.
            r.addPopulationTarget(tavimore::model::ResourceType::Science());
        });
    seat()->answer<DiscoveryRequest>([](DiscoveryRequest&) {});
    auto population = player()->populationTrack();
    // An income index drops by one when a cube returns to its track, so the checks after the run
    // expect both of these to be one lower.
    int32_t money = population->moneyIncomeIndex();
    int32_t science = population->scienceIncomeIndex();
    int32_t discsBefore = discs();

    game.run(influenceState());

    const auto& asked = seat()->asked();
    ASSERT_EQ(asked.size(), 3u);
    // Entry 0 is the influence request, so the cleanup has to be entry 1 and the discovery entry
    // 2. These positions are what prove the order of the questions.
    auto cleanup = std::dynamic_pointer_cast<tavimore::logic::request::cleanup::CleanupPopulationRequest>(asked[1]);
    ASSERT_NE(cleanup, nullptr);
    // Of the two cubes, the request counts just the one whose destination is open.
    EXPECT_EQ(cleanup->populationCount(), 1);
    EXPECT_EQ(cleanup->orbitalCount(), 0);
    EXPECT_NE(std::dynamic_pointer_cast<DiscoveryRequest>(asked[2]), nullptr);
    // The money cube went home by itself, the universal one where the player chose.
    EXPECT_EQ(population->moneyIncomeIndex(), money - 1);
    EXPECT_EQ(population->scienceIncomeIndex(), science - 1);
    EXPECT_FALSE(populated->isAnyPopulationPlaceOccupied());
    EXPECT_EQ(populated->ownerColor(), nullptr);
    EXPECT_EQ(hexAt(*game.model, kFR)->sector()->ownerColor(), PlayerColor::First());
    // One disc came off kB and one went onto kFR, so the track ends where it began.
    EXPECT_EQ(discs(), discsBefore);
}

TEST_F(InfluenceAndColonizeStatesTest, AHexInBothListsLosesItsPopulationButKeepsItsOwner) {
    // Made without a discovery, so taking the hex again must not lead to a discovery request. That
    // is why two requests are expected at the end: influence and cleanup.
    auto populated = makeSector(105, allEdges(), false, {{universal()}});
    populated->setOwnerColor(PlayerColor::First());
    populated->planets()->at(0)->populationPlaces()->at(0)->setIsOccupied(true);
    lay(*game.model, kB, populated);
    seat()->answer<InfluenceRequest>([](InfluenceRequest& r) {
        r.removeInfluenceFromHexIndex(kB);
        r.addInfluenceToHexIndex(kB);
    });
    seat()->answer<tavimore::logic::request::cleanup::CleanupPopulationRequest>(
        [](tavimore::logic::request::cleanup::CleanupPopulationRequest& r) {
            r.addPopulationTarget(tavimore::model::ResourceType::Materials());
        });
    int32_t discsBefore = discs();
    game.run(influenceState());
    // The owner survives because the hex is also added, yet the cubes are gone: the removal clears
    // the population even when the disc returns at once.
    EXPECT_EQ(populated->ownerColor(), PlayerColor::First());
    EXPECT_EQ(discs(), discsBefore);
    EXPECT_FALSE(populated->isAnyPopulationPlaceOccupied());
    EXPECT_EQ(seat()->asked().size(), 2u);
}

TEST_F(InfluenceAndColonizeStatesTest, ColonizingPlacesTheCubesInOrderWithTheShipsAskedAboutUnlessCancelled) {
    // Exactly as many ships as cubes to place, so the count drops to zero and the number shown in
    // the request can be checked.
    player()->setCurrentColonyShips(2);
    auto population = player()->populationTrack();
    int32_t science = population->scienceIncomeIndex();
    int32_t materials = population->materialsIncomeIndex();
    seat()->answer<ColonizeRequest>([](ColonizeRequest& r) {
        // The arguments are the hex, the planet, the place and the track the cube comes from. The
        // second call fills the centre's universal place with a materials cube.
        r.colonize(0, 0, 0, tavimore::model::ResourceType::Science());
        r.colonize(0, 1, 0, tavimore::model::ResourceType::Materials());
    });
    game.run(Node::create<ColonizeStateNode>(PlayerColor::First()));
    auto asked = std::dynamic_pointer_cast<ColonizeRequest>(seat()->asked().at(0));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->colonyShipsCount(), 2);
    EXPECT_EQ(player()->currentColonyShips(), 0);
    // Placing a cube raises the income index of the track it left, the opposite of the cleanup.
    EXPECT_EQ(population->scienceIncomeIndex(), science + 1);
    EXPECT_EQ(population->materialsIncomeIndex(), materials + 1);
    const auto& centre = hexAt(*game.model, 0)->sector();
    EXPECT_EQ(centre->occupiedPopulationPlacesCount(), 2);

    // The first run used both ships, so they are set again. Otherwise an untouched count could not
    // be told from an empty one.
    player()->setCurrentColonyShips(2);
    seat()->answer<ColonizeRequest>([](ColonizeRequest& r) {
        // The answer holds a valid placement as well as the cancel flag, so the test shows that
        // the flag wins over the list.
        r.colonize(kF, 0, 0, tavimore::model::ResourceType::Money());
        r.setIsCanceled(true);
    });
    game.run(Node::create<ColonizeStateNode>(PlayerColor::First()));
    EXPECT_EQ(player()->currentColonyShips(), 2);
    EXPECT_EQ(hexAt(*game.model, kF)->sector()->occupiedPopulationPlacesCount(), 0);
}

// One sequence of states is played on two games built with the same seed. The first takes its
// answers from the functions queued below, the second from the requests the first seat recorded.
TEST(ExploreInfluenceAndColonizeReplay, TheRecordedAnswersReplayedOnANewGameGiveAnEqualModel) {
    auto play = [](TestGame& game) {
        // There is no fixture here, so the board is prepared by hand, in the same way for both
        // games.
        prepare(*game.model);
        auto discoveries = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
        for (int32_t i = 0; i < 3; ++i) {
            discoveries->add(std::make_shared<tavimore::model::discovery::ResourceDiscovery>(
                2, tavimore::model::ResourceType::Materials(), 6));
        }
        game.model->setDiscoveries(discoveries);
        // With the pile starting at index 0, the final index is the number of discoveries used.
        game.model->setCurrentDiscoveryIndex(0);
        // The answers explore two hexes next to the centre but this pile holds one tile, so the
        // second exploration has to fall back on the three discarded ones.
        auto inner = orvik::collection::TypedList<Sector>::create();
        inner->add(makeSector(104, allEdges(), true, {{materials()}}));
        game.model->setInnerSectors(inner);
        // Emptied first, so both games start with the same three discards whatever their setup put
        // there.
        game.model->discardInnerSectors()->clear();
        for (int32_t number : {150, 151, 152}) {
            game.model->discardInnerSectors()->add(makeSector(number, allEdges()));
        }
        logic_test_support::TraceLines quiet;
        // The order matters. Influence puts a disc on a tile that exploring lays, and colonizing
        // needs the sectors that the two states before it made First's.
        game.run(Node::create<ExploreStateNode>(PlayerColor::First(), std::make_shared<ExploreSpeciesAbility>(2, 1)));
        game.run(Node::create<InfluenceStateNode>(PlayerColor::First(), std::make_shared<InfluenceSpeciesAbility>(2)));
        game.run(Node::create<ColonizeStateNode>(PlayerColor::First()));
    };

    TestGame live(game_model_test_support::firstSeats(2), 4711);
    const auto& seat = live.seatFor(PlayerColor::First());
    // Set before the play, so the answers pass through the object stream in both games alike.
    seat->setCopyThroughStream(true);
    seat->answer<ExploreRequest>([](ExploreRequest& r) {
        r.setHexIndex(kB);
        r.setHexDirection(BL());
        r.setIsTakeControl(true);
    });
    // Control is not taken here. The influence answer claims this hex later, which ties the second
    // state to a tile laid by the first.
    seat->answer<ExploreRequest>([](ExploreRequest& r) {
        r.setHexIndex(hexIndex(-1, 1));
        r.setHexDirection(F());
    });
    // This answer takes the discovery's reward, while the one queued after the influence request
    // leaves its request as it came.
    seat->answer<DiscoveryRequest>([](DiscoveryRequest& r) { r.setGetDiscovery(true); });
    seat->answer<InfluenceRequest>([](InfluenceRequest& r) {
        r.addInfluenceToHexIndex(kF);
        r.addInfluenceToHexIndex(hexIndex(-1, 1));
    });
    seat->answer<DiscoveryRequest>([](DiscoveryRequest&) {});
    seat->answer<ColonizeRequest>([](ColonizeRequest& r) {
        r.colonize(kB, 0, 0, tavimore::model::ResourceType::Materials());
        r.colonize(kF, 0, 0, tavimore::model::ResourceType::Money());
    });
    play(live);
    // These two are assertions because the recorded list is the script for the second game. A
    // leftover or missing answer would make the comparison pointless.
    ASSERT_EQ(seat->pending(), 0u);
    // Two explore, two discovery, one influence and one colonize request.
    ASSERT_EQ(seat->asked().size(), 6u);

    TestGame replay(game_model_test_support::firstSeats(2), 4711);
    const auto& replaySeat = replay.seatFor(PlayerColor::First());
    replaySeat->setCopyThroughStream(true);
    // The recorded requests already hold what was answered, so none of the functions above run
    // again for this game.
    for (const auto& answer : seat->asked()) replaySeat->answerWith(answer);
    play(replay);

    EXPECT_EQ(replaySeat->pending(), 0u);
    EXPECT_TRUE(live.model->equals(runtime::Value(replay.model)));
    // The random is reached through the root rather than the model, so it gets its own comparison:
    // later draws must agree as well.
    EXPECT_EQ(live.root->logicRandom()->seed(), replay.root->logicRandom()->seed());
    // The game went somewhere: tiles placed and taken, a reward paid, cubes placed.
    EXPECT_EQ(hexAt(*replay.model, kB)->sector()->ownerColor(), PlayerColor::First());
    EXPECT_EQ(hexAt(*replay.model, kF)->sector()->occupiedPopulationPlacesCount(), 1);
    // Both discoveries count: the one on tile 104, explored onto kB, and the one on tile 102,
    // influenced on kF.
    EXPECT_EQ(replay.model->currentDiscoveryIndex(), 2);
}
