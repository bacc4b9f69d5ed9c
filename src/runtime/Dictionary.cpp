/*
 * Stores entries in a vector, in the order of first setting, beside a map from each key's
 * comparable form to its position there. Lookups turn the key into that form with keyOf and go
 * through the map. The two containers must change together, or positions would point at the wrong
 * entries.
 */
#include "runtime/Dictionary.h"

#include <cmath>

#include "runtime/ClassBuilder.h"

namespace runtime {

ORVIK_DEFINE_CLASS(Dictionary, "Dictionary", Object)

Dictionary::Key Dictionary::keyOf(const Value& v) {
    // The leading number keeps kinds apart: true becomes (2, 1.0) and the number 1 becomes (3,
    // 1.0), so they are separate keys. Objects and classes compare by address, and 0 and −0 share
    // one slot.
    switch (v.kind()) {
        case Value::Kind::Boolean: return {2, v.boolean() ? 1.0 : 0.0, {}, nullptr};
        case Value::Kind::Number:
            // NaN is unordered against every number, which would break the
            // index's ordering and merge it with some other key: it gets a
            // slot of its own.
            if (std::isnan(v.number())) return {3, 0.0, "NaN", nullptr};
            return {3, v.number(), {}, nullptr};
        case Value::Kind::String: return {4, 0.0, v.string(), nullptr};
        case Value::Kind::Object: return {5, 0.0, {}, v.get()};
        case Value::Kind::Class: return {6, 0.0, {}, &v.classInfo()};
        default: return {static_cast<int>(v.kind()), 0.0, {}, nullptr};
    }
}

Value Dictionary::get(const Value& key) const {
    auto it = _index.find(keyOf(key));
    return it == _index.end() ? Value() : _entries[it->second].second;
}

void Dictionary::set(const Value& key, Value v) {
    Key k = keyOf(key);
    auto it = _index.find(k);
    if (it != _index.end()) {
        // An existing key keeps its place in the listing; only its value changes.
        _entries[it->second].second = std::move(v);
        return;
    }
    // The size is read before the append, when it equals the position the new entry will take.
    _index.emplace(std::move(k), _entries.size());
    _entries.emplace_back(key, std::move(v));
}

bool Dictionary::remove(const Value& key) {
    auto it = _index.find(keyOf(key));
    if (it == _index.end()) {
        return false;
    }
    // Copied out first, because erasing from the map invalidates the iterator.
    size_t pos = it->second;
    _index.erase(it);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(pos));
    // Later entries have moved down by one: removing position 1 of four turns 2 and 3 into 1 and
    // 2. Each removal therefore walks the whole index.
    for (auto& [k, i] : _index) {
        if (i > pos) --i;
    }
    return true;
}

}  // namespace runtime
