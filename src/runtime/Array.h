#pragma once

#include <cstddef>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace runtime {

// The dynamic array: ordered, growable, with possibly unset places (held as
// no value). Equal by content, hashed by identity.
class Array : public Object {
    ORVIK_CLASS(Array)
public:
    Array() = default;
    explicit Array(size_t length) : _items(length) {}
    Array(std::initializer_list<Value> items) : _items(items) {}
    explicit Array(std::vector<Value> items) : _items(std::move(items)) {}

    size_t length() const noexcept { return _items.size(); }
    void setLength(size_t n) { _items.resize(n); }
    // The element at i; no value beyond the end.
    Value get(size_t i) const { return i < _items.size() ? _items[i] : Value(); }
    // Stores at i, growing the array when i lies beyond its length.
    void set(size_t i, Value v);
    bool isSet(size_t i) const noexcept { return i < _items.size() && !_items[i].isUndefined(); }
    void push(Value v) { _items.push_back(std::move(v)); }

    std::vector<Value>& items() noexcept { return _items; }
    const std::vector<Value>& items() const noexcept { return _items; }

    std::string toString() const override;

private:
    std::vector<Value> _items;
};

using ArrayPtr = std::shared_ptr<Array>;

}  // namespace runtime
