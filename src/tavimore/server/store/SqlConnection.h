#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tavimore::server::store {

// A parameter of a statement: null, a whole number or a text. Statements
// name their parameters $1, $2, ... in both dialects; outside input only
// ever reaches a database as a parameter, never as statement text.
using SqlValue = std::variant<std::monostate, int64_t, std::string>;
using SqlParams = std::vector<SqlValue>;

// The rows of a query, every column as text (none for null).
class SqlRows {
public:
    using Row = std::vector<std::optional<std::string>>;

    void add(Row row) { _rows.push_back(std::move(row)); }
    size_t size() const noexcept { return _rows.size(); }
    bool empty() const noexcept { return _rows.empty(); }
    const Row& operator[](size_t i) const { return _rows.at(i); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    // Column c of row r as text ("" for null) or as a number (0 for null).
    std::string text(size_t r, size_t c) const;
    int64_t integer(size_t r, size_t c) const;

private:
    std::vector<Row> _rows;
};

// One connection to the game's database, used by one thread at a time.
// Errors are the runtime error "database: <what>"; a statement that breaks
// a uniqueness rule is the same error with "unique: " before the text, so
// that callers can tell a taken name from a failure.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;

    virtual SqlRows query(const std::string& sql, const SqlParams& params = {}) = 0;
    // Several statements without parameters (the migrations).
    virtual void script(const std::string& sql) = 0;
    // "sqlite" or "postgresql": the migrations differ in a few types.
    virtual const char* dialect() const noexcept = 0;
};

}  // namespace tavimore::server::store
