#pragma once

#include <atomic>
#include <condition_variable>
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
class PostgresDatabase : public SqlDatabase {
public:
    // `conninfo` is a libpq connection string ("host=... dbname=..."); it is
    // never written to a log, as it may hold a password. The runtime error
    // "database: cannot connect: ..." when the server cannot be reached.
    PostgresDatabase(std::string conninfo, int poolSize);
    ~PostgresDatabase() override;

    void read(const Work& work) override;
    void write(const Work& work) override;
    void publish(SqlConnection& connection, const std::string& text) override;
    void listen(Listener listener) override;
    bool shared() const noexcept override { return true; }
    void close() override;

private:
    std::unique_ptr<PostgresConnection> take();
    void giveBack(std::unique_ptr<PostgresConnection> connection);
    void listenLoop();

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
};

}  // namespace tavimore::server::store
