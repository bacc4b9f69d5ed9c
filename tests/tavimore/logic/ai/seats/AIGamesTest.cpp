// Whole games of computer seats: three seats decided in place and through
// the worker with the same log, and tables of mixed species at all three
// levels, none of which ever meets a request that no plugin answers. A whole
// game costs several minutes under the sanitizers, so CI plays the first
// round of each; TAVIMORE_AI_GAMES=1 plays them to their final places, and
// the mixed tables over every species family; TAVIMORE_AI_GAMES=<n> adds n
// more tables, of 2 to 6 seats, the species and levels taken in turn, from
// table TAVIMORE_AI_GAMES_FIRST (which leaves the listed tables out) on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/support/AIGame.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/species/SpeciesFactory.h"

using logic_test_support::AIGame;
using tavimore::model::player::AICharacter;
using tavimore::model::PlayerColor;
using tavimore::model::species::SpeciesFactory;

namespace {

bool wholeGames() { return std::getenv("TAVIMORE_AI_GAMES") != nullptr; }

int extraTables() { return wholeGames() ? std::atoi(std::getenv("TAVIMORE_AI_GAMES")) : 0; }

// The first extra table, or -1 to play the listed tables first.
int firstExtraTable() {
    const char* first = std::getenv("TAVIMORE_AI_GAMES_FIRST");
    return first ? std::atoi(first) : -1;
}

// Table t of the extra ones.
std::vector<AIGame::Seat> extraTable(int t) {
    const std::vector<std::string> species{
        SpeciesFactory::terranDirectorateSpecies(), SpeciesFactory::duduzSpecies(),
        SpeciesFactory::zadurSpecies(),             SpeciesFactory::zidevaradSpecies(),
        SpeciesFactory::rerudoSpecies(),            SpeciesFactory::dazeroSpecies(),
        SpeciesFactory::vedevizSpecies(),           SpeciesFactory::terranUnionSpecies(),
        SpeciesFactory::terranRepublicSpecies()};
    const std::vector<std::shared_ptr<AICharacter>> levels{AICharacter::Beginner(), AICharacter::Medium(),
                                                           AICharacter::Hard()};
    const std::vector<std::shared_ptr<PlayerColor>> colors{PlayerColor::First(), PlayerColor::Second(),
                                                           PlayerColor::Third(), PlayerColor::Fourth(),
                                                           PlayerColor::Fifth(), PlayerColor::Sixth()};
    std::vector<AIGame::Seat> table;
    const size_t seats = 2 + static_cast<size_t>(t) % 5;
    for (size_t i = 0; i < seats; ++i) {
        const size_t k = static_cast<size_t>(t) * 3 + i;
        table.push_back({colors[i], species[k % species.size()], levels[(k + static_cast<size_t>(t)) % 3]});
    }
    return table;
}

// The game's error, or nothing when it played through.
std::string errorOf(AIGame& game) {
    if (!wholeGames()) game.setLastRound(1);
    game.setCheckAnswers(true);
    try {
        game.play();
    } catch (const std::exception& e) {
        // The answers the check refused, if any, tell more.
        std::string error = e.what();
        for (const auto& fault : game.answerFaults()) error += "\n  after " + fault;
        return error;
    }
    return {};
}

void expectPlayed(const AIGame& game, size_t seats) {
    EXPECT_GT(game.computations(), 0);
    EXPECT_EQ(game.seatLines(), std::vector<std::string>{});
    EXPECT_EQ(game.answerFaults(), std::vector<std::string>{});
    if (!wholeGames()) {
        EXPECT_GT(game.model->currentRound(), 1);
        return;
    }
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(game.model->gamePhase(), tavimore::model::GamePhaseType::EndGame());
    for (int32_t place : game.places()) {
        EXPECT_GE(place, 1);
        EXPECT_LE(place, static_cast<int32_t>(seats));
    }
}

}  // namespace

TEST(AIGames, ThreeSeatsPlayAlikeInPlaceAndThroughTheWorker) {
    const std::vector<AIGame::Seat> table{
        {PlayerColor::First(), SpeciesFactory::terranDirectorateSpecies(), AICharacter::Medium()},
        {PlayerColor::Second(), SpeciesFactory::duduzSpecies(), AICharacter::Hard()},
        {PlayerColor::Third(), SpeciesFactory::zadurSpecies(), AICharacter::Beginner()}};
    AIGame inPlace(table, 8101, false);
    ASSERT_EQ(errorOf(inPlace), "");
    expectPlayed(inPlace, table.size());
    // The synchronous arbiter refuses every pause: in place nothing paused it.
    EXPECT_EQ(inPlace.resumes(), 0);

    AIGame worker(table, 8101, true);
    ASSERT_EQ(errorOf(worker), "");
    expectPlayed(worker, table.size());
    EXPECT_EQ(worker.log(), inPlace.log());
    EXPECT_EQ(worker.computations(), inPlace.computations());
    // One pause and one resume per computation.
    EXPECT_EQ(worker.resumes(), worker.computations());
}

TEST(AIGames, MixedSpeciesAtEveryLevelPlayThrough) {
    std::vector<std::vector<AIGame::Seat>> tables{
        {{PlayerColor::First(), SpeciesFactory::dazeroSpecies(), AICharacter::Beginner()},
         {PlayerColor::Second(), SpeciesFactory::vedevizSpecies(), AICharacter::Medium()},
         {PlayerColor::Third(), SpeciesFactory::rerudoSpecies(), AICharacter::Hard()},
         {PlayerColor::Fourth(), SpeciesFactory::zidevaradSpecies(), AICharacter::Medium()}}};
    if (wholeGames()) {
        tables.push_back({{PlayerColor::First(), SpeciesFactory::terranDirectorateSpecies(), AICharacter::Beginner()},
                          {PlayerColor::Second(), SpeciesFactory::duduzSpecies(), AICharacter::Medium()},
                          {PlayerColor::Third(), SpeciesFactory::zadurSpecies(), AICharacter::Hard()},
                          {PlayerColor::Fourth(), SpeciesFactory::zidevaradSpecies(), AICharacter::Beginner()},
                          {PlayerColor::Fifth(), SpeciesFactory::rerudoSpecies(), AICharacter::Medium()},
                          {PlayerColor::Sixth(), SpeciesFactory::dazeroSpecies(), AICharacter::Hard()}});
        tables.push_back({{PlayerColor::First(), SpeciesFactory::vedevizSpecies(), AICharacter::Hard()},
                          {PlayerColor::Second(), SpeciesFactory::terranFederationSpecies(), AICharacter::Beginner()}});
    }
    double seed = 8200;
    const int first = firstExtraTable();
    if (first >= 0) {
        tables.clear();
        seed += 3 + first;
    }
    for (int t = std::max(first, 0); t < std::max(first, 0) + extraTables(); ++t) tables.push_back(extraTable(t));
    for (const auto& table : tables) {
        SCOPED_TRACE("table of " + std::to_string(table.size()) + " seats, seed " + std::to_string(seed));
        AIGame game(table, seed++, false);
        ASSERT_EQ(errorOf(game), "");
        expectPlayed(game, table.size());
    }
}
