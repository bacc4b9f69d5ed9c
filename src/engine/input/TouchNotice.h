#pragma once

#include <memory>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/notice/Notice.h"

namespace engine::input {

// "touch": sent, bubbling, to the target of a touch that changed, with the
// touches that changed in that step. A listener picks its own with
// touch(object, phase): the touches whose target lies inside the object.
// A listener that stops the propagation keeps the notice from the
// ancestors above it (a button inside a panel that pans).
class TouchNotice : public notice::Notice {
public:
    static constexpr const char* TOUCH = "touch";

    TouchNotice() : notice::Notice(TOUCH, true) {}

    const std::vector<std::shared_ptr<Touch>>& touches() const noexcept { return _touches; }
    // The first changed touch on the object (or inside it) in that phase, or null.
    Touch* touch(const displaylist::DisplayObject& object) const noexcept;
    Touch* touch(const displaylist::DisplayObject& object, TouchPhase phase) const noexcept;

private:
    friend class TouchProcessor;
    std::vector<std::shared_ptr<Touch>> _touches;
};

}  // namespace engine::input
