/*
 * Wraps a std::vector<T> so callers can use it with its static type through items(), or element by
 * element as Values through the VectorBase interface. Reads wrap an element in a Value, writes go
 * through fromValue, and accepts() tells beforehand whether a value's kind suits T. The branches
 * are if constexpr, so each T compiles just its own conversion.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/Number.h"
#include "runtime/VectorBase.h"
#include "runtime/error/TypeError.h"

namespace runtime {

// A typed vector: elements of one static type. Numbers (double, int32_t,
// uint32_t), texts, booleans, or shared pointers to objects.
template <class T>
class Vector : public VectorBase {
public:
    Vector() = default;
    explicit Vector(size_t n) : _items(n) {}
    Vector(std::initializer_list<T> items) : _items(items) {}

    std::vector<T>& items() noexcept { return _items; }
    const std::vector<T>& items() const noexcept { return _items; }

    size_t length() const noexcept override { return _items.size(); }
    Value getValue(size_t i) const override { return Value(_items.at(i)); }
    // at() throws std::out_of_range for an index past the end; the vector does not grow here.
    void setValue(size_t i, const Value& v) override { _items.at(i) = fromValue(v); }
    void pushValue(const Value& v) override { _items.push_back(fromValue(v)); }
    bool accepts(const Value& v) const noexcept override {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // Just the kind is checked: 2.5 is accepted for an int32_t vector and left to
            // Number::toInt32 when stored.
            return v.isNumber();
        } else if constexpr (std::is_same_v<T, bool>) {
            return v.isBoolean();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return v.isString() || v.isNullish();
        } else {
            return v.isNullish() || v.is<typename T::element_type>();
        }
    }
    bool sameElementType(const VectorBase& other) const noexcept override {
        return dynamic_cast<const Vector<T>*>(&other) != nullptr;
    }
    // The cast is unchecked, so sameElementType(src) must hold first, and both ranges must lie
    // within their vectors because operator[] checks nothing.
    void copyElements(const VectorBase& src, size_t from, size_t to, size_t n) override {
        const auto& s = static_cast<const Vector<T>&>(src)._items;
        // Moving up within one vector runs backwards so sources are read before being overwritten:
        // [1,2,3,4] with from 0, to 1, n 3 gives [1,1,2,3], where a forward loop would give
        // [1,1,1,1].
        if (&s == &_items && from < to) {
            for (size_t k = n; k-- > 0;) _items[to + k] = s[from + k];
        } else if (&s != &_items || from != to) {
            for (size_t k = 0; k < n; ++k) _items[to + k] = s[from + k];
        }
    }

private:
    static T fromValue(const Value& v) {
        if constexpr (std::is_same_v<T, double>) {
            return v.number();
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return Number::toInt32(v.number());
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            return Number::toUint32(v.number());
        } else if constexpr (std::is_same_v<T, bool>) {
            return v.boolean();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return v.isNullish() ? std::string() : v.string();
        } else {
            return v.cast<typename T::element_type>();
        }
    }
    std::vector<T> _items;
};

}  // namespace runtime
