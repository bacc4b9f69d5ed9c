/*
 * Searches, copies, filters and reorders arrays whose elements are runtime values. Block copies
 * run all their checks before the first write, so a refused copy changes nothing. The searches go
 * from the front and give -1 when nothing fits. Filtering and shuffling make their own result
 * array or generator when the caller passes none.
 */
#include "orvik/util/ArrayUtil.h"

#include <utility>

#include "orvik/random/Random.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace orvik::util {

using runtime::error::ArgumentError;
using runtime::error::RangeError;

// Nulls are tested first because arrayCopy passes length 0 for a null array, which could otherwise
// be reported as a range error.
void ArrayUtil::checkBlockCopy(bool sourceNull, bool destinationNull, int32_t sourcePos, int32_t destinationPos,
                               int32_t length, int64_t sourceLength, int64_t destinationLength) {
    if (sourceNull) throw ArgumentError("Source array must not be null");
    if (destinationNull) throw ArgumentError("Destination array must not be null");
    if (sourcePos < 0) throw RangeError("Source index must be greater or equal to 0");
    if (destinationPos < 0) throw RangeError("Destination index must be greater or equal to 0");
    if (length < 0) throw RangeError("Length must be greater or equal to 0");
    // The sum is taken in 64 bits, so position 2147483647 plus length 1 becomes 2147483648 rather
    // than a negative number that would pass. A zero-length copy at the very end is allowed, such
    // as position 5 in an array of 5.
    if (int64_t(sourcePos) + length > sourceLength) throw RangeError("Last source element out of bounds");
    if (int64_t(destinationPos) + length > destinationLength) throw RangeError("Last destination element out of bounds");
}

runtime::ArrayPtr ArrayUtil::copyOf(const runtime::Array& source, int32_t capacity) {
    if (capacity < 0) {
        throw RangeError("Error #1005: Array index is not a positive integer (" + std::to_string(capacity) + ").", 1005);
    }
    auto copy = std::make_shared<runtime::Array>(static_cast<size_t>(capacity));
    size_t n = std::min(source.length(), static_cast<size_t>(capacity));
    for (size_t i = 0; i < n; ++i) {
        copy->items()[i] = source.items()[i];
    }
    return copy;
}

void ArrayUtil::arrayCopy(const runtime::Array* source, int32_t sourcePos, runtime::Array* destination,
                          int32_t destinationPos, int32_t length) {
    checkBlockCopy(source == nullptr, destination == nullptr, sourcePos, destinationPos, length,
                   source ? static_cast<int64_t>(source->length()) : 0,
                   destination ? static_cast<int64_t>(destination->length()) : 0);
    const auto& src = source->items();
    auto& dst = destination->items();
    auto sp = static_cast<size_t>(sourcePos);
    auto dp = static_cast<size_t>(destinationPos);
    auto n = static_cast<size_t>(length);
    // Within one array the copy must not overwrite elements it has yet to read. Moving three
    // elements of a, b, c, d from 0 to 1 runs backwards and gives a, a, b, c; forwards it would
    // give a, a, a, a. Equal positions in the same array need no work.
    if (source != destination || sp > dp) {
        for (size_t k = 0; k < n; ++k) dst[dp + k] = src[sp + k];
    } else if (sp < dp) {
        for (size_t k = n; k-- > 0;) dst[dp + k] = src[sp + k];
    }
}

int32_t ArrayUtil::indexOfValueOfClass(const runtime::Array& array, const runtime::ClassInfo& clazz) {
    for (size_t i = 0; i < array.length(); ++i) {
        if (clazz.isInstance(array.items()[i])) return static_cast<int32_t>(i);
    }
    return -1;
}

runtime::ArrayPtr ArrayUtil::allValuesOfClass(const runtime::Array& array, const runtime::ClassInfo& clazz,
                                              runtime::ArrayPtr result) {
    if (!result) result = std::make_shared<runtime::Array>();
    // Read the source by index first: result may be the same array.
    size_t n = array.length();
    for (size_t i = 0; i < n; ++i) {
        runtime::Value v = array.items()[i];
        if (clazz.isInstance(v)) result->push(std::move(v));
    }
    return result;
}

int32_t ArrayUtil::indexOfValueMatchingCriteria(const runtime::Array& array,
                                                const std::function<bool(const runtime::Value&)>& predicate) {
    for (size_t i = 0; i < array.length(); ++i) {
        if (predicate(array.items()[i])) return static_cast<int32_t>(i);
    }
    return -1;
}

void ArrayUtil::shuffle(runtime::Array& array, random::Random* generator) {
    std::shared_ptr<random::Random> own;
    if (!generator) {
        own = random::Random::fromDate();
        generator = own.get();
    }
    auto& items = array.items();
    // Each pass settles place i - 1 from the i places still open. With a, b, c and draws 4 and 3,
    // 4 % 3 swaps places 2 and 1, then 3 % 2 leaves place 1 alone: a, c, b.
    for (size_t i = items.size(); i >= 2; --i) {
        uint32_t u = generator->nextUnsignedInteger();
        std::swap(items[i - 1], items[u % i]);
    }
}

void ArrayUtil::swap(runtime::Array& array, int32_t i, int32_t j) {
    auto& items = array.items();
    // Negative indexes are ruled out before the casts, which would turn them into huge unsigned
    // values.
    if (i < 0 || j < 0 || static_cast<size_t>(i) >= items.size() || static_cast<size_t>(j) >= items.size()) {
        throw RangeError("swap index out of range");
    }
    std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
}

}  // namespace orvik::util
