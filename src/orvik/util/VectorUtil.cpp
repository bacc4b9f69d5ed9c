/*
 * Does block copies, searches and filtering on typed vectors, reading elements as runtime values
 * through the common vector base. The copy borrows its range checks from ArrayUtil and leaves
 * moving the elements to the destination vector. Filtering finishes reading before it writes, and
 * the searches stop at the first hit or give -1.
 */
#include "orvik/util/VectorUtil.h"

#include "orvik/util/ArrayUtil.h"
#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/TypeError.h"

namespace orvik::util {

void VectorUtil::arrayCopy(const runtime::VectorBase* source, int32_t sourcePos, runtime::VectorBase* destination,
                           int32_t destinationPos, int32_t length) {
    ArrayUtil::checkBlockCopy(source == nullptr, destination == nullptr, sourcePos, destinationPos, length,
                              source ? static_cast<int64_t>(source->length()) : 0,
                              destination ? static_cast<int64_t>(destination->length()) : 0);
    // Both pointers are known to be non-null here, since the checks above throw otherwise.
    // Differing types are refused even for a length of 0.
    if (!destination->sameElementType(*source)) {
        throw runtime::error::TypeError("vectors of different element types");
    }
    destination->copyElements(*source, static_cast<size_t>(sourcePos), static_cast<size_t>(destinationPos),
                              static_cast<size_t>(length));
}

int32_t VectorUtil::indexOfValueOfClass(const runtime::VectorBase& vector, const runtime::ClassInfo& clazz) {
    for (size_t i = 0; i < vector.length(); ++i) {
        if (clazz.isInstance(vector.getValue(i))) return static_cast<int32_t>(i);
    }
    return -1;
}

void VectorUtil::allValuesOfClass(const runtime::VectorBase& vector, const runtime::ClassInfo& clazz,
                                  runtime::Object& result) {
    size_t n = vector.length();
    // Matches are gathered first, so result may be the vector being read without growing under the
    // loop.
    std::vector<runtime::Value> found;
    for (size_t i = 0; i < n; ++i) {
        runtime::Value v = vector.getValue(i);
        if (clazz.isInstance(v)) found.push_back(std::move(v));
    }
    if (auto* arr = dynamic_cast<runtime::Array*>(&result)) {
        for (auto& v : found) arr->push(std::move(v));
        return;
    }
    auto* vec = dynamic_cast<runtime::VectorBase*>(&result);
    if (!vec) {
        // Reached even when nothing matched, so a wrong kind of result is reported regardless of
        // the vector's content.
        throw runtime::error::TypeError("result must be a typed vector or an array");
    }
    for (auto& v : found) vec->pushValue(v);
}

int32_t VectorUtil::indexOfValueMatchingCriteria(const runtime::VectorBase& vector,
                                                 const std::function<bool(const runtime::Value&)>& predicate) {
    for (size_t i = 0; i < vector.length(); ++i) {
        if (predicate(vector.getValue(i))) return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace orvik::util
