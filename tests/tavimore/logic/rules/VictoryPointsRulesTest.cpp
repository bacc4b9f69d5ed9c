// The end-of-game points, the points range and the final places.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/comparator/PlayerModelByVictoryPointsAndResourcesComparator.h"
#include "tavimore/logic/rules/RulesTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using rules_test_support::RulesGame;
using runtime::Value;
using tavimore::model::ResourceType;
using tavimore::model::board::sector::Sector;
using tavimore::model::PlayerColor;
using tavimore::model::reputation::ReputationType;
using tavimore::model::species::SpeciesFactory;

namespace {

// A tile of the stacks worth these points, put on the board and owned by the colour.
std::shared_ptr<Sector> ownTileWorth(RulesGame& game, int32_t points, const std::shared_ptr<PlayerColor>& owner) {
    // Searches the inner, middle and outer stacks in that order and takes the first tile worth
    // exactly the wanted points.
    for (const auto& stack : {game.model->innerSectors(), game.model->middleSectors(), game.model->outerSectors()}) {
        for (int32_t i = 0; i < stack->size(); ++i) {
            auto sector = stack->getAs<Sector>(i);
            if (sector->victoryPoints() != points) continue;
            // Taking the tile off its stack lets a repeated call find a different one. The loop
            // must not go on after this, because the positions behind i have shifted.
            stack->removeAt(i);
            // Deriving the position from the sector number gives tiles with different numbers
            // different places on the board.
            game.model->boardModel()->addSector(sector, 100 + sector->sectorNumber());
            sector->setOwnerColor(owner);
            return sector;
        }
    }
    ADD_FAILURE() << "no tile worth " << points;
    return nullptr;
}

// Lets the track choose a free slot that suits the kind of tile. A failed ASSERT here leaves this
// helper only; the calling test carries on.
void placeTile(RulesGame& game, const std::shared_ptr<PlayerColor>& color,
               const tavimore::model::reputation::ReputationTileAbstractPtr& tile,
               const std::shared_ptr<ReputationType>& kind) {
    auto track = game.player(color)->reputationTrack();
    ASSERT_TRUE(track->setReputationTile(tile, track->optimalFreeIndexForReputationType(kind)));
}

// No technology of any category, so the track adds nothing.
void clearTechnologies(RulesGame& game, const std::shared_ptr<PlayerColor>& color) {
    // Seats already hold the start technologies of their species, which would otherwise count
    // towards the expected points.
    auto track = game.player(color)->technologyTrack();
    track->gridTrack()->clear();
    track->militaryTrack()->clear();
    track->nanoTrack()->clear();
}

}  // namespace

// Gives one player a known amount for each part, checks the parts one by one and then their sum,
// so that a wrong total can be traced to the part that caused it.
TEST(VictoryPointsRules, TheSevenPartsAddUp) {
    // Vedeviz (Second) has no end-of-game bonus of its species.
    RulesGame game(game_model_test_support::firstSeats(2));
    auto color = PlayerColor::Second();
    ownTileWorth(game, 2, color);
    auto withMonolith = ownTileWorth(game, 3, color);
    withMonolith->addSpaceStructure(1, *tavimore::model::structure::SpaceStructureType::Monolith());
    placeTile(game, color, std::make_shared<tavimore::model::reputation::ReputationTile>(3), ReputationType::Reputation());
    placeTile(game, color, std::make_shared<tavimore::model::reputation::ReputationTile>(4), ReputationType::Reputation());
    placeTile(game, color, std::make_shared<tavimore::model::reputation::AmbassadorTile>(1, PlayerColor::First()),
              ReputationType::Ambassador());
    clearTechnologies(game, color);
    int32_t grid = 0;
    // Takes the first five grid technologies it meets and passes over the other categories, so
    // that a single track holds all of them.
    for (int32_t i = 0; i < game.model->technologies()->size() && grid < 5; ++i) {
        auto technology = game.model->technologies()->getAs<tavimore::model::research::technology::Technology>(i);
        if (technology->category() != tavimore::model::research::technology::TechnologyCategory::Grid()) continue;
        game.player(color)->technologyTrack()->addTechnology(technology);
        ++grid;
    }
    // Five in one track are what the expected 2 technology points rest on, so a shortage stops the
    // test.
    ASSERT_EQ(grid, 5);

    // The tiles worth 2 and 3 give 5. The reputation tiles below give 3 + 4 = 7, and the total is
    // 5 + 3 + 7 + 1 + 2 + 0 = 18.
    EXPECT_EQ(game.rules->victoryPointsForInfluencesForPlayerColor(color, game.model), 5);
    EXPECT_EQ(game.rules->victoryPointsForMonolithsForPlayerColor(color, game.model), 3);
    EXPECT_EQ(game.rules->victoryPointsForReputationTilesForPlayerColor(color, game.model), 7);
    EXPECT_EQ(game.rules->victoryPointsForAmbassadorsForPlayerColor(color, game.model), 1);
    EXPECT_EQ(game.rules->victoryPointsForTechnologiesForPlayerColor(color, game.model), 2);
    EXPECT_EQ(game.rules->victoryPointsForSpeciesBonusForPlayerColor(color, game.model), 0);
    EXPECT_EQ(game.rules->victoryPointsOnEndGameForPlayerColor(color, game.model), 18);
    // The value of a single sector is not the player's tile points plus monolith points: this tile
    // worth 3 with its monolith gives 4, not 6.
    EXPECT_EQ(game.rules->victoryPointsForSector(withMonolith, game.model), 4);

    // The traitor ends with two points fewer; the other player is unaffected.
    int32_t other = game.rules->victoryPointsOnEndGameForPlayerColor(PlayerColor::First(), game.model);
    game.model->setTraitorPlayerColor(color);
    EXPECT_EQ(game.rules->victoryPointsOnEndGameForPlayerColor(color, game.model), 16);
    EXPECT_EQ(game.rules->victoryPointsOnEndGameForPlayerColor(PlayerColor::First(), game.model), other);
}

