#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/PlainObject.h"
#include "runtime/Value.h"

namespace quandrel::arbiter::request {

class Request;

// The request log: every answer of the game, grouped by the name of the seat
// that gave it, each with its position in the whole game.
//
// Invariants, kept by every operation: no seat is named "requestCount";
// within one seat the indices increase and lie in 0 .. requestCount - 1. The
// entries hold the answer objects themselves, not copies.
//
// Its stored form (toPlainObject, fromValue) is a plain object with the
// member "requestCount" and one array per seat name, each entry a plain
// object with "index" and "request". Seats keep the order in which their
// keys were made (first answer, or document order).
class RequestLog {
public:
    static constexpr const char* REQUEST_COUNT = "requestCount";
    static constexpr const char* INDEX = "index";
    static constexpr const char* REQUEST = "request";

    struct Entry {
        int32_t index;
        std::shared_ptr<Request> request;
    };
    struct PlayerEntries {
        std::string playerName;
        std::vector<Entry> entries;
    };

    RequestLog() = default;

    // The number of answers, which is also the index the next one gets.
    int32_t requestCount() const noexcept { return _requestCount; }
    const std::vector<PlayerEntries>& players() const noexcept { return _players; }
    // The seat's entries, or null when the log has no key of that name.
    const PlayerEntries* find(std::string_view playerName) const noexcept;

    // The answer of the seat's entry with that index, or null. Replaying in
    // order costs constant time per answer.
    std::shared_ptr<Request> requestAt(std::string_view playerName, int32_t index) const;

    // Appends an entry to the seat's array (made at its first entry) and sets
    // requestCount to index + 1. Argument errors for the seat name
    // "requestCount", a null request and an index below requestCount.
    void append(const std::string& playerName, int32_t index, std::shared_ptr<Request> request);
    // Lowers requestCount by count (at most to 0) and drops every entry at or
    // above the new count; emptied arrays keep their key. A negative count
    // cuts nothing.
    void trim(int32_t count);

    runtime::PlainObjectPtr toPlainObject() const;
    // Reads a stored log. Type error beginning "malformed request log: " for
    // anything that breaks the stored form or the invariants: besides them,
    // the entries of all seats hold every index below "requestCount" exactly
    // once, and no answer object stands in two entries.
    static RequestLog fromValue(const runtime::Value& log);

    // Argument error for the seat name "requestCount".
    static void checkPlayerName(std::string_view playerName);

private:
    PlayerEntries& entriesFor(const std::string& playerName);

    int32_t _requestCount = 0;
    std::vector<PlayerEntries> _players;
    // Per seat, where the next in-order look-up starts.
    mutable std::vector<size_t> _cursors;
};

}  // namespace quandrel::arbiter::request
