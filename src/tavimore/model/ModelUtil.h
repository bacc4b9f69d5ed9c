#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/List.h"
#include "runtime/ClassInfo.h"
#include "runtime/Value.h"

namespace orvik::object {
class ObjectInputStream;
class ObjectOutputStream;
}  // namespace orvik::object

namespace tavimore::model {

// Helpers shared by the model's records: reading the lists they own,
// checking the elements they rely on, and the integer tables (patterns) kept
// in lists.
class ModelUtil {
public:
    ModelUtil() = delete;

    // The list stored under key; a type error "value for key '<key>' is not
    // a list" when the document holds null or another kind there, so a
    // damaged document never leaves a record without its list.
    static orvik::collection::ArrayListPtr readList(orvik::object::ObjectInputStream& input, const std::string& key);
    // The list stored under key, or null where the document holds null (a
    // record that was never initialised has none); another kind is the same
    // type error as readList's.
    static orvik::collection::ArrayListPtr readOptionalList(orvik::object::ObjectInputStream& input,
                                                            const std::string& key);

    // A fixed integer array stored one key per element: the prefix followed
    // directly by the decimal index ("resources0", "resources1", ...).
    template <size_t N>
    static std::array<int32_t, N> readIndexedInts(orvik::object::ObjectInputStream& input, const std::string& prefix) {
        std::array<int32_t, N> values{};
        readIndexedInts(input, prefix, values.data(), N);
        return values;
    }
    template <size_t N>
    static void writeIndexedInts(orvik::object::ObjectOutputStream& output, const std::array<int32_t, N>& values,
                                 const std::string& prefix) {
        writeIndexedInts(output, values.data(), N, prefix);
    }

    // The element at index as a T; the list's range error for a bad index and
    // a type error "list element <index> is not a <T>" for null or another kind.
    template <class T>
    static std::shared_ptr<T> elementAt(const orvik::collection::List& list, int32_t index) {
        return elementAs<T>(list.get(index), index);
    }
    // The same check for an element met at that position of a walk.
    template <class T>
    static std::shared_ptr<T> elementAs(const runtime::Value& element, int32_t index) {
        auto typed = element.template as<T>();
        if (!typed) throwNotA(index, T::staticClass());
        return typed;
    }

    // An element of a typed list met at that position of a walk; a null one
    // is the type error "list element <index> is not a <T>".
    template <class T>
    static T& required(const std::shared_ptr<T>& element, int32_t index) {
        if (!element) throwNotA(index, T::staticClass());
        return *element;
    }

    // The element at index as a 32-bit integer (the 32-bit cut of the
    // number). The list's range error at or past the end (and below 0); a
    // type error when the element is not a number.
    static int32_t intAt(const orvik::collection::ArrayList& list, int32_t index);

    // A new list holding the values, with exactly their count as capacity.
    static orvik::collection::ArrayListPtr intList(std::initializer_list<int32_t> values);

    // A new list holding the elements of source (empty when source is null).
    static orvik::collection::ArrayListPtr copyOf(const orvik::collection::ArrayList* source);

    // a + b formed as a 64-bit real and cut to 32 bits, as the model's
    // integer fields store sums.
    static int32_t addInt(int32_t a, int64_t b) noexcept;

private:
    static void readIndexedInts(orvik::object::ObjectInputStream& input, const std::string& prefix, int32_t* values,
                                size_t count);
    static void writeIndexedInts(orvik::object::ObjectOutputStream& output, const int32_t* values, size_t count,
                                 const std::string& prefix);
    [[noreturn]] static void throwNotA(int32_t index, const runtime::ClassInfo& clazz);
};

}  // namespace tavimore::model
