/*
 * Runs game statements on SQLite through connections that keep their prepared statements, one for
 * writing, one for copying the log and a pool for reading. A write becomes a job in a queue; the
 * writer thread takes a batch, runs it in one transaction, commits, tells each job its outcome and
 * then hands the published texts to the listener. A blocking write is the queued one plus a
 * future. One mutex guards the queue, the reader pool and the closing flag; the checkpoint flags
 * and the listener have a mutex each.
 */
#include "tavimore/server/store/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <exception>
#include <future>
#include <map>
#include <utility>

#include "runtime/error/Error.h"

namespace tavimore::server::store {

namespace {

// Reads the error from the connection, so call it before any other statement runs there. A
// duplicate primary key counts as a uniqueness error too, giving for example "database: unique:
// statement failed: UNIQUE constraint failed: ...".
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_ERROR;
    std::string text = "database: ";
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) text += "unique: ";
    text += what;
    if (db) text += std::string(": ") + sqlite3_errmsg(db);
    throw runtime::error::Error(text);
}

}  // namespace

// One SQLite connection with its prepared statements.
class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file) {
        // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must never use
        // one at the same time.
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
            // A failed open can still leave a handle, which has to be closed; its message is
            // copied first because it belongs to the handle.
            sqlite3_close(_db);
            _db = nullptr;
            throw runtime::error::Error("database: cannot open " + file.string() + ": " + message);
        }
        // Waits up to 10 seconds for a lock held by another connection before a statement fails as
        // busy.
        sqlite3_busy_timeout(_db, 10000);
        sqlite3_extended_result_codes(_db, 1);
        script("PRAGMA foreign_keys = ON;");
    }
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
        sqlite3_close(_db);
    }

    SqlRows query(const std::string& sql, const SqlParams& params) override {
        sqlite3_stmt* statement = prepared(sql);
        // The statement is shared by every call with the same text, so the last run's position and
        // bindings are cleared; otherwise an old value could stay in a parameter this call leaves
        // out.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        for (size_t i = 0; i < params.size(); ++i) {
            std::string name = "$";
            name += std::to_string(i + 1);
            // SQLite treats $1 as a name and numbers parameters by first appearance: in "a = $2
            // AND b = $1", $2 has index 1. Looking up the name puts params[0] into $1 wherever it
            // stands; a value whose name the statement lacks is skipped.
            const int at = sqlite3_bind_parameter_index(statement, name.c_str());
            if (at == 0) continue;
            int rc = SQLITE_OK;
            if (const auto* n = std::get_if<int64_t>(&params[i])) {
                rc = sqlite3_bind_int64(statement, at, *n);
            } else if (const auto* s = std::get_if<std::string>(&params[i])) {
                // TRANSIENT makes SQLite copy the text, so the statement, which outlives this
                // call, keeps no pointer into params.
                rc = sqlite3_bind_text(statement, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
            } else {
                rc = sqlite3_bind_null(statement, at);
            }
            if (rc != SQLITE_OK) fail(_db, "cannot bind a parameter");
        }
        SqlRows rows;
        while (true) {
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_DONE) break;
            if (rc != SQLITE_ROW) {
                sqlite3_reset(statement);
                fail(_db, "statement failed");
            }
            SqlRows::Row row;
            const int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
                    row.emplace_back(std::nullopt);
                } else {
                    // Fetching the text converts a number to text in place, so the byte count has
                    // to be asked for afterwards.
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                    row.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, c))));
                }
            }
            rows.add(std::move(row));
        }
        sqlite3_reset(statement);
        return rows;
    }

    void script(const std::string& sql) override {
        char* message = nullptr;
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            std::string text = message ? message : "failed";
            sqlite3_free(message);
            throw runtime::error::Error("database: " + text);
        }
    }

    const char* dialect() const noexcept override { return "sqlite"; }
    sqlite3* raw() const noexcept { return _db; }

private:
    // Prepares each distinct text once and keeps it until the connection ends. Values belong in
    // parameters: a text built anew for each value would add an entry every time.
    sqlite3_stmt* prepared(const std::string& sql) {
        auto found = _statements.find(sql);
        if (found != _statements.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
            fail(_db, "cannot prepare a statement");
        }
        _statements.emplace(sql, statement);
        return statement;
    }

    sqlite3* _db = nullptr;
    std::map<std::string, sqlite3_stmt*> _statements;
};

