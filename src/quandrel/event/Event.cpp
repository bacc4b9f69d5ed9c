#include "quandrel/event/Event.h"

#include "quandrel/event/EventDispatcher.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::event {

ORVIK_DEFINE_CLASS(Event, "quandrel.event::Event", runtime::Object)

Event::Event(std::string type, bool bubbles) : _type(std::move(type)), _bubbles(bubbles) {}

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
