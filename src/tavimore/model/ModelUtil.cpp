/*
 * Reads and builds integer tables held in lists, copies lists and forms 32-bit sums; the header's
 * element templates end in throwNotA when a check fails.
 */
#include "tavimore/model/ModelUtil.h"

#include "runtime/Number.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;

void ModelUtil::throwNotA(int32_t index, const runtime::ClassInfo& clazz) {
    throw runtime::error::TypeError("list element " + std::to_string(index) + " is not a " + clazz.name());
}

int32_t ModelUtil::intAt(const ArrayList& list, int32_t index) {
    if (index < 0) {
        // The list answers null below 0; a table has no such position.
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(list.size()));
    }
    // At or past the end get raises the range error itself, so only negative indexes need the
    // check above.
    return runtime::Number::toInt32(list.get(index).number());
}

ArrayListPtr ModelUtil::intList(std::initializer_list<int32_t> values) {
    auto list = ArrayList::create(static_cast<int32_t>(values.size()));
    for (int32_t v : values) list->add(runtime::Value(v));
    return list;
}

ArrayListPtr ModelUtil::copyOf(const ArrayList* source) {
    auto list = ArrayList::create();
    if (source) list->addAll(*source);
    return list;
}

int32_t ModelUtil::addInt(int32_t a, int64_t b) noexcept {
    // Adding as doubles avoids signed overflow: 2147483647 + 1 is exactly 2147483648 before the
    // cut. Beyond 2^53 in magnitude, b may be rounded first.
    return runtime::Number::toInt32(static_cast<double>(a) + static_cast<double>(b));
}

}  // namespace tavimore::model
