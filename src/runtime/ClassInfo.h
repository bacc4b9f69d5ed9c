#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ProtocolTable.h"
#include "runtime/Value.h"

namespace runtime {

class Object;

// A tag declared on a class ("Order" on enumerations): name and text arguments.
struct ClassTag {
    std::string name;
    std::vector<std::string> arguments;
};

// A tag declared on a member: a field or accessor property (assigned through
// `setter`, read through `getter`) or a method taking one boolean (`method`).
struct MemberTag {
    enum class Kind : uint8_t { Field, Property, Method };
    Kind kind = Kind::Field;
    std::string member;
    std::string name;
    std::string argument;
    std::function<void(Object&, const Value&)> setter;
    std::function<Value(const Object&)> getter;
    std::function<void(Object&, bool)> method;
};

// Everything the builder of a class gathers; ClassInfo is made from it.
struct ClassSpec {
    std::string qualifiedName;
    const ClassInfo* superclass = nullptr;
    std::vector<const ClassInfo*> interfaces;
    bool isInterface = false;
    std::function<ObjectPtr()> create;
    bool (*isInstance)(const Object&) = nullptr;
    bool (*isValue)(const Value&) = nullptr;  // classes of primitive kinds
    ProtocolTable protocols;
    std::vector<ClassTag> tags;
    std::vector<MemberTag> memberTags;
    void (*staticInit)() = nullptr;
};

// Class metadata standing in for the runtime's reflection: qualified name,
// inheritance, creation without arguments, instance tests, protocol access,
// declared tags and a one-time static set-up. Immutable after start-up,
// except for the enumeration slot that the enumeration registry fills once.
class ClassInfo {
public:
    explicit ClassInfo(ClassSpec spec);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    // "orvik.collection::ArrayList"; a class outside any package has its bare name.
    const std::string& qualifiedName() const noexcept { return _spec.qualifiedName; }
    // The class name without its package.
    const std::string& name() const noexcept { return _name; }
    const ClassInfo* superclass() const noexcept { return _spec.superclass; }
    const std::vector<const ClassInfo*>& interfaces() const noexcept { return _spec.interfaces; }
    bool isInterface() const noexcept { return _spec.isInterface; }

    bool canCreate() const noexcept { return static_cast<bool>(_spec.create); }
    // A new instance made without arguments; a type error when the class cannot be made so.
    ObjectPtr create() const;

    // Instance of this class or of a subclass or implementer.
    bool isInstance(const Object& o) const noexcept { return _spec.isInstance && _spec.isInstance(o); }
    bool isInstance(const Value& v) const noexcept;
    // This class is `other`, derives from it or implements it.
    bool isSubclassOf(const ClassInfo& other) const noexcept;
    // This class is `other` or derives from it (interfaces not counted): one
    // look-up at `other`'s depth in this class's chain of superclasses, since
    // casts by the registered chain ask it for every state, request and salvo.
    bool isInSuperclassChain(const ClassInfo& other) const noexcept {
        return other._depth < _chain.size() && _chain[other._depth] == &other;
    }

    const ProtocolTable& protocols() const noexcept { return _spec.protocols; }

    // Tags declared on the class itself.
    const std::vector<ClassTag>& tags() const noexcept { return _spec.tags; }
    // Member tags declared by this class only.
    const std::vector<MemberTag>& declaredMemberTags() const noexcept { return _spec.memberTags; }
    // Member tags of the class and its superclasses, base first; a member that
    // a subclass tags again takes the subclass's tags in place of the base's.
    std::vector<MemberTag> memberTags() const;

    // Runs the class's static set-up. It runs on every call, so the set-up
    // itself must happen once (enumerations build a function-local table).
    void ensureInitialized() const;

    // Slot owned by the enumeration registry: the class's constants once registered.
    mutable std::atomic<const void*> enumConstants{nullptr};

private:
    ClassSpec _spec;
    std::string _name;
    // The superclasses from the root down, this class last; its depth is
    // its place there. A superclass is complete before its subclasses.
    std::vector<const ClassInfo*> _chain;
    size_t _depth = 0;
};

}  // namespace runtime