// One queued write; shared ownership lets the queue and the batch hold it without copying its
// functions.
struct SqliteDatabase::Job {
    Work work;
    Done done;
};

SqliteDatabase::SqliteDatabase(std::filesystem::path file) : _file(std::move(file)) {
    const std::string lock = _file.string() + ".lock";
    _lockFd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lockFd < 0) throw runtime::error::Error("database: cannot open " + lock);
    // The lock belongs to the open descriptor, not to the file's existence: a leftover lock file
    // from a process that ended does not block the next start.
    if (::flock(_lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(_lockFd);
        _lockFd = -1;
        throw runtime::error::Error("database: " + _file.string() + " is in use by another server process");
    }
    _writer = std::make_unique<SqliteConnection>(_file);
    // Full synchronisation: a commit that has returned is on disk, so an
    // acknowledged answer survives the process and the machine going down.
    _writer->script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA journal_size_limit = 67108864;");
    // The log is copied back into the file on a thread of its own, so that a
    // commit (and the answers waiting for it) never waits for that copy and
    // its sync; the commit itself stays durable on its own.
    _checkpointer = std::make_unique<SqliteConnection>(_file);
    // This hook replaces SQLite's automatic checkpoint on the writer connection. It is set before
    // the writer thread starts, so no queued commit goes unseen.
    sqlite3_wal_hook(_writer->raw(), &SqliteDatabase::onWalCommit, this);
    _checkpointThread = std::thread([this] { checkpointLoop(); });
    _writerThread = std::thread([this] { writerLoop(); });
}

SqliteDatabase::~SqliteDatabase() {
    close();
}

// Stops in dependency order. The writer thread goes first, since its commits still signal the
// checkpoint thread; connections close after the threads that use them, and the file lock is
// released last. A later call returns at once.
void SqliteDatabase::close() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_closing) return;
        _closing = true;
    }
    _queued.notify_all();
    if (_writerThread.joinable()) _writerThread.join();
    {
        std::lock_guard<std::mutex> lock(_checkpointMutex);
        _checkpointStopping = true;
    }
    _checkpointWanted.notify_all();
    if (_checkpointThread.joinable()) _checkpointThread.join();
    _checkpointer.reset();
    _readers.clear();
    _writer.reset();
    if (_lockFd >= 0) {
        ::close(_lockFd);
        _lockFd = -1;
    }
}

void SqliteDatabase::read(const Work& work) {
    auto reader = takeReader();
    try {
        // One transaction around the work, so that all its statements see the same snapshot even
        // while the writer commits.
        reader->script("BEGIN;");
        work(*reader);
        reader->script("COMMIT;");
    } catch (...) {
        try {
            reader->script("ROLLBACK;");
        } catch (...) {
            // The connection goes with the error below.
            throw;
        }
        giveBack(std::move(reader));
        throw;
    }
    giveBack(std::move(reader));
}

std::unique_ptr<SqliteConnection> SqliteDatabase::takeReader() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_closing) throw runtime::error::Error("database: closed");
        if (!_readers.empty()) {
            auto reader = std::move(_readers.back());
            _readers.pop_back();
            return reader;
        }
    }
    // Opened outside the mutex, so that a slow open holds up neither writes nor other reads.
    return std::make_unique<SqliteConnection>(_file);
}

void SqliteDatabase::giveBack(std::unique_ptr<SqliteConnection> reader) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Bounds the idle connections, not the open ones: 20 reads at once open 20, of which 16 are
    // kept and 4 closed on return.
    if (!_closing && _readers.size() < 16) _readers.push_back(std::move(reader));
}

void SqliteDatabase::write(const Work& work) {
    // Shared because a std::function must be copyable and a promise is not.
    auto committed = std::make_shared<std::promise<void>>();
    std::future<void> done = committed->get_future();
    writeThen(work, [committed](std::exception_ptr error) {
        if (error) {
            committed->set_exception(error);
        } else {
            committed->set_value();
        }
    });
    // Rethrows the job's error here. Called from inside a job or its done, this would wait
    // forever, as the writer thread that must fulfil the promise would be the one waiting.
    done.get();
}

void SqliteDatabase::writeThen(Work work, Done done) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->done = std::move(done);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_closing) {
            _jobs.push_back(job);
            job.reset();
        }
    }
    // Still set only if the database was closing; done then hears the error on the caller's
    // thread, after the mutex is released.
    if (job) {
        job->done(std::make_exception_ptr(runtime::error::Error("database: closed")));
        return;
    }
    _queued.notify_one();
}

