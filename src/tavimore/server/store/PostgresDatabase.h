#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tavimore/server/store/SqlDatabase.h"

namespace tavimore::server::store {

class PostgresConnection;

// PostgreSQL, for when one machine is outgrown: several server processes
// share the database, each with a pool of connections. Writes are ordinary
// transactions (the server's own synchronous commit makes them durable);
// published texts travel by NOTIFY on the channel "tavimore" and reach
// every listening process once the write commits; a text too long for a
// notification waits in the table "outbox" and the notification names it.
// Queued writes run on a few committer threads of their own, each an
// ordinary transaction on a pooled connection, so that the commits of many
// lanes overlap.
class PostgresDatabase : public SqlDatabase {
public:
    // `conninfo` is a libpq connection string ("host=... dbname=..."); it is
    // never written to a log, as it may hold a password. The runtime error
    // "database: cannot connect: ..." when the server cannot be reached.
    PostgresDatabase(std::string conninfo, int poolSize);
    ~PostgresDatabase() override;

    void read(const Work& work) override;
    void write(const Work& work) override;
    void writeThen(Work work, Done done) override;
    bool queuesWrites() const noexcept override { return true; }
    void publish(SqlConnection& connection, const std::string& text) override;
    void listen(Listener listener) override;
    bool shared() const noexcept override { return true; }
    void close() override;

private:
    std::unique_ptr<PostgresConnection> take();
    void giveBack(std::unique_ptr<PostgresConnection> connection);
    void listenLoop();
    void commitLoop();

    std::string _conninfo;
    int _poolSize;
    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<std::unique_ptr<PostgresConnection>> _idle;
    int _open = 0;
    bool _closing = false;
    Listener _listener;
    std::atomic<bool> _stopListening{false};
    std::thread _listenThread;
    std::mutex _commitMutex;
    std::condition_variable _commitQueued;
    std::deque<std::pair<Work, Done>> _commits;
    bool _commitStopping = false;
    std::vector<std::thread> _committers;
};

}  // namespace tavimore::server::store
