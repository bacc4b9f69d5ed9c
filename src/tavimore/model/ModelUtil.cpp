#include "tavimore/model/ModelUtil.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Number.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model {

using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;

ArrayListPtr ModelUtil::readList(orvik::object::ObjectInputStream& input, const std::string& key) {
    auto list = input.readObject(key).as<ArrayList>();
    if (!list) throw runtime::error::TypeError("value for key '" + key + "' is not a list");
    return list;
}

ArrayListPtr ModelUtil::readOptionalList(orvik::object::ObjectInputStream& input, const std::string& key) {
    runtime::Value value = input.readObject(key);
    if (value.isNull()) return nullptr;
    auto list = value.as<ArrayList>();
    if (!list) throw runtime::error::TypeError("value for key '" + key + "' is not a list");
    return list;
}

void ModelUtil::readIndexedInts(orvik::object::ObjectInputStream& input, const std::string& prefix, int32_t* values,
                                size_t count) {
    for (size_t i = 0; i < count; ++i) values[i] = input.readInt(prefix + std::to_string(i));
}

void ModelUtil::writeIndexedInts(orvik::object::ObjectOutputStream& output, const int32_t* values, size_t count,
                                 const std::string& prefix) {
    for (size_t i = 0; i < count; ++i) output.writeInt(values[i], prefix + std::to_string(i));
}

void ModelUtil::throwNotA(int32_t index, const runtime::ClassInfo& clazz) {
    throw runtime::error::TypeError("list element " + std::to_string(index) + " is not a " + clazz.name());
}

int32_t ModelUtil::intAt(const ArrayList& list, int32_t index) {
    if (index < 0) {
        // The list answers null below 0; a table has no such position.
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(list.size()));
    }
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
    return runtime::Number::toInt32(static_cast<double>(a) + static_cast<double>(b));
}

}  // namespace tavimore::model
