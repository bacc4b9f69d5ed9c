// The clean-up phase: the research track once, then per player colony
// ships, action discs and graveyard cubes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMultiSet.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/state/game/phase/CleanupPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/MainCleanupPhaseStateNode.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/ResearchTrack.h"

using logic_test_support::TestGame;
using quandrel::core::Node;
using runtime::Value;
using tavimore::logic::request::cleanup::CleanupPopulationRequest;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;
namespace phase = tavimore::logic::state::game::phase;

namespace {

// Runs the clean-up states on a small game and checks what they leave in the model. One test
// drives MainCleanupPhaseStateNode through a whole round; the others drive CleanupPhaseStateNode
// for First alone. The tests follow one order: build the game, set the player's tracks and
// graveyards, queue the seat's answer, run the state, then read the model. The answer has to be
// queued before the run because the state puts its request to the seat while it is running.
TestGame cleanupGame(size_t seats) {
    return TestGame(game_model_test_support::firstSeats(seats), 12345, Node::create<tavimore::logic::StandardGameRules>());
}

int32_t researchTrackCount(const tavimore::model::GameModelNode& model) {
    int32_t count = 0;
    const auto& technologies = *model.researchTrack()->technologies();
    // Adds the number of copies of each technology rather than counting loop steps, so the total
    // can be compared with the number taken out of the deck.
    for (const Value& technology : technologies) count += technologies.elementCount(technology);
    return count;
}

}  // namespace

TEST(CleanupPhase, RefillsTheResearchTrackOnceAndCleansUpEveryPlayerInTheRoundsOrder) {
    TestGame game = cleanupGame(3);
    // Read before the run, because the refill draws from this deck and only the difference is
    // checked.
    int32_t deck = game.model->technologiesInDeck()->size();
    std::vector<int32_t> influence;
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) {
        auto player = game.model->playerModelForColor(color);
        // The index is stored before the three discs are moved, so the stored value is the one the
        // phase has to restore: an index of 4 would become 7 and must come back to 4.
        influence.push_back(player->influenceTrack()->influenceIndex());
        player->setCurrentColonyShips(0);
        // Three discs on actions.
        player->setMainActionsPerformed(3);
        // Moves by the same 3 as the performed actions, which keeps the track and the action count
        // in step.
        player->influenceTrack()->setInfluenceIndex(player->influenceTrack()->influenceIndex() + 3);
    }
    auto main = Node::create<phase::MainCleanupPhaseStateNode>();
    game.run(main);

    EXPECT_TRUE(main->technologiesRefreshed());
    EXPECT_EQ(researchTrackCount(*game.model), 6);
    // Both ends of the draw are checked. Six on the track and six fewer in the deck leave no room
    // for a second draw on behalf of another player.
    EXPECT_EQ(game.model->technologiesInDeck()->size(), deck - 6);
    size_t i = 0;
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) {
        auto player = game.model->playerModelForColor(color);
        EXPECT_EQ(player->currentColonyShips(), player->maximalColonyShips());
        EXPECT_EQ(player->influenceTrack()->influenceIndex(), influence[i++]);
        EXPECT_EQ(player->mainActionsPerformed(), 0);
    }
    // The last of the play order was the current player last.
    auto order = game.model->playerOrder();
    EXPECT_EQ(game.model->currentPlayerColor(), order->getAs<PlayerColor>(order->size() - 1));
}

