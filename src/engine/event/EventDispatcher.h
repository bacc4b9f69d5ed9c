#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"

namespace engine::event {

// The engine's listener registry. Listeners run in the order in which they
// were added. A listener removed during a dispatch is not called any more in
// it; one added during a dispatch is first called by the next one.
// Registering returns an id (counted per dispatcher) that removes the
// listener again: functions have no identity of their own.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = uint64_t;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // An argument error for an empty listener.
    ListenerId addEventListener(std::string type, Listener listener);
    // False when no listener has this id (already removed, or never added here).
    bool removeEventListener(ListenerId id);
    // Removes every listener of one type, or all of them.
    void removeEventListeners(const std::string& type);
    void removeEventListeners();
    bool hasEventListener(const std::string& type) const noexcept;

    // Sends the event to this dispatcher's listeners of its type.
    virtual void dispatchEvent(Event& event);

protected:
    // Starts a dispatch: the target is set and the stop flags cleared.
    static void beginDispatch(Event& event, EventDispatcher& target) noexcept;
    // Runs this dispatcher's listeners as the current target.
    void invokeListeners(Event& event);

private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    ListenerId _nextId = 1;
};

}  // namespace engine::event
