#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/server/auth/SocialProvider.h"
#include "tavimore/server/net/Connection.h"
#include "tavimore/server/service/GameService.h"
#include "tavimore/server/service/ServerLog.h"
#include "tavimore/server/store/GameStore.h"
#include "tavimore/server/store/SqliteDatabase.h"
#include "tavimore/server/support/TestServer.h"

namespace {

namespace wire = tavimore::backend::protocol::wire;
using tavimore::backend::protocol::WireMessage;
using tavimore::server::service::GameService;
using tavimore::server::service::ServerLog;
using tavimore::server::store::GameStore;
using tavimore::server::store::SqlConnection;
using tavimore::server::store::SqlDatabase;
using tavimore::server::store::SqliteDatabase;

// SQLite standing in for a database that other server processes share:
// before each of the next `conflicts` queued writes, "another process"
// changes every challenge row first.
class SharedStandIn : public SqlDatabase {
public:
    // Keeps a reference and owns nothing, so the inner database must outlive this object.
    explicit SharedStandIn(SqliteDatabase& inner) : _inner(inner) {}

    // Atomic because the test sets and reads it while writeThen() may count it down on a thread of
    // the service.
    std::atomic<int> conflicts{0};

    void read(const Work& work) override { _inner.read(work); }
    void write(const Work& work) override { _inner.write(work); }
    // The version bump is a finished write of its own before the service's work is queued, so that
    // work finds a newer version than the one its change was based on. One conflict is used up per
    // call, so a retry meets the next one until the count is 0.
    void writeThen(Work work, Done done) override {
        if (conflicts > 0) {
            --conflicts;
            _inner.write([](SqlConnection& c) { c.query("UPDATE challenges SET version = version + 1", {}); });
        }
        _inner.writeThen(std::move(work), std::move(done));
    }
    bool queuesWrites() const noexcept override { return true; }
    void publish(SqlConnection& connection, const std::string& text) override { _inner.publish(connection, text); }
    void listen(Listener listener) override { _inner.listen(std::move(listener)); }
    bool shared() const noexcept override { return true; }
    void close() override { _inner.close(); }

private:
    SqliteDatabase& _inner;
};

// A connection that keeps what the service sends it.
class Inbox : public tavimore::server::net::Connection {
public:
    uint64_t id() const noexcept override { return 7; }
    // Called from the service's threads, hence the lock. Texts are never removed, so a response
    // that came before anyone waited for it is still found.
    void send(std::string text) override {
        std::lock_guard<std::mutex> lock(_mutex);
        _texts.push_back(std::move(text));
        _arrived.notify_all();
    }
    void close() override {}
    const std::string& peer() const noexcept override { return _peer; }

    // The response to the request of that id (a bounded wait for the lanes).
    WireMessage response(int64_t id) {
        // At most 600 waits of 50 ms each, about 30 seconds. Any arriving message ends a wait
        // early and uses up a round. The wait releases the lock, without which send() could not
        // add the response. When time runs out the result is an empty message with no id, which
        // callers can tell from a real response.
        std::unique_lock<std::mutex> lock(_mutex);
        for (int round = 0; round < 600; ++round) {
            for (const std::string& text : _texts) {
                WireMessage message = WireMessage::parse(text, wire::MAX_SERVER_MESSAGE_BYTES);
                if (message.string(wire::TYPE) == wire::RESPONSE && message.integer(wire::ID) == id) return message;
            }
            _arrived.wait_for(lock, std::chrono::milliseconds(50));
        }
        return WireMessage();
    }

private:
    std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<std::string> _texts;
    std::string _peer = "test";
};

class GameServiceConflictTest : public ::testing::Test {
protected:
    // The tables are created on the plain SQLite database before the service sees it. The
    // connection is announced with opened() before the first request is passed in.
    void SetUp() override {
        _sqlite = std::make_unique<SqliteDatabase>(_folder.path / "game.db");
        GameStore::migrate(*_sqlite);
        _database = std::make_unique<SharedStandIn>(*_sqlite);
        GameService::Options options;
        options.challengeLanes = 2;
        options.generalThreads = 2;
        options.hasher = tavimore::server::auth::PasswordHasher(64, 1);
        _service = std::make_unique<GameService>(*_database, std::vector<std::shared_ptr<tavimore::server::auth::SocialProvider>>{},
                                                 nullptr, options, _log);
        _service->opened(_inbox);
    }
    void TearDown() override {
        _service->stop();
        _service.reset();
        _sqlite->close();
    }

