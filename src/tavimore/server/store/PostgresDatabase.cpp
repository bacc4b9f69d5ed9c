/*
 * Runs the store's SQL on PostgreSQL through a bounded pool of connections and carries messages
 * between processes with LISTEN and NOTIFY. Work borrows a connection for one transaction, which
 * commits when the work returns and rolls back when it throws. writeThen queues work for committer
 * threads, which use the same write and then report the outcome. The listening thread has a
 * connection of its own outside the pool. _mutex guards the pool and the listener, _commitMutex
 * the queue. close must drain the queue before it shuts the pool, since the committers borrow from
 * it.
 */
#include "tavimore/server/store/PostgresDatabase.h"

#include <libpq-fe.h>
#include <sys/select.h>

#include <chrono>
#include <cstring>
#include <exception>
#include <map>
#include <utility>

#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Crypto.h"

namespace tavimore::server::store {

namespace {

// PostgreSQL by default accepts only payloads shorter than 8000 bytes. Longer texts go through the
// outbox table.
constexpr size_t kMostNotifyBytes = 7000;
// The LISTEN statements below spell this name out, so both must change together.
constexpr const char* kChannel = "tavimore";
// A payload that starts with this is a reference to an outbox row, so a text sent directly must
// not begin with it.
constexpr const char* kOutboxMark = "@outbox:";

struct ResultFree {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// Wall-clock time, because created_at is compared by other processes; a steady clock has no common
// starting point.
int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

class PostgresConnection : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& conninfo) : _conn(PQconnectdb(conninfo.c_str())) {
        if (!_conn || PQstatus(_conn) != CONNECTION_OK) {
            // The message is copied before PQfinish frees the connection that owns it. A failed
            // PQconnectdb still returns an object to free, and the destructor does not run when
            // the constructor throws.
            std::string message = _conn ? PQerrorMessage(_conn) : "out of memory";
            PQfinish(_conn);
            _conn = nullptr;
            throw runtime::error::Error("database: cannot connect: " + message);
        }
        script("SET client_min_messages = WARNING;");
    }
    ~PostgresConnection() override { PQfinish(_conn); }

    PGconn* raw() const noexcept { return _conn; }
    bool broken() const { return PQstatus(_conn) != CONNECTION_OK; }

    SqlRows query(const std::string& sql, const SqlParams& params) override {
        const std::string& name = prepared(sql, params.size());
        // Sized in full before the loop, because values keeps pointers into these strings and
        // growth would move them. String parameters are pointed to directly. A parameter that is
        // neither number nor string keeps its null pointer, which libpq sends as SQL NULL.
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        for (size_t i = 0; i < params.size(); ++i) {
            if (const auto* n = std::get_if<int64_t>(&params[i])) {
                texts[i] = std::to_string(*n);
                values[i] = texts[i].c_str();
            } else if (const auto* s = std::get_if<std::string>(&params[i])) {
                values[i] = s->c_str();
            }
        }
        Result result(PQexecPrepared(_conn, name.c_str(), static_cast<int>(params.size()), values.data(), nullptr,
                                     nullptr, 0));
        check(result.get());
        SqlRows rows;
        const int count = PQntuples(result.get());
        const int columns = PQnfields(result.get());
        for (int r = 0; r < count; ++r) {
            SqlRows::Row row;
            for (int c = 0; c < columns; ++c) {
                if (PQgetisnull(result.get(), r, c)) {
                    row.emplace_back(std::nullopt);
                } else {
                    row.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                                 static_cast<size_t>(PQgetlength(result.get(), r, c))));
                }
            }
            rows.add(std::move(row));
        }
        return rows;
    }

    // Unlike a prepared statement, PQexec accepts several statements in one text, which the
    // migrations need. It binds no parameters, so values belong in query.
    void script(const std::string& sql) override {
        Result result(PQexec(_conn, sql.c_str()));
        check(result.get());
    }

    const char* dialect() const noexcept override { return "postgresql"; }

private:
    // A null result carries no message, so the text then comes from the connection. SQLSTATE 23505
    // is a unique violation; the extra "unique: " lets callers tell a duplicate key from other
    // failures.
    void check(PGresult* result) {
        const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        std::string text = "database: ";
        if (state && std::strcmp(state, "23505") == 0) text += "unique: ";
        text += result ? PQresultErrorMessage(result) : PQerrorMessage(_conn);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        throw runtime::error::Error(text);
    }

    // Prepared statements belong to one server session, so each connection has its own map and
    // names: s0, s1 and so on. The entry is added only after PQprepare succeeded, so a failed name
    // can be used again. Entries are never dropped, so SQL texts should vary little; values go in
    // parameters.
    const std::string& prepared(const std::string& sql, size_t params) {
        auto found = _statements.find(sql);
        if (found != _statements.end()) return found->second;
        std::string name = "s";
        name += std::to_string(_statements.size());
        Result result(PQprepare(_conn, name.c_str(), sql.c_str(), static_cast<int>(params), nullptr));
        check(result.get());
        return _statements.emplace(sql, std::move(name)).first->second;
    }

    PGconn* _conn = nullptr;
    std::map<std::string, std::string> _statements;
};

