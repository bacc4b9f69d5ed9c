/*
 * Turns a null or a value of the wrong kind into a type error naming the key or the index, so that
 * callers of the typed list helpers get no null list or element.
 */
#include "com/veltrane/model/ModelUtil.h"

#include "orvik/object/ObjectInputStream.h"
#include "runtime/error/TypeError.h"

namespace com::veltrane::model {

orvik::collection::ArrayListPtr ModelUtil::readList(orvik::object::ObjectInputStream& input, const std::string& key) {
    auto list = input.readObject(key).as<orvik::collection::ArrayList>();
    if (!list) throw runtime::error::TypeError("value for key '" + key + "' is not a list");
    return list;
}

void ModelUtil::throwNotA(int32_t index, const runtime::ClassInfo& clazz) {
    throw runtime::error::TypeError("list element " + std::to_string(index) + " is not a " + clazz.name());
}

}  // namespace com::veltrane::model
