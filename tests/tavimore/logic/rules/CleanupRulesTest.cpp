// The clean-up and end-of-game rules.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/random/Random.h"
#include "tavimore/logic/rules/RulesTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using rules_test_support::RulesGame;
using runtime::Value;
using tavimore::model::PlayerColor;
using tavimore::model::reputation::AmbassadorTile;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;
using ColorList = std::vector<std::shared_ptr<PlayerColor>>;

namespace {

// The colours go into a fresh list in the given order. The PlayerColor objects are shared, not
// copied, so the list can be compared with the originals by pointer.
orvik::collection::TypedListPtr<PlayerColor> listOf(const ColorList& colors) {
    auto list = orvik::collection::TypedList<PlayerColor>::create();
    for (const auto& color : colors) list->add(color);
    return list;
}

// The way back from listOf: the index loop keeps the list's order. Comparing two ColorList values
// compares shared pointers, so the checks hold if PlayerColor::Third() hands out the same object
// that the model stores.
ColorList colorsOf(const orvik::collection::ArrayList& list) {
    ColorList colors;
    for (int32_t i = 0; i < list.size(); ++i) colors.push_back(list.getAs<PlayerColor>(i));
    return colors;
}

// Goes from the colour to its species, takes the first of that species' start sector numbers and
// looks up the hex carrying that number. The sector must already lie on the board, so the tests
// call setUp() before this.
tavimore::model::board::sector::SectorPtr startSector(const RulesGame& game, const std::shared_ptr<PlayerColor>& color) {
    int32_t number = game.player(color)->species()->startSectors()->get(0).number();
    return game.model->boardModel()->hexModelForSectorNumber(number)->sector();
}

// Puts an ambassador of owner on the track of holder.
std::shared_ptr<AmbassadorTile> placeAmbassador(const RulesGame& game, const std::shared_ptr<PlayerColor>& owner,
                                                const std::shared_ptr<PlayerColor>& holder) {
    // The tile is made new here and not taken out of the owner's ambassadors(). A tile handed back
    // later therefore makes that list one longer than it was just after placing.
    auto tile = std::make_shared<AmbassadorTile>(1, owner);
    auto track = game.player(holder)->reputationTrack();
    // The track itself picks the free place that suits an ambassador. A refused tile is reported
    // as a failure, but the test goes on and still gets the tile.
    EXPECT_TRUE(track->setReputationTile(
        tile, track->optimalFreeIndexForReputationType(tavimore::model::reputation::ReputationType::Ambassador())));
    return tile;
}

// Looks for this very tile by address. Equality would not be enough: Second has one ambassador
// with First and another with Third, and the test must tell them apart.
bool holds(const orvik::collection::ArrayList& list, const std::shared_ptr<AmbassadorTile>& tile) {
    for (int32_t i = 0; i < list.size(); ++i) {
        if (list.get(i).get() == tile.get()) return true;
    }
    return false;
}

}  // namespace

TEST(CleanupRules, TechnologiesPerCleanUpBySeatCount) {
    // Pairs of seats and expected new technologies. The step is two from 2 to 3 seats (4 to 6) and
    // one for each further seat, so no single multiple of the seats gives the column.
    for (auto [seats, count] : std::vector<std::pair<size_t, int32_t>>{{2, 4}, {3, 6}, {4, 7}, {5, 8}, {6, 9}}) {
        RulesGame game(seats);
        EXPECT_EQ(game.rules->countOfNewTechnologiesForCleanupPhase(game.model), count) << seats;
    }
    // One of the two player models is taken out after the game is built. The 0 shows that the rule
    // counts the models present at the call, and that a lone player gets no new technologies.
    RulesGame one(2);
    one.model->playerModels()->removeAt(0);
    EXPECT_EQ(one.rules->countOfNewTechnologiesForCleanupPhase(one.model), 0);
}

