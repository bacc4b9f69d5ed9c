#pragma once

#include "engine/event/Event.h"

namespace engine::event {

// One advanced frame: the seconds since the previous advanced frame.
class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(ENTER_FRAME), _passedTime(passedTime) {}
    double passedTime() const noexcept { return _passedTime; }

private:
    double _passedTime;
};

}  // namespace engine::event
