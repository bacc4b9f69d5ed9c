#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace runtime {

class Object;
class ClassInfo;
using ObjectPtr = std::shared_ptr<Object>;
class ClassInfo;

namespace detail {
// A class that declares its own registered class (ORVIK_CLASS): an instance
// whose registered class chain holds it is one, as a class registers one of
// its own bases as superclass.
template <class T>
concept DeclaredClass = requires { typename T::OrvikDeclaredClass; } &&
                        std::is_same_v<typename T::OrvikDeclaredClass, std::remove_cv_t<T>>;
// T can be told from U by the registered chain and reached by a static cast.
template <class T, class U>
concept ChainCastable = DeclaredClass<T> && std::is_base_of_v<Object, std::remove_cv_t<U>> &&
                        requires(U* u) { static_cast<T*>(u); };
}  // namespace detail

// Whether the object's registered class is the class or one registered below it.
bool isInRegisteredChain(const Object& object, const ClassInfo& wanted) noexcept;

// dynamic_cast<T*>(object). A walk up the registered class chain finds most
// instances of a declared class; the dynamic_cast, whose failures cost name
// comparisons, is left for the rest (interfaces, classes registered under a
// more distant base). For code run for every state, request or salvo.
template <class T, class U>
T* objectCast(U* object) noexcept {
    if constexpr (detail::ChainCastable<T, U>) {
        // Kept: the class's metadata is made once and never moves.
        static const ClassInfo& wanted = T::staticClass();
        if (object && isInRegisteredChain(*object, wanted)) {
            return static_cast<T*>(object);
        }
    }
    return dynamic_cast<T*>(object);
}
// std::dynamic_pointer_cast<T>(object), the same way.
template <class T, class U>
std::shared_ptr<T> objectPointerCast(const std::shared_ptr<U>& object) noexcept {
    if constexpr (detail::ChainCastable<T, U>) {
        static const ClassInfo& wanted = T::staticClass();
        if (object && isInRegisteredChain(*object, wanted)) {
            return std::static_pointer_cast<T>(object);
        }
    }
    return std::dynamic_pointer_cast<T>(object);
}

// A value of any kind: no value at all (a missing entry or an unset array
// place, `undefined`), null, a boolean, a number (always a 64-bit real), a
// text, a class handle, or a shared object (instances, arrays, plain objects,
// dictionaries, typed vectors, functions). Numbers and booleans allocate
// nothing; texts use the string's own small-buffer storage.
class Value {
public:
    enum class Kind : uint8_t { Undefined, Null, Boolean, Number, String, Object, Class };

    Value() noexcept = default;
    Value(std::nullptr_t) noexcept : _v(nullptr) {}
    Value(bool b) noexcept : _v(b) {}
    template <class N>
        requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>)
    Value(N n) noexcept : _v(static_cast<double>(n)) {}
    Value(const char* s) : _v(std::string(s)) {}
    Value(std::string s) noexcept : _v(std::move(s)) {}
    Value(std::string_view s) : _v(std::string(s)) {}
    template <class T>
        requires std::is_base_of_v<Object, T>
    Value(std::shared_ptr<T> p) noexcept {
        if (p) {
            _v = ObjectPtr(std::move(p));
        } else {
            _v = nullptr;
        }
    }
    Value(const ClassInfo& c) noexcept : _v(&c) {}
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) noexcept = default;
    // Freeing a long chain of objects, each held by the one before it
    // through a Value, never nests deeper than a few dozen destructors: a
    // value that drops the last owner of an object while many such objects
    // are being freed on this thread leaves it to the outermost one, which
    // frees them one after another.
    ~Value() {
        if (_v.index() == 5) releaseObject();
    }

    static Value undefined() noexcept { return Value(); }

    Kind kind() const noexcept { return static_cast<Kind>(_v.index()); }
    bool isUndefined() const noexcept { return _v.index() == 0; }
    bool isNull() const noexcept { return _v.index() == 1; }
    // Null or no value.
    bool isNullish() const noexcept { return _v.index() <= 1; }
    bool isBoolean() const noexcept { return _v.index() == 2; }
    bool isNumber() const noexcept { return _v.index() == 3; }
    bool isString() const noexcept { return _v.index() == 4; }
    bool isObject() const noexcept { return _v.index() == 5; }
    bool isClass() const noexcept { return _v.index() == 6; }
    bool isPrimitive() const noexcept { return _v.index() >= 2 && _v.index() <= 4; }

    // Typed access; each throws a type error when the value is of another kind.
    bool boolean() const;
    double number() const;
    const std::string& string() const;
    const ObjectPtr& object() const;
    const ClassInfo& classInfo() const;

    // The object as T, or null when the value is not an object of class T
    // (like the language's `as`): never throws.
    template <class T>
    std::shared_ptr<T> as() const noexcept {
        if (auto* p = std::get_if<ObjectPtr>(&_v)) {
            return objectPointerCast<T>(*p);
        }
        return nullptr;
    }
    // The object as T; null for null or no value; a type error for anything
    // else that is not a T (like a coercion).
    template <class T>
    std::shared_ptr<T> cast() const {
        if (isNullish()) {
            return nullptr;
        }
        auto p = as<T>();
        if (!p) {
            throwCastError();
        }
        return p;
    }
    template <class T>
    bool is() const noexcept {
        return as<T>() != nullptr;
    }

    // Moves a text out into `out` (its storage goes with it) and leaves no
    // value; false, and nothing changed, for a value of another kind.
    bool takeString(std::string& out) noexcept {
        auto* s = std::get_if<std::string>(&_v);
        if (!s) return false;
        out = std::move(*s);
        _v = std::monostate{};
        return true;
    }

    // Raw pointer to the object, or null.
    Object* get() const noexcept {
        auto* p = std::get_if<ObjectPtr>(&_v);
        return p ? p->get() : nullptr;
    }

    // The same primitive (by kind and value; NaN is never the same) or the
    // same object or class: the identity used by dictionaries and stream maps.
    static bool same(const Value& a, const Value& b) noexcept;

    // The text form used in messages and trace lines.
    std::string toString() const;

private:
    [[noreturn]] void throwCastError() const;
    void releaseObject() noexcept;
    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, ObjectPtr, const ClassInfo*> _v;
};

}  // namespace runtime
