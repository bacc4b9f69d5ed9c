/*
 * Gives the root class its metadata, default text form and lazily drawn identity. An instance
 * whose class does not override getClass reports "Object", and the default toString follows
 * whatever getClass returns.
 */
#include "runtime/Object.h"

#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/PlainObject.h"

namespace runtime {

namespace {
std::atomic<uint64_t> gNextSerial{1};
}

const ClassInfo& Object::staticClass() {
    // "Object" is the plain-object class: made without arguments it is an
    // empty plain object.
    static const ClassInfo info{[] {
        ClassSpec spec;
        spec.qualifiedName = "Object";
        spec.create = [] { return ObjectPtr(std::make_shared<PlainObject>()); };
        spec.isInstance = [](const Object&) { return true; };
        return spec;
    }()};
    return info;
}

const ClassInfo& Object::getClass() const {
    return staticClass();
}

std::string Object::toString() const {
    return "[object " + getClass().name() + "]";
}

ObjectPtr Object::self() const {
    // Throws std::bad_weak_ptr when no shared_ptr owns the object yet, as inside a constructor.
    return std::const_pointer_cast<Object>(shared_from_this());
}

uint64_t Object::identitySerial() const noexcept {
    uint64_t s = _serial.load(std::memory_order_relaxed);
    if (s != 0) {
        return s;
    }
    uint64_t fresh = gNextSerial.fetch_add(1, std::memory_order_relaxed);
    // 0 means not drawn yet. If two threads race, the loser's number is dropped, and its failed
    // exchange loads the winner's serial into s.
    if (_serial.compare_exchange_strong(s, fresh, std::memory_order_relaxed)) {
        return fresh;
    }
    return s;
}

namespace {
const ClassRegistrar kObjectRegistrar{&Object::staticClass};
}

}  // namespace runtime