PostgresDatabase::PostgresDatabase(std::string conninfo, int poolSize)
    : _conninfo(std::move(conninfo)), _poolSize(poolSize < 1 ? 1 : poolSize) {
    // Fails early when the server cannot be reached.
    giveBack(take());
    // Half the pool at most, so that reads always find a connection.
    const int committers = _poolSize / 2 < 1 ? 1 : (_poolSize / 2 > 8 ? 8 : _poolSize / 2);
    // A pool of 1 gives one committer, 10 gives five, and 20 is capped at eight.
    for (int i = 0; i < committers; ++i) _committers.emplace_back([this] { commitLoop(); });
}

PostgresDatabase::~PostgresDatabase() {
    close();
}

void PostgresDatabase::close() {
    {
        // The queued writes run first.
        std::lock_guard<std::mutex> lock(_commitMutex);
        _commitStopping = true;
    }
    _commitQueued.notify_all();
    // The pool is still open at this point, because the committers need take() to finish the
    // queue. Setting _closing earlier would make the remaining writes fail.
    for (auto& committer : _committers) {
        if (committer.joinable()) committer.join();
    }
    _committers.clear();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_closing) return;
        _closing = true;
    }
    _stopListening = true;
    if (_listenThread.joinable()) _listenThread.join();
    std::unique_lock<std::mutex> lock(_mutex);
    // _open counts idle and borrowed connections, so the two are equal once nothing is borrowed.
    // Work that never returns, or that calls close itself, would hold this up for good.
    _returned.wait(lock, [this] { return static_cast<int>(_idle.size()) == _open; });
    _idle.clear();
    _open = 0;
}

std::unique_ptr<PostgresConnection> PostgresDatabase::take() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (true) {
        if (_closing) throw runtime::error::Error("database: closed");
        if (!_idle.empty()) {
            auto connection = std::move(_idle.back());
            _idle.pop_back();
            return connection;
        }
        if (_open < _poolSize) {
            // Claims the place before unlocking, so that other threads cannot exceed the pool size
            // while this one connects without the lock. If connecting fails, the place is given
            // back and the waiters are woken to try.
            ++_open;
            lock.unlock();
            try {
                return std::make_unique<PostgresConnection>(_conninfo);
            } catch (...) {
                lock.lock();
                --_open;
                _returned.notify_all();
                throw;
            }
        }
        _returned.wait(lock);
    }
}

// A null or broken connection only frees its place, and a later take opens a new one. All waiters
// are woken because take and close wait on the same condition.
void PostgresDatabase::giveBack(std::unique_ptr<PostgresConnection> connection) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (connection && !connection->broken()) {
        _idle.push_back(std::move(connection));
    } else {
        --_open;
    }
    _returned.notify_all();
}

// READ ONLY makes the server refuse changes to its tables. Work must not call read or write on
// this database again: that needs a second connection, and with a pool of one the wait would never
// end.
void PostgresDatabase::read(const Work& work) {
    auto connection = take();
    try {
        connection->script("BEGIN READ ONLY;");
        work(*connection);
        connection->script("COMMIT;");
    } catch (...) {
        try {
            connection->script("ROLLBACK;");
        } catch (...) {
            // If even the rollback fails, the connection is dropped, so none returns to the pool
            // with a transaction still open.
            connection.reset();
        }
        giveBack(std::move(connection));
        throw;
    }
    giveBack(std::move(connection));
}

// A failure of COMMIT takes the same path as one in the work, so a normal return means the changes
// are committed.
void PostgresDatabase::write(const Work& work) {
    auto connection = take();
    try {
        connection->script("BEGIN;");
        work(*connection);
        connection->script("COMMIT;");
    } catch (...) {
        try {
            connection->script("ROLLBACK;");
        } catch (...) {
            connection.reset();
        }
        giveBack(std::move(connection));
        throw;
    }
    giveBack(std::move(connection));
}

