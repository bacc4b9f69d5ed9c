#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/List.h"
#include "orvik/collection/TypedList.h"
#include "runtime/ClassInfo.h"
#include "runtime/Value.h"

namespace tavimore::model {

// Helpers shared by the model's records: checking the elements they rely on
// and the integer tables (patterns) kept in lists. Stored fields are read and
// written by each record's field table (orvik::record::FieldTable).
class ModelUtil {
public:
    ModelUtil() = delete;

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
    // The element at index of a typed list; the list's range error for a bad
    // index and the type error "list element <index> is not a <T>" for null.
    template <class T>
    static const std::shared_ptr<T>& requiredAt(const orvik::collection::TypedList<T>& list, int32_t index) {
        const auto& element = list.at(index);
        if (!element) throwNotA(index, T::staticClass());
        return element;
    }

    // The element at index as a 32-bit integer (the 32-bit cut of the
    // number). The list's range error at or past the end (and below 0); a
    // type error when the element is not a number.
    static int32_t intAt(const orvik::collection::ArrayList& list, int32_t index);

    // A new list holding the values, with exactly their count as capacity.
    static orvik::collection::ArrayListPtr intList(std::initializer_list<int32_t> values);

    // A new list holding the elements of source (empty when source is null).
    static orvik::collection::ArrayListPtr copyOf(const orvik::collection::ArrayList* source);
    // The same as a typed list (the same capacity and growth as copyOf).
    template <class T>
    static orvik::collection::TypedListPtr<T> typedCopyOf(const orvik::collection::Collection* source) {
        auto list = orvik::collection::TypedList<T>::create();
        if (source) list->addAll(*source);
        return list;
    }

    // a + b formed as a 64-bit real and cut to 32 bits, as the model's
    // integer fields store sums.
    static int32_t addInt(int32_t a, int64_t b) noexcept;

private:
    [[noreturn]] static void throwNotA(int32_t index, const runtime::ClassInfo& clazz);
};

}  // namespace tavimore::model
