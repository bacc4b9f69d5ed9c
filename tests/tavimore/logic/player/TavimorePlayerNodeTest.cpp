// The seat base: the UI clone and the colonise, trade and diplomacy queries.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "quandrel/core/ContainerNode.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/trade/TradeAttribute.h"

using namespace logic_test_support::scenario;
using quandrel::core::Node;
using tavimore::logic::player::TavimorePlayerNode;
using tavimore::model::ResourceType;

namespace {

// Four seats under a stand-in root that has a UI-clone container; the board
// holds only the centre tile, owned by First, with a planet of two science
// places and a planet of one money place.
class SeatTest : public ::testing::Test {
protected:
    // Builds a position in which First can colonise but has no stock to trade: one owned tile, one
    // colony ship and zero of each resource. Each test then changes just the value it is about.
    SeatTest() {
        clearBoard(*game.model);
        auto sector = makeSector(1, allEdges(), false, {{science(), science()}, {money()}});
        sector->setOwnerColor(PlayerColor::First());
        lay(*game.model, 0, sector);
        // Only First's stock is cleared. The trade tests rely on it, because they set one resource
        // and expect the others to add nothing.
        for (const auto& type : ResourceType::all()) player()->setResources(0, *type);
        player()->setCurrentColonyShips(1);
        // Seats and clone container must hang under the same root, since the seats find the model,
        // the rules and the container through the tree they are in.
        game.root->addNode(clones);
        game.root->addNode(first);
        game.root->addNode(second);
    }

    // Looks the player up in the live model on each call, so it does not return the clone's
    // player. The initialiser of the first seat calls it too, which works only because the game is
    // declared before the seats.
    std::shared_ptr<tavimore::model::player::PlayerModel> player() {
        return game.model->playerModelForColor(PlayerColor::First());
    }
    // The ratio is read from the species' profile, so the trade tests hold whatever number the
    // species has.
    int32_t tradeRatio(const std::shared_ptr<ResourceType>& from, const std::shared_ptr<ResourceType>& to) {
        return player()->species()->tradeAttribute()->tradeRatioFromTo(*from, *to);
    }

    // Must stay the first of these members: both seats take their player from this game's model
    // while they are being initialised.
    logic_test_support::TestGame game{game_model_test_support::firstSeats(4)};
    std::shared_ptr<quandrel::core::ContainerNode> clones = Node::create<quandrel::core::ContainerNode>("UIClones");
    std::shared_ptr<TavimorePlayerNode> first = Node::create<TavimorePlayerNode>(player(), "First");
    std::shared_ptr<TavimorePlayerNode> second =
        Node::create<TavimorePlayerNode>(game.model->playerModelForColor(PlayerColor::Second()), "Second");
};

}  // namespace

TEST_F(SeatTest, TheSeatReachesTheLiveModelAndRules) {
    EXPECT_EQ(first->gameModel(), game.model);
    EXPECT_EQ(first->gameRules(), game.rules);
    EXPECT_EQ(first->uiClones(), clones);
    // As long as no clone has been made, both clone accessors return null instead of falling back
    // to the live model.
    EXPECT_EQ(first->uiGameModel(), nullptr);
    EXPECT_EQ(first->uiPlayerModel(), nullptr);
}

TEST_F(SeatTest, TwoClonesInARowLeaveOneEqualToTheLiveModelAtTheSecond) {
    first->cloneGameModel();
    player()->setResources(7, *ResourceType::Science());
    // The second call replaces the first clone and does not add another: the container still holds
    // one node, and the 7 science set in between shows that it was copied afresh.
    first->cloneGameModel();
    ASSERT_EQ(clones->nodeCount(), 1);
    auto clone = first->uiGameModel();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, game.model);
    EXPECT_EQ(clone->name(), "GameModel");
    EXPECT_TRUE(game.model->equals(runtime::Value(clone)));
    EXPECT_EQ(first->uiPlayerModel()->resourcesForType(*ResourceType::Science()), 7);
    // Clones belong to the shared container and not to a seat, so a clone made through First is
    // also what Second sees.
    EXPECT_EQ(second->uiGameModel(), clone);
}

