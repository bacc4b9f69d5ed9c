#pragma once

#include <functional>
#include <string>

#include "tavimore/server/store/SqlConnection.h"

namespace tavimore::server::store {

// A database the game store runs its statements on. `read` runs the
// function on a connection that sees every committed write; `write` runs it
// inside one transaction and returns once that transaction is durably
// committed (an error inside rolls the function's work back and reaches the
// caller). Both may be called from several threads at once.
//
// `publish` hands a text to every process that shares the database, this
// one included, once the write that calls it commits (the function `listen`
// registered receives it on a thread of the database's own); a database that
// one process owns alone delivers only to its own listener.
class SqlDatabase {
public:
    using Work = std::function<void(SqlConnection&)>;
    using Listener = std::function<void(const std::string&)>;

    virtual ~SqlDatabase() = default;

    virtual void read(const Work& work) = 0;
    virtual void write(const Work& work) = 0;
    // Inside a write: the text goes out after the commit.
    virtual void publish(SqlConnection& connection, const std::string& text) = 0;
    virtual void listen(Listener listener) = 0;
    // Whether several server processes can share it.
    virtual bool shared() const noexcept = 0;
    virtual void close() = 0;
};

}  // namespace tavimore::server::store
