#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/Array.h"

namespace runtime {
class ClassInfo;
}

namespace orvik::random {
class Random;
}

namespace orvik::util {

// Primitive operations on dynamic arrays.
class ArrayUtil {
public:
    ArrayUtil() = delete;

    // A new array of length capacity with the source's first elements; the
    // places beyond the source's length are unset. A negative capacity is a range error.
    static runtime::ArrayPtr copyOf(const runtime::Array& source, int32_t capacity);
    // The bounds-tested, overlap-safe block copy; the destination never grows.
    static void arrayCopy(const runtime::Array* source, int32_t sourcePos, runtime::Array* destination,
                          int32_t destinationPos, int32_t length);
    static int32_t indexOfValueOfClass(const runtime::Array& array, const runtime::ClassInfo& clazz);
    static runtime::ArrayPtr allValuesOfClass(const runtime::Array& array, const runtime::ClassInfo& clazz,
                                              runtime::ArrayPtr result = nullptr);
    static int32_t indexOfValueMatchingCriteria(const runtime::Array& array,
                                                const std::function<bool(const runtime::Value&)>& predicate);
    // n - 1 draws of nextUnsignedInteger, from the end: swap(i - 1, u mod i).
    // Without a generator one is seeded from the clock.
    static void shuffle(runtime::Array& array, random::Random* generator = nullptr);
    static void swap(runtime::Array& array, int32_t i, int32_t j);

    // The checks shared with VectorUtil, in their fixed order.
    static void checkBlockCopy(bool sourceNull, bool destinationNull, int32_t sourcePos, int32_t destinationPos,
                               int32_t length, int64_t sourceLength, int64_t destinationLength);
};

}  // namespace orvik::util
