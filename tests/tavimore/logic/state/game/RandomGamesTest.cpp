// Whole games by seats that answer at random among the legal choices, to
// their final places, with the invariants checked before every answer and
// the log replayed byte for byte. Three hundred games, split into shards
// that CTest runs side by side (a game costs a few seconds under the
// sanitizers); TAVIMORE_RANDOM_GAMES=<n> runs n over the same shards, from
// game TAVIMORE_RANDOM_GAMES_FIRST (0 unless set).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "runtime/error/Error.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/support/RandomGame.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/PlayerModel.h"

using logic_test_support::RandomGame;

namespace {

constexpr int kShards = 30;

int gameCount() {
    const char* count = std::getenv("TAVIMORE_RANDOM_GAMES");
    return count ? std::atoi(count) : 300;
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

class RandomGames : public testing::TestWithParam<int> {};

// Each shard plays a run of consecutive games, so every shard mixes seat
// counts and automatic combat alike.
TEST_P(RandomGames, PlayToTheirFinalPlacesKeepingTheInvariantsAndReplayByteForByte) {
    const int perShard = (gameCount() + kShards - 1) / kShards;
    const int begin = firstGame() + GetParam() * perShard;
    const int end = std::min(begin + perShard, firstGame() + gameCount());
    for (int g = begin; g < end; ++g) {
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

INSTANTIATE_TEST_SUITE_P(Shards, RandomGames, testing::Range(0, kShards));
