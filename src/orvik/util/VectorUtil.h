#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Object.h"
#include "runtime/VectorBase.h"

namespace runtime {
class ClassInfo;
}

namespace orvik::util {

// Primitive operations on typed vectors of any element type.
class VectorUtil {
public:
    VectorUtil() = delete;

    // As ArrayUtil::arrayCopy; both vectors must have one element type (a type error otherwise).
    static void arrayCopy(const runtime::VectorBase* source, int32_t sourcePos, runtime::VectorBase* destination,
                          int32_t destinationPos, int32_t length);
    static int32_t indexOfValueOfClass(const runtime::VectorBase& vector, const runtime::ClassInfo& clazz);
    // Appends every instance of the class to result (a typed vector or an array).
    static void allValuesOfClass(const runtime::VectorBase& vector, const runtime::ClassInfo& clazz,
                                 runtime::Object& result);
    static int32_t indexOfValueMatchingCriteria(const runtime::VectorBase& vector,
                                                const std::function<bool(const runtime::Value&)>& predicate);
};

}  // namespace orvik::util
