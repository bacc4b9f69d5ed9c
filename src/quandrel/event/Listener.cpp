/*
 * Builds listeners from free functions and runs a listener of whatever kind on an event. The
 * factories store the function pointer's bytes beside a thunk that knows its signature, and the
 * call operator goes through that thunk after checking the guard. The two throwing helpers also
 * serve the header's templates.
 */
#include "quandrel/event/Listener.h"

#include "quandrel/event/Event.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/TypeError.h"

namespace quandrel::event {

Listener Listener::of(void (*function)(Event&)) {
    if (!function) {
        nullListener();
    }
    Listener l(Kind::Function, nullptr, &functionThunk);
    l.storeMethod(function);
    return l;
}

Listener Listener::of(void (*function)()) {
    if (!function) {
        nullListener();
    }
    Listener l(Kind::Function, nullptr, &functionThunk0);
    l.storeMethod(function);
    return l;
}

Listener Listener::guardedBy(std::weak_ptr<const runtime::Object> owner) && {
    _guard = std::move(owner);
    _guarded = true;
    return std::move(*this);
}

void Listener::operator()(Event& event) const {
    if (!_thunk) {
        return;
    }
    if (_guarded) {
        // Held until the thunk returns, so a listener that drops the last other owner does not
        // destroy its object in mid-call.
        std::shared_ptr<const runtime::Object> alive = _guard.lock();
        if (!alive) {
            return;
        }
        _thunk(*this, event);
        return;
    }
    _thunk(*this, event);
}

void Listener::wrongEventClass(const Event& event) {
    throw runtime::error::TypeError("Type Coercion failed: cannot convert " + event.toString() + " (" +
                                    event.getClass().name() + ") to the listener's event class");
}

void Listener::nullListener() {
    throw runtime::error::TypeError::nullReference();
}

// The stored bytes carry no type, so the type loaded here must be the one the matching factory
// stored.
void Listener::functionThunk(const Listener& l, Event& event) {
    l.loadMethod<void (*)(Event&)>()(event);
}

void Listener::functionThunk0(const Listener& l, Event&) {
    l.loadMethod<void (*)()>()();
}

}  // namespace quandrel::event
