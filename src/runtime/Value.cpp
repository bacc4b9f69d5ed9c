/*
 * Implements checked access, identity, text forms and object release for Value. The variant's
 * index doubles as the Kind, so both must list their alternatives in the same order. A typed
 * accessor returns the held alternative or throws through wrongKind, while a failed cast ends in
 * throwCastError. Releases on one thread share a depth counter and a list of postponed objects.
 */
#include "runtime/Value.h"

#include "runtime/ClassInfo.h"
#include "runtime/Number.h"
#include "runtime/Object.h"
#include "runtime/WalkGuard.h"
#include "runtime/error/TypeError.h"

#include <vector>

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
// A value in an error text: a primitive's text form, an object's class
// only (an object's own text form may be large or hold itself).
std::string describe(const Value& v) {
    if (const Object* o = v.get()) return "[object " + o->getClass().name() + "]";
    return v.toString();
}
[[noreturn]] void wrongKind(const Value& v, const char* wanted) {
    throw error::TypeError(std::string("value ") + describe(v) + " is not a " + wanted);
}

// Objects whose freeing was left to the outermost release on this thread.
constexpr int kReleaseDepth = 32;
thread_local int tReleaseDepth = 0;
thread_local std::vector<ObjectPtr> tDeferred;
// Read before tDeferred is touched, so a value freed while the thread's
// other storage is torn down never reaches a vector already destroyed.
thread_local size_t tDeferredCount = 0;
}  // namespace

// A true result lets objectCast use a static cast; false is not final, as it then tries
// dynamic_cast.
bool isInRegisteredChain(const Object& object, const ClassInfo& wanted) noexcept {
    return object.getClass().isInSuperclassChain(wanted);
}

// Needs _v to hold the object alternative. Freeing an object can destroy Values inside it and so
// re-enter this method. In a chain of 100 solely owned objects, 32 releases nest and the 33rd
// object is parked; the outermost call frees it once the others have unwound.
void Value::releaseObject() noexcept {
    ObjectPtr& p = std::get<ObjectPtr>(_v);
    // A moved-from Value still has the object kind but an empty pointer, whose count of 0 also
    // returns here.
    if (p.use_count() != 1) {
        return;  // not the last owner: only a count drops
    }
    if (tReleaseDepth >= kReleaseDepth) {
        tDeferred.push_back(std::move(p));
        ++tDeferredCount;
        return;
    }
    ++tReleaseDepth;
    p.reset();
    if (tReleaseDepth == 1) {
        // The depth stays at 1 while draining, so nested releases cannot start a second drain.
        // They may park more objects, which this loop then picks up.
        while (tDeferredCount != 0) {
            // Taken out of the vector before it is freed, because freeing it may push to the same
            // vector.
            ObjectPtr next = std::move(tDeferred.back());
            tDeferred.pop_back();
            --tDeferredCount;
            next.reset();
        }
    }
    --tReleaseDepth;
}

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

// Numbers compare with ==, so 0 and -0 are the same. Objects and classes compare by address, not
// by content.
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
        case Kind::Object: {
            // Held until the object's own toString returns, so it spans any nested values that
            // method prints.
            WalkGuard guard;
            return std::get<ObjectPtr>(_v)->toString();
        }
        case Kind::Class: return "[class " + std::get<const ClassInfo*>(_v)->name() + "]";
    }
    return {};
}

void Value::throwCastError() const {
    // An object is named by its own class, a primitive by its kind: the number 5 gives "cannot
    // convert 5 (Number)".
    std::string from = isObject() ? get()->getClass().name() : kindName(kind());
    throw error::TypeError("Type Coercion failed: cannot convert " + describe(*this) + " (" + from +
                           ") to the requested class");
}

}  // namespace runtime
