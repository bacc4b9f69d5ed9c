/*
 * Checks the server on a PostgreSQL database, first with one server and then with two on the same
 * one. Each test signs up two players, starts a game between them and replays a recorded log of
 * answers in two stretches: the opening run of one seat, then the rest. In between, the first test
 * tries an answer out of turn and the second waits for a push that has to cross from one server to
 * the other. The stored request count at the end has to equal the log's length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvik/object/RapidJson.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/support/ChallengeFlow.h"
#include "tavimore/server/support/RecordedGame.h"
#include "tavimore/server/support/TestServer.h"

namespace {

namespace wire = tavimore::backend::protocol::wire;
using namespace server_test_support;

// The PostgreSQL cases run on the throw-away cluster of the test run and
// skip, saying why, only where the machine has no PostgreSQL server.
class PostgresServerTest : public ::testing::Test {
protected:
    // A skip here also keeps the test body from running, so a body can rely on `database` being
    // filled.
    void SetUp() override {
        std::string why;
        auto conninfo = postgresConninfo(&why);
        if (!conninfo) GTEST_SKIP() << "PostgreSQL skipped: " << why;
        database = "postgresql:" + freshPostgresDatabase(*conninfo);
    }

    // A failed connect is recorded but the client is returned all the same: the ASSERT macros
    // return without a value, which this function cannot do.
    std::unique_ptr<TestClient> client(TestServer& server) {
        auto c = std::make_unique<TestClient>(server.endpoint(), server.secret(), server.certificate());
        EXPECT_TRUE(c->connect());
        return c;
    }

    std::string database;
};

TEST_F(PostgresServerTest, AChallengeIsPlayedAndCheckedOnPostgres) {
    TestServer server(database);
    server.start();
    auto a = client(server);
    auto b = client(server);
    a->signUp("ann");
    b->signUp("bob");
    StartedGame game = startGame(*a, *b);
    ASSERT_FALSE(game.challenge.empty());
    const auto log = recordGame(game.rows, game.seed, 60);
    // Index of the first answer given by the other seat. With seats First, First, Second it ends
    // at 2, so answers 0 and 1 form the opening run.
    size_t firstRun = 1;
    while (log[firstRun].seat == log[0].seat) ++firstRun;
    EXPECT_EQ(sendAnswers(game, log, 0, firstRun, *a, *b), 0);
    // The seat that just finished its run sends the next recorded answer, at the right index, as
    // its own. Position and document fit the log, but the turn has passed to the other seat.
    TestClient& mover = log[0].seat == "First" ? *a : *b;
    WireMessage outOfTurn = mover.challengeEvent(
        "sendRequests", game.challenge,
        answersMessage(log[0].seat, static_cast<int32_t>(firstRun), {log[firstRun].document}));
    EXPECT_TRUE(hasErrors(outOfTurn));
    EXPECT_EQ(sendAnswers(game, log, firstRun, log.size(), *a, *b), 0);
    // A refused answer that had been stored after all would make this count one too high.
    EXPECT_EQ(requestCount(challengeRecord(*a, game.challenge)), static_cast<int64_t>(log.size()));
}

TEST_F(PostgresServerTest, TwoServerProcessesShareTheDatabaseAndHandPushesToEachOther) {
    TestServer first(database);
    first.start();
    // The second process runs the migrations again: nothing to do.
    TestServer second(database);
    second.start();
    auto a = client(first);
    auto b = client(second);
    a->signUp("ann");
    b->signUp("bob");
    WireMessage enter;
    enter.set("action", "enter");
    a->logEvent("lobbyEvent", enter);
    b->logEvent("lobbyEvent", enter);
    // Bob, on the other process, is in Ann's lobby list and his chat reaches her.
    WireMessage players = a->logEvent("getLobbyPlayers");
    EXPECT_EQ(tavimore::backend::protocol::findMember(*players.member(wire::SCRIPT_DATA), "playerData")->Size(), 2u);
    WireMessage chat;
    chat.set("message", "across");
    b->logEvent("lobbyChatMessage", chat);
    bool heard = false;
    // Up to four chat pushes are taken, so other lines arriving ahead of Bob's do not fail the
    // test.
    for (int i = 0; i < 4 && !heard; ++i) {
        auto line = a->waitForMessage("lobbyChatMessage");
        heard = line && tavimore::backend::protocol::stringMember(*line->member(wire::DATA), "message") == "across";
    }
    EXPECT_TRUE(heard);

    // A game across the two: the answers of one reach the other.
    StartedGame game = startGame(*a, *b);
    ASSERT_FALSE(game.challenge.empty());
    const auto log = recordGame(game.rows, game.seed, 30);
    size_t firstRun = 1;
    while (log[firstRun].seat == log[0].seat) ++firstRun;
    EXPECT_EQ(sendAnswers(game, log, 0, firstRun, *a, *b), 0);
    // The client whose seat did not move first. It is connected to the other server than the
    // mover, so the push it waits for must have crossed between them.
    TestClient& other = log[0].seat == "First" ? *b : *a;
    EXPECT_TRUE(other.waitForMessage("requestsSent").has_value());
    EXPECT_EQ(sendAnswers(game, log, firstRun, log.size(), *a, *b), 0);
    EXPECT_EQ(requestCount(challengeRecord(other, game.challenge)), static_cast<int64_t>(log.size()));
}

}  // namespace
