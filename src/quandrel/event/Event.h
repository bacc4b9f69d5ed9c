#pragma once

#include <array>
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

    // The four node-tree types as texts made once and kept for the program's
    // life: the framework's references start and stop listening with them on
    // every move of their node, and a dispatcher tells these very texts by
    // their place, with no look at their characters.
    static const std::string& addedToParentType() { return treeTypes()[ADDED_TO_PARENT_NUMBER]; }
    static const std::string& removedFromParentType() { return treeTypes()[REMOVED_FROM_PARENT_NUMBER]; }
    static const std::string& addedToSceneType() { return treeTypes()[ADDED_TO_SCENE_NUMBER]; }
    static const std::string& removedFromSceneType() { return treeTypes()[REMOVED_FROM_SCENE_NUMBER]; }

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

    // A node-tree type's number (1 to 4) from its text; 0 for any other type.
    static uint8_t treeNumberOf(std::string_view type) noexcept;
    // The number of a text that is one of the kept tree texts themselves
    // (told by its address among them); 0 for any other string, whatever it
    // holds.
    static uint8_t treeNumberAt(const std::string& type) noexcept {
        const auto& texts = treeTypes();
        const auto at = reinterpret_cast<std::uintptr_t>(&type);
        const auto first = reinterpret_cast<std::uintptr_t>(texts.data());
        if (at < first || at >= first + sizeof texts) {
            return 0;
        }
        const std::uintptr_t offset = at - first;
        return offset % sizeof(std::string) == 0 ? static_cast<uint8_t>(offset / sizeof(std::string)) : 0;
    }
    static constexpr uint8_t ADDED_TO_PARENT_NUMBER = 1;
    static constexpr uint8_t REMOVED_FROM_PARENT_NUMBER = 2;
    static constexpr uint8_t ADDED_TO_SCENE_NUMBER = 3;
    static constexpr uint8_t REMOVED_FROM_SCENE_NUMBER = 4;
    // Index 0 is no type (its number, 0, is "any other type").
    using TreeTypes = std::array<std::string, 5>;
    static const TreeTypes& treeTypes() {
        static const TreeTypes texts{"", ADDED_TO_PARENT, REMOVED_FROM_PARENT, ADDED_TO_SCENE, REMOVED_FROM_SCENE};
        return texts;
    }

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