TEST(VictoryPointsRules, SpeciesBonusesCountSectorsAndAncientShipsOutsideTheCentre) {
    std::vector<game_model_test_support::Seat> seats{{PlayerColor::First(), SpeciesFactory::duduzSpecies()},
                                                     {PlayerColor::Second(), SpeciesFactory::dazeroSpecies()}};
    RulesGame game(seats);
    auto dazero = PlayerColor::Second();
    EXPECT_EQ(game.rules->victoryPointsForSpeciesBonusForPlayerColor(dazero, game.model), 0);
    // Each call removes its tile from the stacks, so these are six different sectors, and the
    // bonus goes from 0 to 6.
    for (int32_t i = 0; i < 6; ++i) ownTileWorth(game, 1, dazero);
    EXPECT_EQ(game.rules->victoryPointsForSpeciesBonusForPlayerColor(dazero, game.model), 6);

    auto duduz = PlayerColor::First();
    // Some of the tiles just placed came with their ancients.
    int32_t ancientsOnTiles = 0;
    for (int32_t i = 0; i < game.model->boardModel()->sectors()->size(); ++i) {
        auto sector = game.model->boardModel()->sectors()->at(i);
        // Sector 1 is the centre, whose ancient ships are left out of the bonus.
        if (sector->sectorNumber() != 1) ancientsOnTiles += sector->allShipsPerPlayer(*PlayerColor::Ancient());
    }
    // Which tiles were placed depends on the stacks, so the expected number is counted from the
    // board and not fixed.
    EXPECT_EQ(game.rules->victoryPointsForSpeciesBonusForPlayerColor(duduz, game.model), ancientsOnTiles);
    // The centre's defence does not count; ships on anyone's sector do.
    auto centre = game.model->boardModel()->hexModelForSectorNumber(1)->sector();
    centre->addShips(1, *PlayerColor::Ancient(), *tavimore::model::ship::ShipType::Cruiser());
    auto dazeroTile = game.model->boardModel()->sectors()->at(game.model->boardModel()->sectors()->size() - 1);
    // Of the three ancient ships added, the cruiser in the centre counts for nothing and these two
    // count one each, although the sector belongs to the other player.
    dazeroTile->addShips(2, *PlayerColor::Ancient(), *tavimore::model::ship::ShipType::Interceptor());
    EXPECT_EQ(game.rules->victoryPointsForSpeciesBonusForPlayerColor(duduz, game.model), ancientsOnTiles + 2);
}

TEST(VictoryPointsRules, TheFinalScoringAddsOnceAndZeroesTheEliminated) {
    RulesGame game(3);
    game.setUp();
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) {
        game.player(color)->setVictoryPoints(4);
    }
    // Set after the points, so the eliminated player enters the scoring with 4 points that have to
    // disappear.
    game.player(PlayerColor::Third())->setLoser(true);
    // Worked out before the scoring runs, because that writes its result into the players' victory
    // points.
    int32_t firstEnd = game.rules->victoryPointsOnEndGameForPlayerColor(PlayerColor::First(), game.model);
    int32_t secondEnd = game.rules->victoryPointsOnEndGameForPlayerColor(PlayerColor::Second(), game.model);
    EXPECT_GT(firstEnd, 0);
    game.rules->calculateteVictoryPointsOnEndGame(game.model);
    // The end-of-game points are added to the 4 already held and do not replace them.
    EXPECT_EQ(game.player(PlayerColor::First())->victoryPoints(), 4 + firstEnd);
    EXPECT_EQ(game.player(PlayerColor::Second())->victoryPoints(), 4 + secondEnd);
    // Elimination sets the points to 0; it does more than withhold the end-of-game part.
    EXPECT_EQ(game.player(PlayerColor::Third())->victoryPoints(), 0);
}

