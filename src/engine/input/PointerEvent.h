#pragma once

#include <cstdint>

namespace engine::input {

// One pointer change as the platform reports it: a finger or the mouse
// (id 0) going down, moving while down, or going up, at a point in window
// units. The engine turns these into touches on the display list. A turn of
// the mouse wheel (`Wheel`, at the mouse's place) carries its notches in
// deltaX and deltaY (see input::WheelNotice) and touches nothing.
struct PointerEvent {
    enum class Kind : uint8_t { Down, Move, Up, Wheel };
    Kind kind = Kind::Down;
    int32_t id = 0;
    double x = 0;
    double y = 0;
    double deltaX = 0;
    double deltaY = 0;
};

}  // namespace engine::input
