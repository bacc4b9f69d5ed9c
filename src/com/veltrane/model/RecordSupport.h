#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "orvik/collection/ArrayList.h"

namespace orvik::object {
class ObjectInputStream;
}

namespace com::veltrane::model {

// Helpers shared by the model records: reading the lists a record always
// owns, and the integer tables (patterns) kept in lists.
class RecordSupport {
public:
    RecordSupport() = delete;

    // The list stored under key. A record owns its lists from construction
    // on, so a missing one (null, or another kind of value) is a corrupt
    // document: a type error "value for key '<key>' is not an ArrayList".
    static orvik::collection::ArrayListPtr requiredList(orvik::object::ObjectInputStream& input,
                                                        const std::string& key);

    // The element at index as a 32-bit integer (the 32-bit cut of the
    // number). The list's range error at or past the end; a type error when
    // the element is not a number.
    static int32_t intAt(const orvik::collection::ArrayList& list, int32_t index);

    // A new list holding the values, with exactly their count as capacity.
    static orvik::collection::ArrayListPtr intList(std::initializer_list<int32_t> values);

    // A new list holding the elements of source (none when source is null).
    static orvik::collection::ArrayListPtr copyOf(const orvik::collection::ArrayList* source);

    // a + b formed as a 64-bit real and cut to 32 bits, as the model's
    // integer fields store sums.
    static int32_t addInt(int32_t a, int64_t b) noexcept;
};

}  // namespace com::veltrane::model