TEST(CleanupPhase, GraveyardCubesGoBackToTheirTrackAndTheRestAreForThePlayerToPlace) {
    // One row of the table. Each array is addressed by the resource type's own index, so the three
    // columns must keep the order Money, Science, Materials.
    struct Case {
        const char* name;
        int32_t index[3];      // Money, Science, Materials
        int32_t graveyard[3];
        int32_t indexAfter[3];
        int32_t request;  // population cubes asked for; 0 when no request
    };
    // Each graveyard cube lowers the index of its own type by one until it reaches 0, and the
    // cubes left over are added up in one request. In the third row Money has no room for its 1
    // cube, Science takes 1 of 2 and Materials takes all 4, so 1 + 1 = 2 are asked for. In the
    // last row the index is already -1, so it stays there and both cubes are left over.
    const Case cases[] = {
        {"fits", {3, 2, 2}, {2, 0, 0}, {1, 2, 2}, 0},
        {"down to zero", {2, 1, 2}, {0, 3, 0}, {2, 0, 2}, 2},
        {"summed over types", {0, 1, 4}, {1, 2, 4}, {0, 0, 0}, 2},
        {"below zero stays", {2, 2, -1}, {0, 0, 2}, {2, 2, -1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame game = cleanupGame(2);
        auto player = game.model->playerModelForColor(PlayerColor::First());
        for (const auto& type : ResourceType::all()) {
            player->populationTrack()->setIncomeIndex(type, c.index[type->index()]);
            player->setGraveyardsResources(c.graveyard[type->index()], *type);
        }
        // An answer is queued only for rows that expect a request. It chooses nothing, so the
        // indexes checked below show just the cubes that went back by themselves.
        if (c.request > 0) {
            game.seatFor(PlayerColor::First())->answer<CleanupPopulationRequest>([](CleanupPopulationRequest&) {});
        }
        auto state = Node::create<phase::CleanupPhaseStateNode>(PlayerColor::First());
        game.run(state);
        EXPECT_TRUE(state->graveyardsProcessed());
        for (const auto& type : ResourceType::all()) {
            EXPECT_EQ(player->populationTrack()->incomeIndexForResourceType(type), c.indexAfter[type->index()])
                << type->toString();
            EXPECT_EQ(player->graveyardsResourcesForType(*type), 0);
        }
        const auto& asked = game.seatFor(PlayerColor::First())->asked();
        // Guards the access to the first element below. A failure here ends the whole test, so
        // later rows are not run.
        ASSERT_EQ(asked.size(), c.request > 0 ? 1u : 0u);
        if (c.request > 0) {
            auto request = std::dynamic_pointer_cast<CleanupPopulationRequest>(asked[0]);
            EXPECT_EQ(request->populationCount(), c.request);
            EXPECT_EQ(request->orbitalCount(), 0);
        }
    }
}

TEST(CleanupPhase, TheAnswerPutsTheCubesBackOnTheChosenTracks) {
    TestGame game = cleanupGame(2);
    auto player = game.model->playerModelForColor(PlayerColor::First());
    // With Science at 0 none of its three cubes fits, so all three reach the player's request.
    player->populationTrack()->setIncomeIndex(ResourceType::Science(), 0);
    player->populationTrack()->setIncomeIndex(ResourceType::Materials(), 4);
    player->populationTrack()->setIncomeIndex(ResourceType::Money(), 3);
    player->setGraveyardsResources(3, *ResourceType::Science());
    game.seatFor(PlayerColor::First())->setCopyThroughStream(true);
    game.seatFor(PlayerColor::First())->answer<CleanupPopulationRequest>([](CleanupPopulationRequest& request) {
        // Naming a track twice puts two cubes there: Materials goes from 4 to 2, and the single
        // Money target takes that index from 3 to 2.
        request.addPopulationTarget(ResourceType::Materials());
        request.addPopulationTarget(ResourceType::Materials());
        request.addPopulationTarget(ResourceType::Money());
    });
    game.run(Node::create<phase::CleanupPhaseStateNode>(PlayerColor::First()));
    EXPECT_EQ(player->populationTrack()->incomeIndexForResourceType(ResourceType::Materials()), 2);
    EXPECT_EQ(player->populationTrack()->incomeIndexForResourceType(ResourceType::Money()), 2);
    EXPECT_EQ(player->populationTrack()->incomeIndexForResourceType(ResourceType::Science()), 0);

    // An answer without a map places nothing.
    TestGame other = cleanupGame(2);
    auto otherPlayer = other.model->playerModelForColor(PlayerColor::First());
    // Money at 0 has no room for the one cube set below, which forces a request.
    otherPlayer->populationTrack()->setIncomeIndex(ResourceType::Money(), 0);
    otherPlayer->setGraveyardsResources(1, *ResourceType::Money());
    int32_t materials = otherPlayer->populationTrack()->incomeIndexForResourceType(ResourceType::Materials());
    other.seatFor(PlayerColor::First())->answer<CleanupPopulationRequest>(
        [](CleanupPopulationRequest& request) { request.setPopulationTargets(nullptr); });
    other.run(Node::create<phase::CleanupPhaseStateNode>(PlayerColor::First()));
    // The unplaced cube must not push the index below 0, nor end up on another track.
    EXPECT_EQ(otherPlayer->populationTrack()->incomeIndexForResourceType(ResourceType::Money()), 0);
    EXPECT_EQ(otherPlayer->populationTrack()->incomeIndexForResourceType(ResourceType::Materials()), materials);
}