void SqliteDatabase::publish(SqlConnection&, const std::string& text) {
    // Only the writer thread runs writes, so this is the current job's list.
    if (_publishing) _publishing->push_back(text);
}

void SqliteDatabase::listen(Listener listener) {
    std::lock_guard<std::mutex> lock(_listenerMutex);
    _listener = std::move(listener);
}

int SqliteDatabase::onWalCommit(void* self, sqlite3* db, const char*, int pages) {
    auto& database = *static_cast<SqliteDatabase*>(self);
    // Runs on the writer thread. With the limit at 1000 pages, a log of 1000 to 15999 wakes the
    // copying thread, and from 16000 the commit copies as well.
    if (pages >= kCheckpointPages * 16) {
        // The copying thread does not keep up: this commit copies too, so
        // that the log stays bounded.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kCheckpointPages) {
        {
            std::lock_guard<std::mutex> lock(database._checkpointMutex);
            database._checkpointDue = true;
        }
        database._checkpointWanted.notify_one();
    }
    // Any other result would make the statement that committed report an error although its commit
    // stands.
    return SQLITE_OK;
}

void SqliteDatabase::checkpointLoop() {
    while (true) {
        {
            std::unique_lock<std::mutex> lock(_checkpointMutex);
            _checkpointWanted.wait(lock, [this] { return _checkpointStopping || _checkpointDue; });
            if (_checkpointStopping) return;
            // Cleared before the copy, so that a commit arriving during it asks for another pass;
            // several requests before a pass merge into one.
            _checkpointDue = false;
        }
        // Passive: it copies what no reader still needs and never blocks the writer.
        sqlite3_wal_checkpoint_v2(_checkpointer->raw(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

void SqliteDatabase::writerLoop() {
    constexpr size_t kMostPerCommit = 512;
    while (true) {
        std::vector<std::shared_ptr<Job>> batch;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _queued.wait(lock, [this] { return _closing || !_jobs.empty(); });
            // An empty queue after the wait means closing. Jobs queued before the close are
            // therefore still run. With 600 waiting, the first commit takes 512 and the next 88.
            if (_jobs.empty()) return;
            while (!_jobs.empty() && batch.size() < kMostPerCommit) {
                batch.push_back(std::move(_jobs.front()));
                _jobs.pop_front();
            }
        }
        std::vector<std::exception_ptr> errors(batch.size());
        std::vector<std::vector<std::string>> published(batch.size());
        std::exception_ptr commitError;
        try {
            // IMMEDIATE takes the write lock at the start, so that waiting for it happens before
            // any job has run.
            _writer->script("BEGIN IMMEDIATE;");
            for (size_t i = 0; i < batch.size(); ++i) {
                _publishing = &published[i];
                try {
                    _writer->script("SAVEPOINT job;");
                    batch[i]->work(*_writer);
                    _writer->script("RELEASE job;");
                } catch (...) {
                    // Only this job is undone: if the second of three throws, the first and third
                    // still commit. Its texts are dropped with it.
                    errors[i] = std::current_exception();
                    published[i].clear();
                    // ROLLBACK TO keeps the savepoint open, hence the RELEASE. If this fails, the
                    // exception leaves the loop and the whole batch fails.
                    _writer->script("ROLLBACK TO job; RELEASE job;");
                }
                _publishing = nullptr;
            }
            _writer->script("COMMIT;");
        } catch (...) {
            _publishing = nullptr;
            commitError = std::current_exception();
            try {
                _writer->script("ROLLBACK;");
            } catch (...) {
                // Nothing was committed; every job below gets the error.
            }
        }
        for (size_t i = 0; i < batch.size(); ++i) {
            try {
                // A failed commit overrides the jobs' own results, since even those that succeeded
                // were lost with it.
                batch[i]->done(commitError ? commitError : errors[i]);
            } catch (...) {
                // A caller's continuation must not stop the writer for everybody.
            }
        }
        if (commitError) continue;
        // Copied so that the listener runs without the mutex and may itself call listen. Texts go
        // out in job order, after every done of the batch.
        Listener listener;
        {
            std::lock_guard<std::mutex> lock(_listenerMutex);
            listener = _listener;
        }
        if (!listener) continue;
        for (const auto& texts : published) {
            for (const std::string& text : texts) listener(text);
        }
    }
}

}  // namespace tavimore::server::store
