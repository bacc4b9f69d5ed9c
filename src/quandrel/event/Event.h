#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel {
class QuandrelInternal;
}

namespace quandrel::event {

class IEventDispatcher;
class EventDispatcher;

// A typed event of the framework, reused by its sender: the sender keeps one
// object per type, resets it right before each dispatch and dispatches it, so
// a listener uses an event only during its call and never keeps it.
class Event : public runtime::Object {
    ORVIK_CLASS(Event)
public:
    static constexpr const char* ADDED_TO_PARENT = "addedToParentNode";
    static constexpr const char* REMOVED_FROM_PARENT = "removedFromParentNode";
    static constexpr const char* ADDED_TO_SCENE = "addedToSceneNode";
    static constexpr const char* REMOVED_FROM_SCENE = "removedFromSceneNode";

    explicit Event(std::string type, bool bubbles = false);

    // The remaining listeners of the current dispatcher run, then the event
    // goes no further.
    void stopPropagation() noexcept { _stopsPropagation = true; }
    // Not even the current dispatcher's remaining listeners run.
    void stopImmediatePropagation() noexcept {
        _stopsPropagation = true;
        _stopsImmediatePropagation = true;
    }
    // Clears target, current target and both stop flags.
    Event& reset() noexcept;

    const std::string& type() const noexcept { return _type; }
    bool bubbles() const noexcept { return _bubbles; }
    // The dispatcher on which dispatchEvent was called (none before the first
    // dispatch and after reset).
    IEventDispatcher* target() const noexcept { return _target; }
    // The same dispatcher as the framework's class, so that the framework can
    // tell its nodes by their registered class without a cross cast.
    EventDispatcher* targetDispatcher() const noexcept { return _targetDispatcher; }
    // The dispatcher whose listeners are running.
    IEventDispatcher* currentTarget() const noexcept { return _currentTarget; }
    // The target as the class that sends the event, or null.
    template <class T>
    T* targetAs() const noexcept {
        return dynamic_cast<T*>(_target);
    }

    // True while a dispatch of this very object is under way; senders that
    // would reset it then use a fresh object instead.
    bool isDispatching() const noexcept { return _dispatchDepth > 0; }

    // "[Event type=\"t\" bubbles=false]" with the class's short name.
    std::string toString() const override;

private:
    friend class EventDispatcher;
    friend class ::quandrel::QuandrelInternal;

    // A type's bit in a dispatcher's summary of the types it has lists for:
    // from the text alone (types may share a bit; never from an address).
    static uint64_t bitOf(std::string_view type) noexcept;

    // A node-tree type's number (1 to 4) from its text; 0 for any other
    // type. Kept by events and listener maps, so that a dispatch of a tree
    // event compares a number, not the characters.
    static uint8_t treeNumberOf(std::string_view type) noexcept;

    void setTarget(EventDispatcher* target) noexcept;
    void setCurrentTarget(IEventDispatcher* target) noexcept { _currentTarget = target; }
    bool stopsPropagation() const noexcept { return _stopsPropagation; }
    bool stopsImmediatePropagation() const noexcept { return _stopsImmediatePropagation; }

    IEventDispatcher* _target = nullptr;
    EventDispatcher* _targetDispatcher = nullptr;
    IEventDispatcher* _currentTarget = nullptr;
    std::string _type;
    // bitOf(_type), kept: the type never changes.
    uint64_t _typeBit = 0;
    // treeNumberOf(_type), kept.
    uint8_t _treeNumber = 0;
    bool _bubbles = false;
    bool _stopsPropagation = false;
    bool _stopsImmediatePropagation = false;
    int32_t _dispatchDepth = 0;
};

}  // namespace quandrel::event
