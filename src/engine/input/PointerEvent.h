#pragma once

#include <cstdint>

namespace engine::input {

// One pointer change as the platform reports it: a finger or the mouse
// (id 0) going down, moving while down, or going up, at a point in window
// units. The engine turns these into touches on the display list.
struct PointerEvent {
    enum class Kind : uint8_t { Down, Move, Up };
    Kind kind = Kind::Down;
    int32_t id = 0;
    double x = 0;
    double y = 0;
};

}  // namespace engine::input
