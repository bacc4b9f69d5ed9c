/*
 * Keeps the answers of a game per seat, looks them up for replay, cuts them back and converts them
 * to and from their stored form. append adds indices in increasing order, and both the binary
 * search in requestAt and the tail removal in trim depend on that order. The seats and their
 * look-up cursors are two parallel vectors, so whatever adds a seat has to add a cursor. fromValue
 * checks a stored log completely before it returns one.
 */
#include "quandrel/arbiter/request/RequestLog.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/Array.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace quandrel::arbiter::request {

namespace {

// Never returns, so the checks in fromValue can go on to use the value they have just tested.
[[noreturn]] void malformed(const std::string& detail) {
    throw runtime::error::TypeError("malformed request log: " + detail);
}

}  // namespace

// The stored form keeps the count and the seats' arrays as members of one object, so a seat of
// this name would take the place of the count.
void RequestLog::checkPlayerName(std::string_view playerName) {
    if (playerName == REQUEST_COUNT) {
        throw runtime::error::ArgumentError("player name 'requestCount' is reserved for the request count");
    }
}

const RequestLog::PlayerEntries* RequestLog::find(std::string_view playerName) const noexcept {
    for (const PlayerEntries& p : _players) {
        if (p.playerName == playerName) {
            return &p;
        }
    }
    return nullptr;
}

// Tries the entry at the seat's cursor first and searches only when that one has another index.
// With indices 0, 2, 5 and the cursor at 1, asking for 2 hits at once and moves the cursor to 2,
// while asking for 0 searches and moves it to 1. The cursor is mutable, so this const method still
// changes state.
std::shared_ptr<Request> RequestLog::requestAt(std::string_view playerName, int32_t index) const {
    for (size_t p = 0; p < _players.size(); ++p) {
        if (_players[p].playerName != playerName) {
            continue;
        }
        const std::vector<Entry>& entries = _players[p].entries;
        size_t& cursor = _cursors[p];
        size_t at = cursor;
        if (at >= entries.size() || entries[at].index != index) {
            // Indices increase within a seat, so a binary search finds the one entry.
            auto it = std::lower_bound(entries.begin(), entries.end(), index,
                                       [](const Entry& e, int32_t i) { return e.index < i; });
            if (it == entries.end() || it->index != index) {
                return nullptr;
            }
            at = static_cast<size_t>(it - entries.begin());
        }
        // May become equal to the number of entries; the size test above then sends the next call
        // to the search. A failed look-up leaves the cursor where it was.
        cursor = at + 1;
        return entries[at].request;
    }
    return nullptr;
}

RequestLog::PlayerEntries& RequestLog::entriesFor(const std::string& playerName) {
    for (PlayerEntries& p : _players) {
        if (p.playerName == playerName) {
            return p;
        }
    }
    _players.push_back(PlayerEntries{playerName, {}});
    // Pushed together with the seat, because requestAt and trim use one position for both vectors.
    _cursors.push_back(0);
    return _players.back();
}

void RequestLog::append(const std::string& playerName, int32_t index, std::shared_ptr<Request> request) {
    checkPlayerName(playerName);
    if (!request) {
        throw runtime::error::ArgumentError("a recorded request must not be null");
    }
    // An index above the count is accepted and the count jumps past the gap: index 5 at count 3
    // gives count 6. fromValue accepts only logs without gaps.
    if (index < _requestCount) {
        throw runtime::error::ArgumentError("request index " + std::to_string(index) +
                                            " is below the request count " + std::to_string(_requestCount));
    }
    // The count becomes index + 1, which would overflow for the largest int32_t.
    if (index == std::numeric_limits<int32_t>::max()) {
        throw runtime::error::RangeError("request index " + std::to_string(index) + " is out of range");
    }
    entriesFor(playerName).entries.push_back(Entry{index, std::move(request)});
    _requestCount = index + 1;
}

void RequestLog::trim(int32_t count) {
    if (count <= 0) {
        return;
    }
    // The smaller of the two is taken off, so the count stops at 0. At count 5, trim(2) gives 3
    // and the loop below drops the entries with index 3 and 4, whichever seats hold them.
    _requestCount -= std::min(count, _requestCount);
    for (size_t p = 0; p < _players.size(); ++p) {
        std::vector<Entry>& entries = _players[p].entries;
        // Indices increase, so the entries to drop are the array's tail.
        while (!entries.empty() && entries.back().index >= _requestCount) {
            entries.pop_back();
        }
        // A cursor beyond the shortened array is pulled back to its end, where the next appended
        // entry will stand.
        _cursors[p] = std::min(_cursors[p], entries.size());
    }
}

