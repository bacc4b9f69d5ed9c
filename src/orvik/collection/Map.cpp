/*
 * Defines the runtime class of Map and implements its one non-virtual look-up. getInt goes through
 * the virtual get and tests for null first, so a missing key and a stored null both give 0 instead
 * of the type error.
 */
#include "orvik/collection/Map.h"

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(Map, "orvik.collection::Map", void,
                   .implements<object::Cloneable>()
                       .implements<object::Equalable>()
                       .implements<object::Hashable>()
                       .implements<object::Serializable>())

int32_t Map::getInt(const runtime::Value& key) const {
    runtime::Value v = get(key);
    if (v.isNullish()) return 0;
    if (v.isNumber()) return runtime::Number::toInt32(v.number());
    if (v.isBoolean()) return v.boolean() ? 1 : 0;
    throw runtime::error::TypeError("value for key '" + key.toString() + "' is not an int");
}

}  // namespace orvik::collection
