#pragma once

#include "engine/event/Event.h"

namespace engine::event {

// The runtime stage's new size, in window units (not pixels).
class ResizeEvent : public Event {
public:
    ResizeEvent(double width, double height) : Event(RESIZE), _width(width), _height(height) {}
    double width() const noexcept { return _width; }
    double height() const noexcept { return _height; }

private:
    double _width;
    double _height;
};

}  // namespace engine::event
