/*
 * Converts the stored stage position into the given object's own coordinates on each call, so the
 * result follows the object's current placement.
 */
#include "engine/input/WheelNotice.h"

#include "engine/displaylist/DisplayObject.h"

namespace engine::input {

runtime::geom::Point WheelNotice::location(const displaylist::DisplayObject& space) const {
    return space.globalToLocal(runtime::geom::Point(_x, _y));
}

}  // namespace engine::input
