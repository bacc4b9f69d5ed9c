// The builder of the computer players' test games.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"

using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using tavimore::model::GamePhaseType;
using tavimore::model::ship::ShipType;

TEST(AIScenario, AFewLinesMakeTheGameTheTestsDescribe) {
    AIScenario s;
    EXPECT_TRUE(s.model()->boardModel()->sectors()->isEmpty());
    EXPECT_EQ(s.config().gameModel(), s.model());
    EXPECT_EQ(s.config().gameRules(), s.rules());
    EXPECT_EQ(s.config().aiHelper(), s.helper());

    // The index is worked out before anything is laid there; next() throws rather than returning
    // an index off the board.
    int32_t f = s.next(0, F());
    // Positions count from zero, so occupy(0, 1) takes the science place of the only planet and
    // leaves the money place free.
    s.lay(0, {.number = 1, .planets = {{money(), science(true)}}}).owner(PlayerColor::First()).occupy(0, 1);
    auto tile = s.lay(f, {.number = 102, .wormholes = {F()}, .victoryPoints = 3})
                    .rotated(B())
                    .ships(PlayerColor::Second(), ShipType::Cruiser(), 2)
                    .ancients(1)
                    .monoliths(1);
    const auto& sector = *tile.sector();
    EXPECT_EQ(sector.victoryPoints(), 3);
    // The tile is printed with a single wormhole at F(). After rotated(B()) the opening is found
    // at B(), which fails if the turn leaves the edges as printed.
    EXPECT_TRUE(sector.isWormHoleForHexDirection(*B()));
    EXPECT_EQ(sector.shipsPerPlayerAndType(*PlayerColor::Second(), *ShipType::Cruiser()), 2);
    EXPECT_EQ(sector.shipsPerPlayerAndType(*PlayerColor::Ancient(), *ShipType::Interceptor()), 1);
    EXPECT_TRUE(s.tile(0).sector()->planets()->at(0)->populationPlaces()->at(1)->isOccupied());

    s.seat(PlayerColor::First())
        .income(ResourceType::Materials(), 6)
        .trackFull(ResourceType::Money())
        .resources(ResourceType::Science(), 7)
        .technology("advanced-labs")
        .computer(tavimore::model::player::AICharacter::Beginner());
    auto player = s.player(PlayerColor::First());
    EXPECT_EQ(player->populationTrack()->materialsIncome(), 6);
    // A full track has its marker on the last position, so index plus one equals the size.
    EXPECT_EQ(player->populationTrack()->moneyIncomeIndex() + 1, player->populationTrack()->moneyIncomeSize());
    EXPECT_EQ(player->resourcesForType(*ResourceType::Science()), 7);
    EXPECT_TRUE(player->technologyTrack()->hasTechnologyWithName("advanced-labs"));
    // The cast gives null for any other kind of profile, so a non-null result shows that
    // computer() took effect.
    EXPECT_NE(std::dynamic_pointer_cast<tavimore::model::player::AIPlayerProfile>(player->profile()), nullptr);

    s.lastRound().phase(GamePhaseType::Combat());
    EXPECT_EQ(s.model()->currentRound(), s.model()->maximalRound());
    EXPECT_EQ(s.model()->gamePhase(), GamePhaseType::Combat());
}

TEST(AIScenario, MistakesInAScenarioAreCaughtWhereTheyAreMade) {
    AIScenario s;
    // The centre accepts only tile 1. The next check also relies on this refusal leaving hex 0
    // without a tile.
    EXPECT_THROW(s.lay(0, {.number = 102}), std::logic_error);
    EXPECT_THROW(s.tile(0), std::logic_error);
    // No position of the money track shows 5. The request is refused instead of settling on a
    // nearby income.
    EXPECT_THROW(s.seat(PlayerColor::First()).income(ResourceType::Money(), 5), std::logic_error);
    EXPECT_THROW(s.seat(PlayerColor::First()).technology("no-such-technology"), std::logic_error);
    // The default scenario seats two players, so the sixth colour has no player model.
    EXPECT_THROW(s.player(PlayerColor::Sixth()), std::logic_error);
}
