// Whole games by seats that answer at random among the legal choices, to
// their final places, with the invariants checked before every answer and
// the log replayed byte for byte. Thirty games keep the sanitizer run short
// (a game costs a few seconds there); TAVIMORE_RANDOM_GAMES=<n> runs n,
// from game TAVIMORE_RANDOM_GAMES_FIRST (0 unless set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/error/Error.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/support/RandomGame.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/PlayerModel.h"

using logic_test_support::RandomGame;

namespace {

int gameCount() {
    const char* count = std::getenv("TAVIMORE_RANDOM_GAMES");
    return count ? std::atoi(count) : 30;
}

// The number of the first game, so that long runs can be split.
int firstGame() {
    const char* first = std::getenv("TAVIMORE_RANDOM_GAMES_FIRST");
    return first ? std::atoi(first) : 0;
}

struct Table {
    size_t seats;
    bool autoCombat;
    double seed;
};

// Game g: 2 to 6 seats in turn, every other five games with automatic combat.
Table tableOf(int g) { return {static_cast<size_t>(2 + g % 5), (g / 5) % 2 == 1, 7000.0 + g}; }

}  // namespace

TEST(RandomGames, PlayToTheirFinalPlacesKeepingTheInvariantsAndReplayByteForByte) {
    const int first = firstGame();
    for (int g = first; g < first + gameCount(); ++g) {
        const Table table = tableOf(g);
        SCOPED_TRACE("game " + std::to_string(g) + ": " + std::to_string(table.seats) + " seats, seed " +
                     std::to_string(table.seed) + (table.autoCombat ? ", automatic combat" : ""));
        RandomGame played(table.seats, table.seed, table.autoCombat);
        std::string fault;
        played.setOnAsked([&](const quandrel::arbiter::request::Request& asked) {
            if (fault.empty()) fault = played.invariantFault(asked);
        });
        ASSERT_NO_THROW(played.play());
        ASSERT_EQ(fault, "");
        ASSERT_TRUE(played.isOver());
        EXPECT_EQ(played.model->gamePhase(), tavimore::model::GamePhaseType::EndGame());
        auto places = played.root->getNodeByName("GameRules")
                          ->selfAs<tavimore::logic::GameRulesNode>()
                          ->placesByPlayerColorsOnGameEnd(played.model);
        ASSERT_TRUE(places);
        for (const auto& player : *played.model->playerModels()) {
            if (!places->has(player->color())) continue;
            int32_t place = places->valueFor(player->color());
            EXPECT_GE(place, 1);
            EXPECT_LE(place, static_cast<int32_t>(table.seats));
        }

        RandomGame replayed(table.seats, table.seed, table.autoCombat, played.log());
        replayed.setOnAsked([](const quandrel::arbiter::request::Request& asked) {
            throw runtime::error::Error("a replayed seat was asked " + asked.toString());
        });
        ASSERT_NO_THROW(replayed.play());
        ASSERT_TRUE(replayed.isOver());
        ASSERT_EQ(replayed.modelText(), played.modelText());
    }
}