TEST(CleanupRules, TheRefillTakesTheTopOfTheDeckAndStopsWhenItRunsOut) {
    RulesGame game(2);
    // This is the model's own list, not a copy: cutting it to five entries shortens the real deck,
    // and its size after the refill shows what was drawn.
    auto deck = game.model->technologiesInDeck();
    deck->removeRange(5, deck->size());
    // Taken before the refill, which empties the deck. Without the clone nothing would be left to
    // compare the drawn technologies with.
    auto five = std::static_pointer_cast<orvik::collection::ArrayList>(deck->clone());
    // Seven are asked for and five are there, so the refill has to stop at five without failing.
    game.rules->refreshResearchTrack(7, game.model);
    EXPECT_EQ(deck->size(), 0);
    EXPECT_EQ(rules_test_support::researchTrackCount(*game.model), 5);
    // A multiset counts repeated entries, so a technology that is in the five twice must also be
    // among the last added twice.
    auto expected = orvik::collection::HashOrderedMultiSet::create();
    for (int32_t i = 0; i < 5; ++i) expected->add(five->get(i));
    EXPECT_TRUE(game.model->lastAddedTechnologies()->equals(Value(expected)));

    // Drawing none changes nothing but the list of the last added.
    game.rules->refreshResearchTrack(0, game.model);
    EXPECT_EQ(rules_test_support::researchTrackCount(*game.model), 5);
    EXPECT_EQ(game.model->lastAddedTechnologies()->size(), 0);
}

TEST(CleanupRules, TheNewRoundStartsWithTheSeatThatPassedFirstInTheSameCyclicOrder) {
    RulesGame game(4);
    game.model->setPlayerOrder(listOf({PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third(),
                                       PlayerColor::Fourth()}));
    // The passing order differs on purpose from the seat order and from every rotation of it, so
    // the result below shows which of the two the rule follows.
    for (const auto& color : {PlayerColor::Third(), PlayerColor::First(), PlayerColor::Fourth(), PlayerColor::Second()}) {
        game.model->passWithPlayerColor(color);
    }
    auto first = game.player(PlayerColor::First());
    // First gets an action and an asked colour, so that the two zero sizes checked after the
    // clean-up prove a clearing and not lists that were empty all along.
    first->rememberAction(std::make_shared<tavimore::model::speciesability::coreability::PassSpeciesAbility>());
    first->playerColorsAskedAboutAllianceInRound()->add(Value(PlayerColor::Second()));

    game.rules->cleanUpAfterTurn(game.model);
    // The old order turned until Third, the first to pass, stands in front: First, Second, Third,
    // Fourth becomes Third, Fourth, First, Second. Taking over the pass order would give Third,
    // First, Fourth, Second instead.
    EXPECT_EQ(colorsOf(*game.model->playerOrder()),
              (ColorList{PlayerColor::Third(), PlayerColor::Fourth(), PlayerColor::First(), PlayerColor::Second()}));
    EXPECT_EQ(game.model->currentPlayerColor(), PlayerColor::Third());
    EXPECT_EQ(game.model->passOrder()->size(), 0);
    EXPECT_EQ(first->actionHistory()->size(), 0);
    EXPECT_EQ(first->playerColorsAskedAboutAllianceInRound()->size(), 0);

    // Nobody passed (the first round): the order stays.
    game.rules->cleanUpAfterTurn(game.model);
    // The first call emptied the pass order, so this second call finds no first passer to turn the
    // order to and must leave it as it stands.
    EXPECT_EQ(colorsOf(*game.model->playerOrder()),
              (ColorList{PlayerColor::Third(), PlayerColor::Fourth(), PlayerColor::First(), PlayerColor::Second()}));
    EXPECT_EQ(game.model->currentPlayerColor(), PlayerColor::Third());
}

