/*
 * Steps one colony-ship angle per thread, deriving it from wrapped elapsed time.
 */
#include "tavimore/display/game/tween/ColonizationShipsTween.h"

#include <cmath>
#include <numbers>

namespace tavimore::display::game::tween {

ColonizationShipsTween& ColonizationShipsTween::instance() {
    thread_local ColonizationShipsTween tween;
    return tween;
}

void ColonizationShipsTween::advanceTime(double seconds) noexcept {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        return;
    }
    // From 5.5 s, a 1 s step wraps to 0.5 s, an angle of π/6.
    _time = std::fmod(_time + seconds, DURATION);
    _angle = 2 * std::numbers::pi * _time / DURATION;
}

}  // namespace tavimore::display::game::tween
