#pragma once

#include <memory>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/notice/Notice.h"

namespace engine::input {
class TouchProcessor;
}

namespace engine::notice {

// "touch": sent, bubbling, to the target of a touch that changed, with the
// touches that changed in that step. A listener picks its own with
// touch(object, phase): the touches whose target lies inside the object.
// A listener that stops the propagation keeps the notice from the
// ancestors above it (a button inside a panel that pans).
class TouchNotice : public Notice {
public:
    static constexpr const char* TOUCH = "touch";

    TouchNotice() : Notice(TOUCH, true) {}

    const std::vector<std::shared_ptr<input::Touch>>& touches() const noexcept { return _touches; }
    // The first changed touch on the object (or inside it) in that phase, or null.
    input::Touch* touch(const displaylist::DisplayObject& object) const noexcept;
    input::Touch* touch(const displaylist::DisplayObject& object, input::TouchPhase phase) const noexcept;

private:
    friend class input::TouchProcessor;
    std::vector<std::shared_ptr<input::Touch>> _touches;
};

}  // namespace engine::notice
