/*
 * Tests the SQLite store on a real file: parallel writers, a write that fails halfway, and queued
 * writes that report back through a callback. The tests work on a small table `t` and judge the
 * outcome by counting its rows, and two of them open the file a second time to see that the rows
 * outlive the database object. Work handed to read() fills local variables by reference, which
 * relies on read() having run it by the time it returns.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/error/Error.h"
#include "tavimore/server/store/SqliteDatabase.h"

namespace {

using tavimore::server::store::SqlConnection;
using tavimore::server::store::SqliteDatabase;

class SqliteDatabaseTest : public ::testing::Test {
protected:
    // The process id and the test's name keep parallel runs out of each other's folders. Leftovers
    // of an earlier run under the same name are removed first, as an existing table would make the
    // CREATE TABLE fail.
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() /
                  ("tavimore-sqlite-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path file() const { return _folder / "game.db"; }

    // Starts at -1 so that work that never ran cannot pass for an empty table.
    static int64_t count(SqliteDatabase& database) {
        int64_t rows = -1;
        database.read([&](SqlConnection& c) { rows = c.query("SELECT COUNT(*) FROM t", {}).integer(0, 0); });
        return rows;
    }

    std::filesystem::path _folder;
};

// Far more log than one copy back into the file takes, written from several
// threads while others read: every write is seen at once and after a reopen.
TEST_F(SqliteDatabaseTest, WritesBeyondTheLogsCopyStayWholeAndDurable) {
    // 6 threads with 40 writes of 48 KiB each make 240 rows and 11.25 MiB of payload.
    constexpr int kThreads = 6;
    constexpr int kWritesEach = 40;
    const std::string payload(48 * 1024, 'x');
    {
        SqliteDatabase database(file());
        database.write([](SqlConnection& c) { c.script("CREATE TABLE t (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"); });
        std::atomic<bool> readerFailed{false};
        std::atomic<bool> writing{true};
        std::thread reader([&] {
            int64_t last = 0;
            // Rows are only added in this test, so a count lower than the one before would mean
            // that a reader lost sight of a committed write.
            while (writing) {
                const int64_t now = count(database);
                if (now < last) readerFailed = true;
                last = now;
            }
        });
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t) {
            writers.emplace_back([&, t] {
                for (int i = 0; i < kWritesEach; ++i) {
                    // Gives each thread its own range of ids, so inserts never collide on the
                    // primary key: thread 2 uses 80 to 119, and its write 5 gets id 85.
                    const int64_t id = int64_t{t} * kWritesEach + i;
                    database.write([&](SqlConnection& c) {
                        c.query("INSERT INTO t (id, body) VALUES ($1, $2)", {id, payload});
                    });
                    // A returned write is visible to the next read.
                    int64_t seen = 0;
                    database.read([&](SqlConnection& c) {
                        seen = c.query("SELECT COUNT(*) FROM t WHERE id = $1", {id}).integer(0, 0);
                    });
                    // The threads just raise a shared flag, and the main thread checks it once
                    // after they are joined.
                    if (seen != 1) readerFailed = true;
                }
            });
        }
        // The writers are joined before the flag is cleared, so the reader keeps counting until
        // the last write has returned.
        for (auto& w : writers) w.join();
        writing = false;
        reader.join();
        EXPECT_FALSE(readerFailed);
        EXPECT_EQ(count(database), kThreads * kWritesEach);
    }
    // The first database object is gone by now, so these rows can only come from what it left on
    // disk.
    SqliteDatabase reopened(file());
    EXPECT_EQ(count(reopened), kThreads * kWritesEach);
}

// A failed write inside a batch of others rolls back alone.
TEST_F(SqliteDatabaseTest, AFailedWriteChangesNothingAndOthersCommit) {
    SqliteDatabase database(file());
    database.write([](SqlConnection& c) { c.script("CREATE TABLE t (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"); });
    database.write([](SqlConnection& c) { c.query("INSERT INTO t (id, body) VALUES (1, 'a')", {}); });
    // The first insert is valid by itself and the second repeats the key 1. Row 2 must vanish with
    // the failure, or the final count would be 3 instead of the 2 for rows 1 and 3.
    EXPECT_THROW(database.write([](SqlConnection& c) {
        c.query("INSERT INTO t (id, body) VALUES (2, 'b')", {});
        c.query("INSERT INTO t (id, body) VALUES (1, 'again')", {});
    }),
                 runtime::error::Error);
    database.write([](SqlConnection& c) { c.query("INSERT INTO t (id, body) VALUES (3, 'c')", {}); });
    EXPECT_EQ(count(database), 2);
}

// Writes queued from one thread without waiting: each hears once, in the
// order queued, only when its commit is in (a read then sees it); the one
// that fails hears its error and changes nothing; a closed database refuses.
TEST_F(SqliteDatabaseTest, QueuedWritesHearOfTheirCommitInOrder) {
    constexpr int kWrites = 200;
    constexpr int kFailing = 77;
    {
        SqliteDatabase database(file());
        database.write([](SqlConnection& c) { c.script("CREATE TABLE t (id INTEGER PRIMARY KEY, body TEXT NOT NULL);"); });
        // Guards the three lists below, which the callbacks fill on another thread while the test
        // waits for them.
        std::mutex mutex;
        std::condition_variable allHeard;
        std::vector<int> heard;
        std::vector<int> failed;
        std::vector<int> unseen;
        for (int i = 0; i < kWrites; ++i) {
            // Both functions take `i` by value, because they may run when the loop has already
            // moved on.
            database.writeThen(
                [i](SqlConnection& c) {
                    c.query("INSERT INTO t (id, body) VALUES ($1, 'x')", {int64_t{i}});
                    // Write 77 first inserts its row and then repeats the key, so the rollback has
                    // something to undo.
                    if (i == kFailing) c.query("INSERT INTO t (id, body) VALUES ($1, 'again')", {int64_t{i}});
                },
                [&, i](std::exception_ptr error) {
                    // The read runs on a reader of its own, never the writer's thread's.
                    int64_t seen = -1;
                    database.read([&](SqlConnection& c) {
                        seen = c.query("SELECT COUNT(*) FROM t WHERE id = $1", {int64_t{i}}).integer(0, 0);
                    });
                    std::lock_guard<std::mutex> lock(mutex);
                    heard.push_back(i);
                    if (error) failed.push_back(i);
                    // A write that succeeded must be found exactly once, the failed one not at
                    // all. A read that never ran leaves -1 and counts as unseen in either case.
                    if (seen != (error ? 0 : 1)) unseen.push_back(i);
                    if (heard.size() == kWrites) allHeard.notify_all();
                });
        }
        std::unique_lock<std::mutex> lock(mutex);
        // The condition is tested before sleeping, so it does no harm if the last callback has
        // already run.
        allHeard.wait(lock, [&] { return heard.size() == kWrites; });
        std::vector<int> queued;
        for (int i = 0; i < kWrites; ++i) queued.push_back(i);
        EXPECT_EQ(heard, queued);
        EXPECT_EQ(failed, std::vector<int>{kFailing});
        EXPECT_TRUE(unseen.empty());
        lock.unlock();
        database.close();
        std::string refusal;
        // The refusal is read right after the call with no waiting, so the test relies on a closed
        // database calling back before writeThen() returns.
        database.writeThen([](SqlConnection&) {},
                           [&](std::exception_ptr error) {
                               try {
                                   if (error) std::rethrow_exception(error);
                               } catch (const runtime::error::Error& e) {
                                   refusal = e.message();
                               }
                           });
        EXPECT_EQ(refusal, "database: closed");
    }
    SqliteDatabase reopened(file());
    // 199 rows: the failed write is missing after the reopen as well.
    EXPECT_EQ(count(reopened), kWrites - 1);
}

}  // namespace
