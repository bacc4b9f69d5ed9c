/*
 * Finds an object's write way by testing its dynamic type and exact class in a fixed order, then
 * keeps the answer by class in _ways.
 */
#include "orvik/object/WriteWays.h"

#include "orvik/enum/Enum.h"
#include "orvik/object/Serializable.h"
#include "runtime/Array.h"
#include "runtime/ClassInfo.h"
#include "runtime/Dictionary.h"
#include "runtime/Object.h"
#include "runtime/PlainObject.h"

namespace orvik::object {

WriteWay WriteWays::of(const runtime::Object& o) {
    const runtime::ClassInfo& cls = o.getClass();
    if (&cls == &runtime::Object::staticClass()) {
        // Objects without a class of their own: only plain objects are data.
        return dynamic_cast<const runtime::PlainObject*>(&o) ? WriteWay::Plain : WriteWay::Unwritable;
    }
    // Objects of the bare Object class never reach this cache: plain and unwritable ones share
    // that ClassInfo, so one stored answer could not serve both.
    auto it = _ways.find(&cls);
    if (it != _ways.end()) return it->second;
    WriteWay w = WriteWay::Unwritable;
    if (dynamic_cast<const enum_::Enum*>(&o)) {
        w = WriteWay::Enumeration;
    } else if (&cls == &runtime::Array::staticClass()) {
        w = WriteWay::Array;
    } else if (&cls == &runtime::Dictionary::staticClass()) {
        w = WriteWay::Dictionary;
    } else if (cls.protocols().implements<Serializable>()) {
        w = WriteWay::Serializable;
    }
    _ways.emplace(&cls, w);
    return w;
}

}  // namespace orvik::object
