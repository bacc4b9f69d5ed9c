#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "runtime/Object.h"

namespace quandrel::event {

class Event;

// An event listener with an identity, so that adding the same listener twice
// adds it once and naming it again removes it.
//
//   Listener::of(this, &GameLoopNode::onStep)      // identity: (object, member function)
//   Listener::of(&onAnyEvent)                      // identity: the free function
//   Listener::keyed(this, [this](Event& e) {...})  // identity: the key (and slot) given
//
// A member function or callable takes the event (`Event&` or a reference to
// an Event subclass) or nothing. A typed listener that meets an event of
// another class fails with a type error.
//
// A listener made from an object that is owned by a std::shared_ptr (every
// runtime::Object made with std::make_shared) watches that object: once the
// object is gone the listener is passed over, and while it runs the object is
// kept alive. Dispatchers never own the listeners' objects.
class Listener {
public:
    Listener() noexcept = default;

    template <class T, class E>
    static Listener of(T* object, void (T::*method)(E&)) {
        static_assert(std::is_base_of_v<Event, E>, "a listener takes an Event or an Event subclass");
        requireObject(object);
        Listener l(Kind::Member, object, &memberThunk<T, E>);
        l.storeMethod(method);
        l.watch(object);
        return l;
    }
    template <class T>
    static Listener of(T* object, void (T::*method)()) {
        requireObject(object);
        Listener l(Kind::Member, object, &memberThunk0<T>);
        l.storeMethod(method);
        l.watch(object);
        return l;
    }
    static Listener of(void (*function)(Event&));
    static Listener of(void (*function)());

    // A callable whose identity is the key (and slot) given: two listeners
    // with one key are the same listener, whatever callable they carry. When
    // the key is a shared-owned runtime::Object the listener watches it.
    template <class K, class F>
    static Listener keyed(const K* key, F&& callable) {
        return keyed(key, 0, std::forward<F>(callable));
    }
    template <class K, class F>
    static Listener keyed(const K* key, std::intptr_t slot, F&& callable) {
        using C = std::decay_t<F>;
        static_assert(std::is_invocable_v<C&, Event&> || std::is_invocable_v<C&>,
                      "a listener takes an Event or nothing");
        Listener l(Kind::Keyed, key, &callableThunk<C>);
        std::memcpy(l._method, &slot, sizeof slot);
        l._callable = std::make_shared<C>(std::forward<F>(callable));
        l.watch(key);
        return l;
    }

    // The same listener, watching `owner` in place of the object it was made
    // from (the framework's references watch the node that declared them).
    Listener guardedBy(std::weak_ptr<const runtime::Object> owner) &&;
    // of(object, method) watching `owner` in place of the object, made without
    // looking at the object's ownership first.
    template <class T, class E>
    static Listener guarded(T* object, void (T::*method)(E&), const std::weak_ptr<const runtime::Object>& owner) {
        static_assert(std::is_base_of_v<Event, E>, "a listener takes an Event or an Event subclass");
        requireObject(object);
        Listener l(Kind::Member, object, &memberThunk<T, E>);
        l.storeMethod(method);
        l._guard = owner;
        l._guarded = true;
        return l;
    }
    // Only the identity of of(object, method), watching nothing: for naming a
    // listener to remove, never for adding one.
    template <class T, class E>
    static Listener identity(T* object, void (T::*method)(E&)) {
        static_assert(std::is_base_of_v<Event, E>, "a listener takes an Event or an Event subclass");
        requireObject(object);
        Listener l(Kind::Member, object, &memberThunk<T, E>);
        l.storeMethod(method);
        return l;
    }

    // Calls the listener with the event, unless the object it watches is gone.
    void operator()(Event& event) const;

    explicit operator bool() const noexcept { return _thunk != nullptr; }
    // Identity: the same member function of the same object, the same free
    // function, or the same key and slot. Inline: listener lists are scanned
    // with it on every addition and removal.
    bool operator==(const Listener& other) const noexcept {
        if (_kind != other._kind || _object != other._object) {
            return false;
        }
        // A keyed listener is known by its key alone; the others also by the
        // shape of the call, which tells apart member pointers of unrelated types.
        if (_kind != Kind::Keyed && _thunk != other._thunk) {
            return false;
        }
        return std::memcmp(_method, other._method, kMethodSize) == 0;
    }

private:
    enum class Kind : uint8_t { None, Member, Function, Keyed };
    using Thunk = void (*)(const Listener&, Event&);
    static constexpr size_t kMethodSize = 2 * sizeof(void*);

    Listener(Kind kind, const void* object, Thunk thunk) noexcept : _kind(kind), _thunk(thunk), _object(object) {}

    template <class M>
    void storeMethod(M method) noexcept {
        static_assert(sizeof(M) <= kMethodSize, "member function pointer too large");
        std::memcpy(_method, &method, sizeof method);
    }
    template <class M>
    M loadMethod() const noexcept {
        M method;
        std::memcpy(&method, _method, sizeof method);
        return method;
    }
    template <class T>
    void watch(const T* object) noexcept {
        if constexpr (std::is_base_of_v<runtime::Object, T>) {
            if (object) {
                std::weak_ptr<const runtime::Object> w = static_cast<const runtime::Object*>(object)->weak_from_this();
                if (!w.expired()) {
                    _guard = std::move(w);
                    _guarded = true;
                }
            }
        }
    }
    [[noreturn]] static void wrongEventClass(const Event& event);
    // A listener needs something to call: a type error for a null object or function.
    [[noreturn]] static void nullListener();
    static void requireObject(const void* object) {
        if (!object) {
            nullListener();
        }
    }

    template <class E>
    static E& eventAs(Event& event) {
        if constexpr (std::is_same_v<E, Event>) {
            return event;
        } else {
            E* typed = dynamic_cast<E*>(&event);
            if (!typed) {
                wrongEventClass(event);
            }
            return *typed;
        }
    }
    template <class T, class E>
    static void memberThunk(const Listener& l, Event& event) {
        T* object = static_cast<T*>(const_cast<void*>(l._object));
        auto method = l.loadMethod<void (T::*)(E&)>();
        (object->*method)(eventAs<E>(event));
    }
    template <class T>
    static void memberThunk0(const Listener& l, Event&) {
        T* object = static_cast<T*>(const_cast<void*>(l._object));
        auto method = l.loadMethod<void (T::*)()>();
        (object->*method)();
    }
    static void functionThunk(const Listener& l, Event& event);
    static void functionThunk0(const Listener& l, Event& event);
    template <class C>
    static void callableThunk(const Listener& l, Event& event) {
        C& callable = *static_cast<C*>(l._callable.get());
        if constexpr (std::is_invocable_v<C&, Event&>) {
            callable(event);
        } else {
            callable();
        }
    }

    Kind _kind = Kind::None;
    bool _guarded = false;
    Thunk _thunk = nullptr;
    const void* _object = nullptr;
    alignas(void*) unsigned char _method[kMethodSize] = {};
    std::shared_ptr<void> _callable;
    std::weak_ptr<const runtime::Object> _guard;
};

}  // namespace quandrel::event