TEST(CleanupRules, TheGameIsFinishedAfterTheNinthRoundOrWithOneColourLeft) {
    RulesGame game(3);
    // The rounds 8 and 9 set below mean "last" and "past the last" only while the maximum is 8,
    // hence a check that ends the test.
    ASSERT_EQ(game.model->maximalRound(), 8);
    // A current round equal to the maximum is still played; the game ends when the counter goes
    // beyond it, 9 > 8.
    game.model->setCurrentRound(8);
    EXPECT_FALSE(game.rules->isGameFinished(game.model));
    game.model->setCurrentRound(9);
    EXPECT_TRUE(game.rules->isGameFinished(game.model));
    // Back to an early round, so that from here on only the number of colours in the player order
    // can end the game.
    game.model->setCurrentRound(2);
    game.model->setPlayerOrder(listOf({PlayerColor::First(), PlayerColor::Second()}));
    EXPECT_FALSE(game.rules->isGameFinished(game.model));
    game.model->setPlayerOrder(listOf({PlayerColor::Second()}));
    EXPECT_TRUE(game.rules->isGameFinished(game.model));
}

TEST(CleanupRules, AnEliminatedColourHandsTheTurnOnAndLeavesBothOrders) {
    // One elimination: the player order before it, the colour that goes, and the colour expected
    // to be current afterwards.
    struct Case {
        ColorList order;
        std::shared_ptr<PlayerColor> eliminated;
        std::shared_ptr<PlayerColor> current;
    };
    // The turn goes to the colour behind the eliminated one, wrapping at the end: with Third out
    // of First, Second, Third it is First. When the last colour leaves, nobody is current and the
    // value is null.
    for (const Case& c : {Case{{PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}, PlayerColor::Third(),
                               PlayerColor::First()},
                          Case{{PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}, PlayerColor::First(),
                               PlayerColor::Second()},
                          Case{{PlayerColor::Second(), PlayerColor::Third()}, PlayerColor::Second(), PlayerColor::Third()},
                          Case{{PlayerColor::Third()}, PlayerColor::Third(), nullptr}}) {
        SCOPED_TRACE(c.eliminated->toString());
        RulesGame game(3);
        game.model->setPlayerOrder(listOf(c.order));
        // Puts the colour into the pass order as well; otherwise the check for an empty pass order
        // would hold without anything being removed.
        game.model->passWithPlayerColor(c.eliminated);
        game.rules->finishGameForPlayerModel(c.eliminated, game.model);
        EXPECT_EQ(game.model->currentPlayerColor(), c.current);
        ColorList left = c.order;
        std::erase(left, c.eliminated);
        EXPECT_EQ(colorsOf(*game.model->playerOrder()), left);
        EXPECT_EQ(game.model->passOrder()->size(), 0);
        EXPECT_TRUE(game.player(c.eliminated)->loser());
        // The player model stays in the game, marked as loser. Only the two orders lose the
        // colour, so looking the player up by colour still works.
        EXPECT_EQ(game.model->playerModels()->size(), 3);
    }
}