TEST(VictoryPointsRules, TheRangeCountsFaceDownTilesAtTheirLeastAndMostUntilTheEnd) {
    RulesGame game(game_model_test_support::firstSeats(2));
    auto color = PlayerColor::Second();
    clearTechnologies(game, color);
    ownTileWorth(game, 3, color);
    placeTile(game, color, std::make_shared<tavimore::model::reputation::ReputationTile>(3), ReputationType::Reputation());
    placeTile(game, color, std::make_shared<tavimore::model::reputation::ReputationTile>(4), ReputationType::Reputation());
    game.player(color)->setVictoryPoints(4);
    // The sector gives 3 and the two reputation tiles 3 + 4, so 10 in all, with no technology or
    // species bonus.
    ASSERT_EQ(game.rules->victoryPointsOnEndGameForPlayerColor(color, game.model), 10);
    game.model->setGamePhase(tavimore::model::GamePhaseType::Upkeep());
    // The 4 points held and the 3 from the sector are certain and make 7. The two reputation tiles
    // count at least 1 and at most 4 each, whatever they really show, so the range runs from 7 + 2
    // = 9 to 7 + 8 = 15.
    EXPECT_EQ(game.rules->victoryPointsRangeForPlayerColor(color, game.model), (std::array<int32_t, 2>{9, 15}));
    // In the end phase both limits are simply the stored 4 points; the end-of-game points are not
    // added on top by the range.
    game.model->setGamePhase(tavimore::model::GamePhaseType::EndGame());
    EXPECT_EQ(game.rules->victoryPointsRangeForPlayerColor(color, game.model), (std::array<int32_t, 2>{4, 4}));
}

TEST(VictoryPointsRules, PlacesAreDenseAndTiesBreakOnTheResourceTotal) {
    struct Case {
        int32_t totals[3];
        int32_t places[3];
    };
    // First and Second are level on 12 points, so their resources decide. Totals of 5 and 5 share
    // place 1, and Third then gets 2, not 3. Totals of 6 and 5 give places 1 and 2, and swapping
    // them swaps the places. Third's 20 resources do not help, because its 9 points are compared
    // first.
    for (const Case& c : {Case{{5, 5, 20}, {1, 1, 2}}, Case{{6, 5, 20}, {1, 2, 3}}, Case{{5, 6, 20}, {2, 1, 3}}}) {
        RulesGame game(3);
        const std::shared_ptr<PlayerColor> colors[3] = {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()};
        const int32_t points[3] = {12, 12, 9};
        for (int i = 0; i < 3; ++i) {
            auto player = game.player(colors[i]);
            player->setVictoryPoints(points[i]);
            // The total is spread over the three resources.
            player->setResources(c.totals[i] - 2, *ResourceType::Money());
            player->setResources(1, *ResourceType::Science());
            player->setResources(1, *ResourceType::Materials());
        }
        auto places = game.rules->placesByPlayerColorsOnGameEnd(game.model);
        ASSERT_EQ(places->size(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(places->valueFor(colors[i]), c.places[i]) << i;
    }
}

// Covers the comparator on its own. A negative result puts the first argument ahead, so the better
// player sorts to the front.
TEST(PlayerModelByVictoryPointsAndResourcesComparator, OrdersByPointsThenTotalAndIsNeverEqualToAnother) {
    using tavimore::logic::comparator::PlayerModelByVictoryPointsAndResourcesComparator;
    RulesGame game(2);
    auto first = game.player(PlayerColor::First());
    auto second = game.player(PlayerColor::Second());
    auto totals = orvik::collection::TypedMap<std::shared_ptr<PlayerColor>, int32_t>::create();
    // Second is left out on purpose, to cover a player without an entry.
    totals->set(PlayerColor::First(), 3);
    PlayerModelByVictoryPointsAndResourcesComparator comparator(totals);
    first->setVictoryPoints(5);
    second->setVictoryPoints(5);
    // Second has no total in the map: 0.
    EXPECT_LT(comparator.compare(Value(first), Value(second)), 0);
    EXPECT_GT(comparator.compare(Value(second), Value(first)), 0);
    // One more point now outweighs First's resource total of 3, since totals are compared on equal
    // points only.
    second->setVictoryPoints(6);
    EXPECT_GT(comparator.compare(Value(first), Value(second)), 0);
    EXPECT_EQ(comparator.compare(Value(first), Value(first)), 0);
    // Equality goes by identity: a second comparator built on the same map is still a different
    // one.
    EXPECT_FALSE(comparator.equals(Value(std::make_shared<PlayerModelByVictoryPointsAndResourcesComparator>(totals))));
    EXPECT_EQ(comparator.hashCode(), 0);
    // An argument that is not a player model raises a type error that quotes the value, and does
    // not count as equal or smaller.
    EXPECT_ERROR(comparator.compare(Value(first), Value(3)), runtime::error::TypeError, "not a player model: 3");
}
