#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Value.h"

namespace runtime {

// A plain object: text keys to values. Its class is exactly the plain-object
// class ("Object"). Keys are listed in the order in which they were first set,
// so walking one never depends on hashing.
class PlainObject : public Object {
public:
    PlainObject() = default;
    PlainObject(std::initializer_list<std::pair<std::string, Value>> entries);

    bool has(const std::string& key) const { return _index.count(key) != 0; }
    // The value under key, or no value.
    Value get(const std::string& key) const;
    void set(const std::string& key, Value v);
    bool remove(const std::string& key);
    size_t size() const noexcept { return _entries.size(); }
    const std::vector<std::pair<std::string, Value>>& entries() const noexcept { return _entries; }

private:
    std::vector<std::pair<std::string, Value>> _entries;
    std::map<std::string, size_t> _index;
};

using PlainObjectPtr = std::shared_ptr<PlainObject>;

}  // namespace runtime
