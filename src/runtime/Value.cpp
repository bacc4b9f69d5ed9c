#include "runtime/Value.h"

#include "runtime/ClassInfo.h"
#include "runtime/Number.h"
#include "runtime/Object.h"
#include "runtime/error/TypeError.h"

namespace runtime {

namespace {
const char* kindName(Value::Kind k) {
    switch (k) {
        case Value::Kind::Undefined: return "undefined";
        case Value::Kind::Null: return "null";
        case Value::Kind::Boolean: return "Boolean";
        case Value::Kind::Number: return "Number";
        case Value::Kind::String: return "String";
        case Value::Kind::Object: return "Object";
        case Value::Kind::Class: return "Class";
    }
    return "?";
}
[[noreturn]] void wrongKind(const Value& v, const char* wanted) {
    throw error::TypeError(std::string("value ") + v.toString() + " is not a " + wanted);
}
}  // namespace

bool Value::boolean() const {
    if (auto* p = std::get_if<bool>(&_v)) return *p;
    wrongKind(*this, "Boolean");
}

double Value::number() const {
    if (auto* p = std::get_if<double>(&_v)) return *p;
    wrongKind(*this, "Number");
}

const std::string& Value::string() const {
    if (auto* p = std::get_if<std::string>(&_v)) return *p;
    wrongKind(*this, "String");
}

const ObjectPtr& Value::object() const {
    if (auto* p = std::get_if<ObjectPtr>(&_v)) return *p;
    wrongKind(*this, "Object");
}

const ClassInfo& Value::classInfo() const {
    if (auto* p = std::get_if<const ClassInfo*>(&_v)) return **p;
    wrongKind(*this, "Class");
}

bool Value::same(const Value& a, const Value& b) noexcept {
    if (a._v.index() != b._v.index()) return false;
    switch (a.kind()) {
        case Kind::Undefined:
        case Kind::Null: return true;
        case Kind::Boolean: return std::get<bool>(a._v) == std::get<bool>(b._v);
        case Kind::Number: return std::get<double>(a._v) == std::get<double>(b._v);
        case Kind::String: return std::get<std::string>(a._v) == std::get<std::string>(b._v);
        case Kind::Object: return std::get<ObjectPtr>(a._v) == std::get<ObjectPtr>(b._v);
        case Kind::Class: return std::get<const ClassInfo*>(a._v) == std::get<const ClassInfo*>(b._v);
    }
    return false;
}

std::string Value::toString() const {
    switch (kind()) {
        case Kind::Undefined: return "undefined";
        case Kind::Null: return "null";
        case Kind::Boolean: return std::get<bool>(_v) ? "true" : "false";
        case Kind::Number: return Number::toString(std::get<double>(_v));
        case Kind::String: return std::get<std::string>(_v);
        case Kind::Object: return std::get<ObjectPtr>(_v)->toString();
        case Kind::Class: return "[class " + std::get<const ClassInfo*>(_v)->name() + "]";
    }
    return {};
}

void Value::throwCastError() const {
    std::string from = isObject() ? get()->getClass().name() : kindName(kind());
    throw error::TypeError("Type Coercion failed: cannot convert " + toString() + " (" + from + ") to the requested class");
}

}  // namespace runtime
