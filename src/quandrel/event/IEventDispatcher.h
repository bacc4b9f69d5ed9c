#pragma once

#include <string>

#include "quandrel/event/Listener.h"
#include "runtime/ClassDecl.h"

namespace quandrel::event {

class Event;

// The interface of the framework's event dispatchers (every node is one).
class IEventDispatcher {
    ORVIK_INTERFACE(IEventDispatcher)
public:
    virtual ~IEventDispatcher() = default;

    // Appends the listener to the type's list; nothing when it is there already.
    virtual void addEventListener(const std::string& type, Listener listener) = 0;
    // Takes the listener out of the type's list; nothing when it is not there.
    virtual void removeEventListener(const std::string& type, const Listener& listener) = 0;
    // Drops the type's listeners, or every listener when the type is empty.
    // The framework's own reference listeners stay.
    virtual void removeEventListeners(const std::string& type = {}) = 0;
    // Delivers the event to this dispatcher (and, when it bubbles, up the tree).
    virtual void dispatchEvent(Event& event) = 0;
    // True when a listener of either kind waits for the type.
    virtual bool hasEventListener(const std::string& type) const = 0;
};

}  // namespace quandrel::event
