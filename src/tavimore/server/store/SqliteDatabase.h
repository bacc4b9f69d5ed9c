#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "tavimore/server/store/SqlDatabase.h"

struct sqlite3;

namespace tavimore::server::store {

class SqliteConnection;

// The embedded database: one SQLite file in WAL mode with full
// synchronisation, owned by one server process (a lock file beside it
// refuses a second). Writes go to one writer thread that commits whatever
// has queued up as one transaction, each write in a savepoint of its own, so
// a burst of writes costs one sync of the log while each still succeeds or
// fails alone; a write returns (or hears, when queued) only after its
// commit is on disk, and queued writes hear in the order queued. Reads use
// a small pool of connections of their own. The log is copied back into
// the database file by a thread of its own, off the commits' path.
class SqliteDatabase : public SqlDatabase {
public:
    // Opens (creating) the file; the runtime error "database: ..." when it
    // cannot, or "database: <file> is in use by another server process".
    explicit SqliteDatabase(std::filesystem::path file);
    ~SqliteDatabase() override;

    void read(const Work& work) override;
    void write(const Work& work) override;
    void writeThen(Work work, Done done) override;
    bool queuesWrites() const noexcept override { return true; }
    void publish(SqlConnection& connection, const std::string& text) override;
    void listen(Listener listener) override;
    bool shared() const noexcept override { return false; }
    void close() override;

private:
    struct Job;

    void writerLoop();
    void checkpointLoop();
    // SQLite's hook after each commit of the writer, with the log's length in pages.
    static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);
    static constexpr int kCheckpointPages = 1000;
    std::unique_ptr<SqliteConnection> takeReader();
    void giveBack(std::unique_ptr<SqliteConnection> reader);

    std::filesystem::path _file;
    int _lockFd = -1;
    std::unique_ptr<SqliteConnection> _writer;
    std::mutex _mutex;
    std::condition_variable _queued;
    std::deque<std::shared_ptr<Job>> _jobs;
    bool _closing = false;
    std::vector<std::unique_ptr<SqliteConnection>> _readers;
    std::vector<std::string>* _publishing = nullptr;
    Listener _listener;
    std::mutex _listenerMutex;
    std::thread _writerThread;
    std::unique_ptr<SqliteConnection> _checkpointer;
    std::mutex _checkpointMutex;
    std::condition_variable _checkpointWanted;
    bool _checkpointDue = false;
    bool _checkpointStopping = false;
    std::thread _checkpointThread;
};

}  // namespace tavimore::server::store