TEST_F(SeatTest, QueriesWithoutAModelAnswerForTheCloneWhichEverySeatShares) {
    second->cloneGameModel();
    const int32_t ratio = tradeRatio(ResourceType::Science(), ResourceType::Money());
    // Gives the stock to the clone only. The query without a model is then true, while the one
    // that names the live model still sees zero science and is false.
    first->uiPlayerModel()->setResources(ratio, *ResourceType::Science());
    EXPECT_TRUE(first->canTradeFromTo(ResourceType::Science(), ResourceType::Money()));
    EXPECT_FALSE(first->canTradeFromTo(ResourceType::Science(), ResourceType::Money(), game.model));
    EXPECT_EQ(player()->resourcesForType(*ResourceType::Science()), 0);
    // The plain player accessor keeps returning the live player even while a clone exists.
    EXPECT_EQ(first->playerModel(), player());

    first->removeClonedGameModel();
    EXPECT_EQ(first->uiPlayerModel(), nullptr);
    // With the clone gone, a query without a model is answered by the live model, where First has
    // no science.
    EXPECT_FALSE(first->canTradeFromTo(ResourceType::Science(), ResourceType::Money()));
    // Removing once more with no clone present is allowed and leaves the container empty.
    first->removeClonedGameModel();
    EXPECT_EQ(clones->nodeCount(), 0);
}

TEST_F(SeatTest, TradeNeedsAStockOfAtLeastTheSpeciesRatio) {
    // Tests both sides of the limit: a stock equal to the ratio is enough, one less is not. No
    // clone exists here, so the live stock decides.
    const int32_t ratio = tradeRatio(ResourceType::Materials(), ResourceType::Materials());
    player()->setResources(ratio, *ResourceType::Materials());
    EXPECT_TRUE(first->canTradeFromTo(ResourceType::Materials(), ResourceType::Materials()));
    player()->setResources(ratio - 1, *ResourceType::Materials());
    EXPECT_FALSE(first->canTradeFromTo(ResourceType::Materials(), ResourceType::Materials()));
}

TEST_F(SeatTest, ColonisingNeedsAColonyShipAndAColonisablePlanetCountedByPlanet) {
    // The arguments are the hex index and the planet's index within its sector.
    EXPECT_TRUE(first->canColonizePlanet(0, 0));
    EXPECT_TRUE(first->canColonizePlanet(0, 1));
    // The three free places lie on two planets, and the count goes by planet, so the result is 2
    // and not 3.
    EXPECT_EQ(first->colonizablePlanetCount(), 2);
    EXPECT_TRUE(first->canColonize());
    // The only tile belongs to First, so Second has nothing to colonise.
    EXPECT_EQ(second->colonizablePlanetCount(), 0);

    player()->setCurrentColonyShips(0);
    EXPECT_FALSE(first->canColonize());

    // The reverse case: there are ships to spare, but with each place occupied no planet counts
    // any more, so colonising is refused.
    player()->setCurrentColonyShips(2);
    auto planets = hexAt(*game.model, 0)->sector()->planets();
    for (int32_t p = 0; p < planets->size(); ++p) {
        for (const auto& place : *planets->at(p)->populationPlaces()) place->setIsOccupied(true);
    }
    EXPECT_EQ(first->colonizablePlanetCount(), 0);
    EXPECT_FALSE(first->canColonize());
}

TEST_F(SeatTest, AGivenModelAnswersBothColonisingTestsWhileACloneExists) {
    first->cloneGameModel();
    // Clone and live model now differ only in ships, 0 against 1. The query without a model
    // follows the clone; naming the live model gives the opposite answer.
    first->uiPlayerModel()->setCurrentColonyShips(0);
    EXPECT_FALSE(first->canColonize());
    EXPECT_TRUE(first->canColonize(game.model));

    auto clonePlanets = first->uiGameModel()->boardModel()->hexModelForIndex(0)->sector()->planets();
    // The clone gets its ship back but has its planets filled, so now the planet test is what
    // fails there.
    first->uiPlayerModel()->setCurrentColonyShips(1);
    for (int32_t p = 0; p < clonePlanets->size(); ++p) {
        for (const auto& place : *clonePlanets->at(p)->populationPlaces()) place->setIsOccupied(true);
    }
    EXPECT_FALSE(first->canColonize());
    // The live planets are still free and the clone still has a ship. The answer is false only if
    // the ship count, too, is taken from the model that was passed in.
    player()->setCurrentColonyShips(0);
    EXPECT_FALSE(first->canColonize(game.model));
}

TEST_F(SeatTest, RelationsAreTheRulesAnswerForTheSeatsColour) {
    // Only First's centre tile is on the board, so there is no neighbour to form relations with.
    EXPECT_FALSE(first->canFormDiplomaticRelations());
    // Second's sector linked to First's centre: the rules find a partner.
    auto neighbour = makeSector(102, allEdges());
    neighbour->setOwnerColor(PlayerColor::Second());
    // Laid next to the centre with all edges open, so the two tiles connect. The relation holds
    // from both sides, which is why First and Second each get true.
    lay(*game.model, hexIndex(0, -1), neighbour);
    EXPECT_TRUE(first->canFormDiplomaticRelations(game.model));
    EXPECT_TRUE(second->canFormDiplomaticRelations());
}
