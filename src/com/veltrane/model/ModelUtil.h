#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/List.h"
#include "runtime/ClassInfo.h"

namespace orvik::object {
class ObjectInputStream;
}

namespace com::veltrane::model {

// Helpers shared by the model's records for their typed lists.
class ModelUtil {
public:
    ModelUtil() = delete;

    // The list stored under key; a type error "value for key '<key>' is not
    // a list" when the document holds null or another kind there, so a
    // damaged document never leaves a record without its list.
    static orvik::collection::ArrayListPtr readList(orvik::object::ObjectInputStream& input, const std::string& key);

    // The element at index as a T; the list's range error for a bad index and
    // a type error "list element <index> is not a <T>" for null or another kind.
    template <class T>
    static std::shared_ptr<T> elementAt(const orvik::collection::List& list, int32_t index) {
        auto element = list.get(index).template as<T>();
        if (!element) throwNotA(index, T::staticClass());
        return element;
    }

private:
    [[noreturn]] static void throwNotA(int32_t index, const runtime::ClassInfo& clazz);
};

}  // namespace com::veltrane::model