runtime::PlainObjectPtr RequestLog::toPlainObject() const {
    auto log = std::make_shared<runtime::PlainObject>();
    // The count is set first and the seats follow in their order. RequestLogEncoder::assemble
    // writes the same layout by hand, so a change here has to be made there too.
    log->set(REQUEST_COUNT, runtime::Value(_requestCount));
    for (const PlayerEntries& p : _players) {
        auto array = std::make_shared<runtime::Array>();
        array->items().reserve(p.entries.size());
        for (const Entry& e : p.entries) {
            array->push(runtime::Value(std::make_shared<runtime::PlainObject>(
                std::initializer_list<std::pair<std::string, runtime::Value>>{
                    {INDEX, runtime::Value(e.index)}, {REQUEST, runtime::Value(e.request)}})));
        }
        log->set(p.playerName, runtime::Value(std::move(array)));
    }
    return log;
}

RequestLog RequestLog::fromValue(const runtime::Value& value) {
    auto plain = value.as<runtime::PlainObject>();
    if (!plain) {
        malformed("the log is not a plain object");
    }
    runtime::Value count = plain->get(REQUEST_COUNT);
    if (!count.isNumber() || !runtime::Number::isInt(count.number()) || count.number() < 0) {
        malformed("'requestCount' is not a count of requests");
    }
    RequestLog log;
    log._requestCount = static_cast<int32_t>(count.number());
    // The entries together hold every index below the count exactly once,
    // each with an answer of its own; counted first, so a count that no
    // entries back never sizes anything.
    size_t entryCount = 0;
    for (const auto& [name, member] : plain->entries()) {
        if (name == REQUEST_COUNT) continue;
        auto array = member.as<runtime::Array>();
        if (!array) {
            malformed("the entries of player '" + name + "' are not an array");
        }
        entryCount += array->length();
    }
    // Once the numbers agree, distinct indices below the count must fill every place: three
    // entries with different indices under 3 can only be 0, 1 and 2. That is why no separate
    // search for missing indices follows.
    if (entryCount != static_cast<size_t>(log._requestCount)) {
        malformed("'requestCount' " + std::to_string(log._requestCount) + " does not match the " +
                  std::to_string(entryCount) + " entries");
    }
    std::vector<bool> indexSeen(entryCount, false);
    std::set<const Request*> answers;
    for (const auto& [name, member] : plain->entries()) {
        if (name == REQUEST_COUNT) {
            continue;
        }
        auto array = member.as<runtime::Array>();
        if (!array) {
            malformed("the entries of player '" + name + "' are not an array");
        }
        PlayerEntries seat{name, {}};
        seat.entries.reserve(array->length());
        for (size_t i = 0; i < array->length(); ++i) {
            const std::string where = "entry " + std::to_string(i) + " of player '" + name + "'";
            auto entry = array->get(i).as<runtime::PlainObject>();
            if (!entry) {
                malformed(where + " is not a plain object");
            }
            runtime::Value index = entry->get(INDEX);
            // The upper bound also keeps the later access to indexSeen within its size, which
            // equals the count.
            if (!index.isNumber() || !runtime::Number::isInt(index.number()) || index.number() < 0 ||
                index.number() >= log._requestCount) {
                malformed(where + " has no index below the request count");
            }
            const auto at = static_cast<int32_t>(index.number());
            // Strictly increasing, so an index repeated within one seat fails here; a repeat in
            // another seat is caught by indexSeen.
            if (!seat.entries.empty() && seat.entries.back().index >= at) {
                malformed(where + " does not follow the index before it");
            }
            if (indexSeen[static_cast<size_t>(at)]) {
                malformed(where + " has the index " + std::to_string(at) + " of another entry");
            }
            indexSeen[static_cast<size_t>(at)] = true;
            auto request = entry->get(REQUEST).as<Request>();
            if (!request) {
                malformed(where + " holds no request");
            }
            // Compares object identity, not equals: two answers with the same content pass, one
            // object standing in two entries does not.
            if (!answers.insert(request.get()).second) {
                malformed(where + " holds the request of another entry");
            }
            seat.entries.push_back(Entry{at, std::move(request)});
        }
        log._players.push_back(std::move(seat));
        log._cursors.push_back(0);
    }
    return log;
}

}  // namespace quandrel::arbiter::request
