/*
 * Keeps listeners in order and calls those whose type matches an event. Entries are shared
 * pointers, so a running dispatch works on its own snapshot while listeners add, remove or even
 * destroy the dispatcher. Whatever takes an entry out of the list must also set its `removed`
 * flag, as that is how a running snapshot learns of it.
 */
#include "engine/event/EventDispatcher.h"

#include "runtime/error/ArgumentError.h"

namespace engine::event {

EventDispatcher::~EventDispatcher() {
    // A dispatch that is still running (its listener destroyed the dispatcher)
    // must not call the rest.
    for (auto& e : _entries) {
        e->removed = true;
    }
}

EventDispatcher::ListenerId EventDispatcher::addEventListener(std::string type, Listener listener) {
    if (!listener) {
        throw runtime::error::ArgumentError("listener must not be empty");
    }
    ListenerId id = _nextId++;
    _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(type), std::move(listener)}));
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            _entries.erase(it);
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    std::vector<std::shared_ptr<Entry>> kept;
    kept.reserve(_entries.size());
    for (auto& e : _entries) {
        if (e->type == type) {
            e->removed = true;
        } else {
            // Leaves a null pointer behind in `_entries`, which is harmless only because the whole
            // vector is replaced after the loop.
            kept.push_back(std::move(e));
        }
    }
    _entries = std::move(kept);
}

void EventDispatcher::removeEventListeners() {
    for (auto& e : _entries) {
        e->removed = true;
    }
    _entries.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const noexcept {
    for (const auto& e : _entries) {
        if (e->type == type) {
            return true;
        }
    }
    return false;
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Must come first: an event sent a second time would otherwise still carry the stop flags of
    // its earlier dispatch.
    beginDispatch(event, *this);
    invokeListeners(event);
}

void EventDispatcher::beginDispatch(Event& event, EventDispatcher& target) noexcept {
    event._target = &target;
    event._currentTarget = nullptr;
    event._stopsPropagation = false;
    event._stopsImmediatePropagation = false;
}

void EventDispatcher::invokeListeners(Event& event) {
    event._currentTarget = this;
    // The snapshot keeps the entries alive and fixes who hears this dispatch.
    std::vector<std::shared_ptr<Entry>> matching;
    // Once the loop over the snapshot starts, no member of this dispatcher is read again, so a
    // listener may destroy it.
    for (const auto& e : _entries) {
        if (e->type == event.type()) {
            matching.push_back(e);
        }
    }
    for (const auto& e : matching) {
        if (e->removed) {
            continue;
        }
        // The listener may remove itself; the entry (and its function) lives on in the snapshot.
        e->listener(event);
        // Read after the call, so the listener that sets the flag is the last one to run here.
        if (event._stopsImmediatePropagation) {
            break;
        }
    }
}

}  // namespace engine::event
