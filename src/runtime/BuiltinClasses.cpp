/*
 * Supplies class metadata for numbers, texts, booleans and class handles, which have no C++ class
 * of their own to build it from. Each accessor makes its ClassInfo on the first call and returns
 * the same one afterwards. The registrars at the end call the accessors during static
 * initialisation, so the four names can be looked up in the registry.
 */
#include "runtime/BuiltinClasses.h"

#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

namespace runtime {

namespace {
// With isValue set, ClassInfo tests a Value by this function alone. The instance test and creator
// stay empty, so the test on an Object answers false and create() throws a type error.
ClassSpec primitive(const char* name, bool (*isValue)(const Value&)) {
    ClassSpec spec;
    spec.qualifiedName = name;
    spec.isValue = isValue;
    return spec;
}
}  // namespace

const ClassInfo& BuiltinClasses::numberClass() {
    static const ClassInfo info{primitive("Number", [](const Value& v) { return v.isNumber(); })};
    return info;
}

const ClassInfo& BuiltinClasses::stringClass() {
    static const ClassInfo info{primitive("String", [](const Value& v) { return v.isString(); })};
    return info;
}

const ClassInfo& BuiltinClasses::booleanClass() {
    static const ClassInfo info{primitive("Boolean", [](const Value& v) { return v.isBoolean(); })};
    return info;
}

const ClassInfo& BuiltinClasses::classClass() {
    static const ClassInfo info{primitive("Class", [](const Value& v) { return v.isClass(); })};
    return info;
}

namespace {
const ClassRegistrar kNumber{&BuiltinClasses::numberClass};
const ClassRegistrar kString{&BuiltinClasses::stringClass};
const ClassRegistrar kBoolean{&BuiltinClasses::booleanClass};
const ClassRegistrar kClass{&BuiltinClasses::classClass};
}  // namespace

}  // namespace runtime
