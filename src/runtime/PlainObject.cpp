/*
 * Keeps entries in insertion order in a vector, with a map from each key to its position there.
 * Both must change together, or lookups reach the wrong entry.
 */
#include "runtime/PlainObject.h"

namespace runtime {

PlainObject::PlainObject(std::initializer_list<std::pair<std::string, Value>> entries) {
    for (const auto& [k, v] : entries) {
        set(k, v);
    }
}

Value PlainObject::get(const std::string& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? Value() : _entries[it->second].second;
}

void PlainObject::set(const std::string& key, Value v) {
    auto it = _index.find(key);
    if (it != _index.end()) {
        _entries[it->second].second = std::move(v);
        return;
    }
    // The size before the append is the new entry's position, so this comes first.
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, std::move(v));
}

bool PlainObject::remove(const std::string& key) {
    auto it = _index.find(key);
    if (it == _index.end()) {
        return false;
    }
    size_t pos = it->second;
    _index.erase(it);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(pos));
    // Later entries have moved down one place: removing b from a, b, c turns c's index from 2 into
    // 1.
    for (auto& [k, i] : _index) {
        if (i > pos) --i;
    }
    return true;
}

}  // namespace runtime
