#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Value.h"

namespace runtime {

class ClassInfo;

// Base of every instance that can be held in a Value. Objects are always owned
// by std::shared_ptr (make them with std::make_shared); `self()` relies on it.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() noexcept = default;
    // A copy is a new object: it does not take over the identity.
    Object(const Object&) noexcept : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) noexcept { return *this; }
    virtual ~Object() = default;

    static const ClassInfo& staticClass();
    // The object's own (most-derived registered) class.
    virtual const ClassInfo& getClass() const;

    // "[object ShortClassName]" unless a class gives its own text form.
    virtual std::string toString() const;

    // This object as a shared pointer (the object must be owned by one).
    ObjectPtr self() const;
    template <class T>
    std::shared_ptr<T> selfAs() const {
        return objectPointerCast<T>(self());
    }

    // A serial number that stays the same while the object lives and differs
    // between live objects; drawn the first time it is asked. Holds for one
    // run only: never store it or let a repeatable result depend on it.
    uint64_t identitySerial() const noexcept;

private:
    mutable std::atomic<uint64_t> _serial{0};
};

}  // namespace runtime
