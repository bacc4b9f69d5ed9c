#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Object.h"
#include "runtime/ProtocolSlot.h"

namespace runtime {

// How a tagged member of type M is assigned from a Value (references assign
// their target, or none).
template <class M>
struct MemberAssign;
template <class U>
struct MemberAssign<std::shared_ptr<U>> {
    static void set(std::shared_ptr<U>& m, const Value& v) { m = v.cast<U>(); }
    static Value get(const std::shared_ptr<U>& m) { return Value(m); }
};
template <class U>
struct MemberAssign<std::weak_ptr<U>> {
    static void set(std::weak_ptr<U>& m, const Value& v) { m = v.cast<U>(); }
    static Value get(const std::weak_ptr<U>& m) { return Value(m.lock()); }
};
template <class U>
struct MemberAssign<U*> {
    static void set(U*& m, const Value& v) { m = v.cast<U>().get(); }
    static Value get(U* m) { return m ? Value(m->template selfAs<U>()) : Value(nullptr); }
};
template <>
struct MemberAssign<Value> {
    static void set(Value& m, const Value& v) { m = v; }
    static Value get(const Value& m) { return m; }
};

// Gathers the metadata of class T (derived from Super) for ClassInfo. Used
// through ORVIK_DEFINE_CLASS in the class's .cpp file.
template <class T, class Super>
class ClassBuilder {
public:
    explicit ClassBuilder(std::string qualifiedName) {
        _spec.qualifiedName = std::move(qualifiedName);
        if constexpr (!std::is_void_v<Super>) {
            // Casts by the registered chain rely on it.
            static_assert(std::is_base_of_v<Super, T>, "a class registers one of its own bases as its superclass");
            _spec.superclass = &Super::staticClass();
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            _spec.isInstance = [](const Object& o) { return objectCast<const T>(&o) != nullptr; };
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                if constexpr (requires {
                                  { T::template create<T>() } -> std::convertible_to<std::shared_ptr<T>>;
                              }) {
                    // A class made only by its factory function (nodes: Node::create<T>).
                    _spec.create = [] { return ObjectPtr(T::template create<T>()); };
                } else {
                    _spec.create = [] { return ObjectPtr(std::make_shared<T>()); };
                }
            }
            fillProtocols();
        } else {
            _spec.isInterface = true;
            _spec.isInstance = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        }
    }

    // Declares an interface that T implements (for class-level subclass tests).
    template <class I>
    ClassBuilder&& implements() && {
        _spec.interfaces.push_back(&I::staticClass());
        return std::move(*this);
    }
    // A class tag, e.g. tag("Order", {"Money", "Science", "Materials"}).
    ClassBuilder&& tag(std::string name, std::vector<std::string> arguments) && {
        _spec.tags.push_back(ClassTag{std::move(name), std::move(arguments)});
        return std::move(*this);
    }
    // A tagged field, assigned through its member pointer (a field of T or of
    // one of its bases: a subclass may tag an inherited field).
    template <class M, class B>
    ClassBuilder&& field(std::string member, std::string tagName, std::string argument, M B::*ptr) && {
        static_assert(std::is_base_of_v<B, T>, "the field must belong to the class or one of its bases");
        MemberTag t;
        t.kind = MemberTag::Kind::Field;
        t.member = std::move(member);
        t.name = std::move(tagName);
        t.argument = std::move(argument);
        t.setter = [ptr](Object& o, const Value& v) { MemberAssign<M>::set(static_cast<T&>(o).*ptr, v); };
        t.getter = [ptr](const Object& o) { return MemberAssign<M>::get(static_cast<const T&>(o).*ptr); };
        _spec.memberTags.push_back(std::move(t));
        return std::move(*this);
    }
    // A tagged accessor property with a setter taking a Value.
    ClassBuilder&& property(std::string member, std::string tagName, std::string argument,
                            void (T::*setter)(const Value&), Value (T::*getter)() const = nullptr) && {
        MemberTag t;
        t.kind = MemberTag::Kind::Property;
        t.member = std::move(member);
        t.name = std::move(tagName);
        t.argument = std::move(argument);
        t.setter = [setter](Object& o, const Value& v) { (static_cast<T&>(o).*setter)(v); };
        if (getter) {
            t.getter = [getter](const Object& o) { return (static_cast<const T&>(o).*getter)(); };
        }
        _spec.memberTags.push_back(std::move(t));
        return std::move(*this);
    }
    // A tagged method taking one boolean (reference change handlers).
    ClassBuilder&& method(std::string member, std::string tagName, std::string argument, void (T::*m)(bool)) && {
        MemberTag t;
        t.kind = MemberTag::Kind::Method;
        t.member = std::move(member);
        t.name = std::move(tagName);
        t.argument = std::move(argument);
        t.method = [m](Object& o, bool b) { (static_cast<T&>(o).*m)(b); };
        _spec.memberTags.push_back(std::move(t));
        return std::move(*this);
    }
    // Replaces how an instance is made without arguments (null: not creatable).
    ClassBuilder&& creator(std::function<ObjectPtr()> create) && {
        _spec.create = std::move(create);
        return std::move(*this);
    }
    // The class's one-time static set-up (enumerations register their constants here).
    ClassBuilder&& staticInit(void (*init)()) && {
        _spec.staticInit = init;
        return std::move(*this);
    }

    ClassSpec build() && { return std::move(_spec); }

private:
    // Fills slot N for every protocol (ProtocolSlot<N>) that T implements.
    void fillProtocols() {
        fillProtocols(std::make_index_sequence<PROTOCOL_SLOT_COUNT>());
    }
    template <std::size_t... N>
    void fillProtocols(std::index_sequence<N...>) {
        (fillProtocol<N>(), ...);
    }
    template <std::size_t N>
    void fillProtocol() {
        if constexpr (std::is_base_of_v<ProtocolSlot<N>, T>) {
            _spec.protocols.template set<N>(
                [](Object& o) -> void* { return static_cast<ProtocolSlot<N>*>(&static_cast<T&>(o)); });
        }
    }

    ClassSpec _spec;
};

}  // namespace runtime

// In the class's .cpp, at namespace scope: defines the metadata and registers
// the class. SUPER is the registered base class (void for interfaces); the
// optional last argument chains builder calls, e.g.
//   ORVIK_DEFINE_CLASS(ArrayList, "orvik.collection::ArrayList", AbstractList,
//                      .implements<List>().tag("Order", {...}))
#define ORVIK_DEFINE_CLASS(T, QNAME, SUPER, ...)                                              \
    const ::runtime::ClassInfo& T::staticClass() {                                            \
        static const ::runtime::ClassInfo info{::runtime::ClassBuilder<T, SUPER>(QNAME) __VA_ARGS__.build()}; \
        return info;                                                                          \
    }                                                                                         \
    const ::runtime::ClassInfo* const T::orvikKnownClass = &T::staticClass();                 \
    namespace {                                                                               \
    const ::runtime::ClassRegistrar ORVIK_CONCAT(orvikClassRegistrar_, __LINE__){&T::staticClass}; \
    }
