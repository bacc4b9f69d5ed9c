#pragma once

#include <exception>
#include <functional>
#include <string>

#include "tavimore/server/store/SqlConnection.h"

namespace tavimore::server::store {

// A database the game store runs its statements on. `read` runs the
// function on a connection that sees every committed write; `write` runs it
// inside one transaction and returns once that transaction is durably
// committed (an error inside rolls the function's work back and reaches the
// caller). Both may be called from several threads at once. `writeThen`
// is the write that does not wait: it returns at once and `done` hears of
// the commit (a null error) or of the failure, on a thread of the
// database's own that must not wait for the database in turn; a database
// that cannot queue writes runs the write on the caller's thread first.
//
// `publish` hands a text to every process that shares the database, this
// one included, once the write that calls it commits (the function `listen`
// registered receives it on a thread of the database's own); a database that
// one process owns alone delivers only to its own listener.
class SqlDatabase {
public:
    using Work = std::function<void(SqlConnection&)>;
    using Listener = std::function<void(const std::string&)>;
    using Done = std::function<void(std::exception_ptr error)>;

    virtual ~SqlDatabase() = default;

    virtual void read(const Work& work) = 0;
    virtual void write(const Work& work) = 0;
    virtual void writeThen(Work work, Done done);
    // Whether `writeThen` returns before the commit.
    virtual bool queuesWrites() const noexcept { return false; }
    // Inside a write: the text goes out after the commit.
    virtual void publish(SqlConnection& connection, const std::string& text) = 0;
    virtual void listen(Listener listener) = 0;
    // Whether several server processes can share it.
    virtual bool shared() const noexcept = 0;
    virtual void close() = 0;
};

}  // namespace tavimore::server::store