TEST(CleanupRules, AnEliminatedPlayerLosesItsSectorsShipsAndAmbassadors) {
    RulesGame game(3);
    game.setUp();
    auto sector = startSector(game, PlayerColor::First());
    sector->addSpaceStructure(1, *SpaceStructureType::Monolith());
    auto orbital = std::make_shared<tavimore::model::board::sector::Orbital>();
    sector->planets()->add(Value(orbital));
    sector->addShips(2, *PlayerColor::Second(), *ShipType::Cruiser());
    // The start sector must hold cubes before the elimination, or the later count of 0 would prove
    // nothing.
    ASSERT_GT(sector->occupiedPopulationPlacesCount(), 0);
    auto otherSector = startSector(game, PlayerColor::Second());
    // A ship of First far from its own sector: the rule has to search other players' sectors too.
    otherSector->addShips(1, *PlayerColor::First(), *ShipType::Interceptor());

    auto firstOnSecond = placeAmbassador(game, PlayerColor::First(), PlayerColor::Second());
    auto secondOnFirst = placeAmbassador(game, PlayerColor::Second(), PlayerColor::First());
    auto secondOnThird = placeAmbassador(game, PlayerColor::Second(), PlayerColor::Third());
    auto thirdOnSecond = placeAmbassador(game, PlayerColor::Third(), PlayerColor::Second());
    // Counted after the four tiles were placed and before the elimination, so one returned tile
    // shows as exactly one more.
    int32_t firstUnplaced = game.player(PlayerColor::First())->ambassadors()->size();
    int32_t secondUnplaced = game.player(PlayerColor::Second())->ambassadors()->size();

    game.rules->finishGameForPlayerModel(PlayerColor::First(), game.model);

    EXPECT_EQ(sector->ownerColor(), nullptr);
    EXPECT_EQ(sector->occupiedPopulationPlacesCount(), 0);
    EXPECT_EQ(sector->spaceStructureForType(*SpaceStructureType::Monolith()), 0);
    EXPECT_EQ(sector->planets()->indexOfClass(&tavimore::model::board::sector::Orbital::staticClass()), -1);
    EXPECT_EQ(sector->allShipsPerPlayer(*PlayerColor::First()), 0);
    // Ships of others in the lost sector are not touched: both Cruisers of Second stay although
    // the owner is gone.
    EXPECT_EQ(sector->shipsPerPlayerAndType(*PlayerColor::Second(), *ShipType::Cruiser()), 2);
    EXPECT_EQ(otherSector->allShipsPerPlayer(*PlayerColor::First()), 0);
    EXPECT_EQ(otherSector->ownerColor(), PlayerColor::Second());

    // The exchange with Second is undone both ways; Second and Third keep theirs.
    EXPECT_FALSE(holds(*game.player(PlayerColor::Second())->reputationTrack()->reputationTrack(), firstOnSecond));
    EXPECT_FALSE(holds(*game.player(PlayerColor::First())->reputationTrack()->reputationTrack(), secondOnFirst));
    // A tile goes back to the player whose ambassador it is, not to the one who held it.
    EXPECT_TRUE(holds(*game.player(PlayerColor::First())->ambassadors(), firstOnSecond));
    EXPECT_TRUE(holds(*game.player(PlayerColor::Second())->ambassadors(), secondOnFirst));
    EXPECT_EQ(game.player(PlayerColor::First())->ambassadors()->size(), firstUnplaced + 1);
    EXPECT_EQ(game.player(PlayerColor::Second())->ambassadors()->size(), secondUnplaced + 1);
    EXPECT_TRUE(holds(*game.player(PlayerColor::Third())->reputationTrack()->reputationTrack(), secondOnThird));
    EXPECT_TRUE(holds(*game.player(PlayerColor::Second())->reputationTrack()->reputationTrack(), thirdOnSecond));
}

TEST(CleanupRules, AnEliminatedPlayersAllyGetsTheCubeUnderItsAmbassadorBack) {
    RulesGame game(2);
    game.setUp();
    // A reference to the live track, so the same name reads the index before the alliance, during
    // it and after the elimination.
    const auto& track = *game.player(PlayerColor::Second())->populationTrack();
    const auto materials = tavimore::model::ResourceType::Materials();
    const int32_t before = track.incomeIndexForResourceType(materials);
    orvik::random::Random random(3);
    game.rules->formAlliance(PlayerColor::First(), PlayerColor::Second(), tavimore::model::ResourceType::Money(),
                             materials, random, game.model);
    // Second gave a materials cube for the alliance, which moves its index up by one. If this
    // failed, the final check would pass without a cube ever having left the track, so the test
    // stops here.
    ASSERT_EQ(track.incomeIndexForResourceType(materials), before + 1);

    game.rules->finishGameForPlayerModel(PlayerColor::First(), game.model);

    EXPECT_EQ(track.incomeIndexForResourceType(materials), before);
}