// done normally runs on a committer thread after the transaction, with a null exception on
// success. Once closing has begun it runs at once on the caller's thread, with the error. With
// several committers, jobs may finish in another order than they were queued.
void PostgresDatabase::writeThen(Work work, Done done) {
    bool queued = false;
    {
        std::lock_guard<std::mutex> lock(_commitMutex);
        if (!_commitStopping) {
            _commits.emplace_back(std::move(work), std::move(done));
            queued = true;
        }
    }
    // Called outside the lock, so done may itself call writeThen.
    if (!queued) {
        done(std::make_exception_ptr(runtime::error::Error("database: closed")));
        return;
    }
    _commitQueued.notify_one();
}

void PostgresDatabase::commitLoop() {
    while (true) {
        std::pair<Work, Done> job;
        {
            std::unique_lock<std::mutex> lock(_commitMutex);
            _commitQueued.wait(lock, [this] { return _commitStopping || !_commits.empty(); });
            // The wait ends with an empty queue only when stopping, so queued jobs are all run
            // before the thread ends.
            if (_commits.empty()) return;
            job = std::move(_commits.front());
            _commits.pop_front();
        }
        std::exception_ptr error;
        try {
            write(job.first);
        } catch (...) {
            error = std::current_exception();
        }
        try {
            job.second(error);
        } catch (...) {
            // A caller's continuation must not end a committer.
        }
    }
}

// Both the outbox row and the notice belong to the caller's transaction: receivers hear of it only
// after the commit, when the row is visible, and not at all after a rollback. A text of 7000 bytes
// goes directly, one of 7001 through the table.
void PostgresDatabase::publish(SqlConnection& connection, const std::string& text) {
    if (text.size() <= kMostNotifyBytes) {
        connection.query("SELECT pg_notify($1, $2)", {std::string(kChannel), text});
        return;
    }
    const std::string id = backend::protocol::Crypto::base64Url(backend::protocol::Crypto::randomBytes(12));
    connection.query("INSERT INTO outbox (id, payload, created_at) VALUES ($1, $2, $3)", {id, text, nowMs()});
    connection.query("SELECT pg_notify($1, $2)", {std::string(kChannel), std::string(kOutboxMark) + id});
}

// A later call only swaps the listener of the running thread. On the first call LISTEN completes
// before the thread starts, so an unreachable server raises its error here, to the caller.
void PostgresDatabase::listen(Listener listener) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _listener = std::move(listener);
    }
    if (!_listenThread.joinable()) {
        auto connection = std::make_unique<PostgresConnection>(_conninfo);
        connection->script("LISTEN tavimore;");
        _listenThread = std::thread([this, c = connection.release()] {
            std::unique_ptr<PostgresConnection> own(c);
            int64_t lastSweep = 0;
            while (!_stopListening) {
                const int socket = PQsocket(own->raw());
                fd_set set;
                FD_ZERO(&set);
                FD_SET(socket, &set);
                // Waits at most 200 ms, so the thread soon notices _stopListening even when no
                // message comes.
                timeval timeout{0, 200000};
                if (::select(socket + 1, &set, nullptr, nullptr, &timeout) < 0) continue;
                PQconsumeInput(own->raw());
                while (PGnotify* note = PQnotifies(own->raw())) {
                    std::string text = note->extra ? note->extra : "";
                    PQfreemem(note);
                    if (text.rfind(kOutboxMark, 0) == 0) {
                        try {
                            SqlRows rows = own->query("SELECT payload FROM outbox WHERE id = $1",
                                                      {text.substr(std::strlen(kOutboxMark))});
                            // A row that is gone, like a failed query, leaves the text empty, and
                            // the message is then skipped.
                            text = rows.empty() ? std::string() : rows.text(0, 0);
                        } catch (const runtime::error::Error&) {
                            text.clear();
                        }
                    }
                    // Copied under the lock but called without it, so a listener may use the pool
                    // or call listen itself.
                    Listener listener;
                    {
                        std::lock_guard<std::mutex> lock(_mutex);
                        listener = _listener;
                    }
                    if (listener && !text.empty()) listener(text);
                }
                // PostgreSQL does not keep notices for a session that is gone, so messages
                // published before the new LISTEN are missed. The pause after a failure keeps the
                // loop from spinning.
                if (own->broken()) {
                    try {
                        own = std::make_unique<PostgresConnection>(_conninfo);
                        own->script("LISTEN tavimore;");
                    } catch (const runtime::error::Error&) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    }
                }
                const int64_t now = nowMs();
                if (now - lastSweep > 60000) {
                    lastSweep = now;
                    try {
                        // Receivers have ten minutes to fetch an outbox row before it is deleted.
                        // lastSweep starts at 0, so the first pass sweeps at once.
                        own->query("DELETE FROM outbox WHERE created_at < $1", {now - 600000});
                    } catch (const runtime::error::Error&) {
                        // Swept again a minute later.
                    }
                }
            }
        });
    }
}

}  // namespace tavimore::server::store
