#pragma once

#include <cstdint>
#include <string>

#include "runtime/Value.h"

namespace runtime {
class ClassInfo;
}

namespace orvik::object {

class CloningContext;

// The one definition of value equality, ordering, hashing, class lookup and
// copying for values of every kind.
class ObjectUtil {
public:
    ObjectUtil() = delete;

    static bool equals(const runtime::Value& a, const runtime::Value& b);
    // A type error "objects can not be compared - o1: ..., o2: ..." for pairs no rule orders.
    static int32_t compare(const runtime::Value& a, const runtime::Value& b);
    static int32_t hashCode(const runtime::Value& v);
    // "@" and hexadecimal digits for an object; null for null.
    static runtime::Value memoryHashString(const runtime::Value& v);
    // The value's own class; the plain-object class for null.
    static const runtime::ClassInfo& getClass(const runtime::Value& v);
    // The qualified class name for a qualified or short name, or null.
    static runtime::Value getFullClassName(const std::string& name);
    // See CloningContext.
    static runtime::Value clone(const runtime::Value& v, CloningContext* context = nullptr);
};

}  // namespace orvik::object
