/*
 * Derives an event's type bit and tree number from its text once, at construction, and sets or
 * clears the state that changes with each dispatch. Both derivations read the member _type,
 * declared before them, since the parameter has already been moved from.
 */
#include "quandrel/event/Event.h"

#include "quandrel/event/EventDispatcher.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::event {

ORVIK_DEFINE_CLASS(Event, "quandrel.event::Event", runtime::Object)

Event::Event(std::string type, bool bubbles)
    : _type(std::move(type)), _typeBit(bitOf(_type)), _treeNumber(treeNumberOf(_type)), _bubbles(bubbles) {}

uint8_t Event::treeNumberOf(std::string_view type) noexcept {
    static constexpr const char* kTypes[] = {ADDED_TO_PARENT, REMOVED_FROM_PARENT, ADDED_TO_SCENE, REMOVED_FROM_SCENE};
    // The position in kTypes plus one, so "addedToSceneNode" gives 3.
    for (uint8_t n = 0; n < 4; ++n) {
        if (type == kTypes[n]) {
            return static_cast<uint8_t>(n + 1);
        }
    }
    return 0;
}

uint64_t Event::bitOf(std::string_view type) noexcept {
    // FNV-1a, folded to one of 64 bits.
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : type) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    // The mask keeps the shift within 0 to 63.
    return uint64_t{1} << ((hash ^ (hash >> 32) ^ (hash >> 48)) & 63U);
}

// Leaves _dispatchDepth alone, so isDispatching stays true if a listener resets the event.
Event& Event::reset() noexcept {
    _target = nullptr;
    _targetDispatcher = nullptr;
    _currentTarget = nullptr;
    _stopsPropagation = false;
    _stopsImmediatePropagation = false;
    return *this;
}

void Event::setTarget(EventDispatcher* target) noexcept {
    _target = target;
    _targetDispatcher = target;
}

std::string Event::toString() const {
    return "[" + getClass().name() + " type=\"" + _type + "\" bubbles=" + (_bubbles ? "true" : "false") + "]";
}

}  // namespace quandrel::event