    // A fresh id for each request keeps an earlier response, still held in the inbox, from being
    // taken for this one. The three header fields are set last and so win over anything the caller
    // put there.
    WireMessage call(const std::string& kind, WireMessage fields) {
        const int64_t id = ++_nextId;
        fields.set(wire::TYPE, wire::REQUEST).set(wire::ID, id).set(wire::KIND, kind);
        _service->received(_inbox, fields.toJSONString());
        return _inbox->response(id);
    }
    // Registers a player and creates the challenge on the same connection, while `conflicts` is
    // still 0. If the response carries no challenge id the result is an empty string, which the
    // test checks first.
    std::string challenge() {
        WireMessage account;
        account.set(wire::USER_NAME, "ann").set(wire::PASSWORD, "correct horse battery");
        EXPECT_FALSE(call(wire::REGISTRATION, account).has(wire::ERRORS));
        WireMessage create;
        create.set(wire::SHORT_CODE, "publicChallenge4").set(wire::ACCESS_TYPE, "PUBLIC");
        create.set(wire::MIN_PLAYERS, int64_t{2}).set(wire::MAX_PLAYERS, int64_t{2});
        return call(wire::CREATE_CHALLENGE, create).string(wire::CHALLENGE_INSTANCE_ID).value_or("");
    }
    WireMessage chat(const std::string& id, const std::string& text) {
        WireMessage attributes;
        attributes.set("message", text);
        WireMessage fields;
        fields.set(wire::EVENT_KEY, "challengeChatMessage").set(wire::CHALLENGE_INSTANCE_ID, id);
        fields.setValue(wire::ATTRIBUTES, attributes.root());
        return call(wire::CHALLENGE_EVENT, fields);
    }
    // Counts what is really stored, so a response that claims success without a stored line is
    // noticed.
    size_t chatLines(const std::string& id) {
        size_t lines = 0;
        _sqlite->read([&](SqlConnection& c) { lines = GameStore::chat(c, id).size(); });
        return lines;
    }

    // Members are destroyed in reverse order, so the folder outlasts the database whose file lies
    // in it.
    server_test_support::TempFolder _folder;
    ServerLog _log{[](std::string_view) {}};
    std::unique_ptr<SqliteDatabase> _sqlite;
    std::unique_ptr<SharedStandIn> _database;
    std::unique_ptr<GameService> _service;
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
    int64_t _nextId = 0;
};

// A change whose queued write finds the row changed by another process runs
// again on what that left, and is stored once; past the attempts it is
// refused and nothing is stored.
TEST_F(GameServiceConflictTest, AQueuedChangeThatConflictsRunsAgainThenGivesUp) {
    const std::string id = challenge();
    ASSERT_FALSE(id.empty());
    struct Case {
        int conflicts;
        bool stored;
    };
    // The boundary lies between the last two cases: with kMostAttempts - 1 conflicts the final
    // attempt finds the row untouched and succeeds, with one more conflict that attempt fails too.
    const Case cases[] = {{0, true}, {1, true}, {GameService::kMostAttempts - 1, true}, {GameService::kMostAttempts, false}};
    size_t expected = 0;
    for (const Case& c : cases) {
        _database->conflicts = c.conflicts;
        const WireMessage response = chat(id, "line " + std::to_string(c.conflicts));
        SCOPED_TRACE(c.conflicts);
        // Tells a refusal from silence: a response that never came has no errors either, but it
        // also lacks the id.
        ASSERT_TRUE(response.has(wire::ID));
        EXPECT_EQ(response.has(wire::ERRORS), !c.stored);
        if (!c.stored) {
            EXPECT_EQ(tavimore::backend::protocol::stringMember(*response.member(wire::ERRORS), wire::CHALLENGE_INSTANCE_ID),
                      "the challenge is changing too fast, try again");
        }
        // A running total over the cases, as they share one challenge: 1, 2, 3, and still 3 after
        // the refused one.
        expected += c.stored ? 1 : 0;
        EXPECT_EQ(chatLines(id), expected);
        // Each prepared conflict must have been met. A count left over would mean that the service
        // gave up before using its attempts.
        EXPECT_EQ(_database->conflicts, 0);
    }
}

}  // namespace
