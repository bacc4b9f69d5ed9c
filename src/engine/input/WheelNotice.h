#pragma once

#include "engine/notice/Notice.h"
#include "runtime/geom/Point.h"

namespace engine::displaylist {
class DisplayObject;
}

namespace engine::input {

// "mouseWheel": sent, bubbling, to the object under the mouse when its wheel
// (or a touchpad's two-finger scroll) turns. Deltas count wheel notches
// (fractions from precise devices): a positive deltaY turned the wheel away
// from the user, which scrolls a page towards its top; a positive deltaX
// scrolls towards the right. The position is in stage space.
class WheelNotice : public notice::Notice {
public:
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    WheelNotice(double stageX, double stageY, double deltaX, double deltaY)
        : notice::Notice(MOUSE_WHEEL, true), _x(stageX), _y(stageY), _deltaX(deltaX), _deltaY(deltaY) {}

    double stageX() const noexcept { return _x; }
    double stageY() const noexcept { return _y; }
    double deltaX() const noexcept { return _deltaX; }
    double deltaY() const noexcept { return _deltaY; }
    // The position in an object's space.
    runtime::geom::Point location(const displaylist::DisplayObject& space) const;

private:
    double _x;
    double _y;
    double _deltaX;
    double _deltaY;
};

}  // namespace engine::input
