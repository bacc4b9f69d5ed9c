/*
 * Holds one touch's positions in stage space and converts them to an object's space on request.
 * The previous and began positions start equal to the current one, so a new touch shows no
 * movement.
 */
#include "engine/input/Touch.h"

#include "engine/displaylist/DisplayObjectContainer.h"

namespace engine::input {

Touch::Touch(int32_t id, double x, double y, double timestamp, std::shared_ptr<displaylist::DisplayObject> target)
    : _id(id),
      _x(x),
      _y(y),
      _previousX(x),
      _previousY(y),
      _beganX(x),
      _beganY(y),
      _timestamp(timestamp),
      _target(std::move(target)) {}

runtime::geom::Point Touch::location(const displaylist::DisplayObject* space) const {
    return space ? space->globalToLocal(runtime::geom::Point(_x, _y)) : runtime::geom::Point(_x, _y);
}

runtime::geom::Point Touch::previousLocation(const displaylist::DisplayObject* space) const {
    return space ? space->globalToLocal(runtime::geom::Point(_previousX, _previousY))
                 : runtime::geom::Point(_previousX, _previousY);
}

// Walks up the parents as they are at the time of the call, starting with the target itself;
// without a target the answer is false.
bool Touch::isTouching(const displaylist::DisplayObject& object) const noexcept {
    for (const displaylist::DisplayObject* o = _target.get(); o; o = o->parent()) {
        if (o == &object) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::input
