#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace runtime {

// The dictionary: keys compared by identity (primitive keys by value). Keys
// are listed in the order in which they were first set.
class Dictionary : public Object {
    ORVIK_CLASS(Dictionary)
public:
    bool has(const Value& key) const { return _index.count(keyOf(key)) != 0; }
    // The value under key, or no value.
    Value get(const Value& key) const;
    void set(const Value& key, Value v);
    bool remove(const Value& key);
    size_t size() const noexcept { return _entries.size(); }
    const std::vector<std::pair<Value, Value>>& entries() const noexcept { return _entries; }

private:
    using Key = std::tuple<int, double, std::string, const void*>;
    static Key keyOf(const Value& v);
    std::vector<std::pair<Value, Value>> _entries;
    std::map<Key, size_t> _index;
};

using DictionaryPtr = std::shared_ptr<Dictionary>;

}  // namespace runtime
