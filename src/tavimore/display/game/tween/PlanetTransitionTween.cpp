/*
 * Steps a per-thread clock and publishes it as a fraction of one run.
 */
#include "tavimore/display/game/tween/PlanetTransitionTween.h"

#include <cmath>

namespace tavimore::display::game::tween {

PlanetTransitionTween& PlanetTransitionTween::instance() {
    thread_local PlanetTransitionTween tween;
    return tween;
}

void PlanetTransitionTween::advanceTime(double seconds) noexcept {
    // An infinite or NaN step would leave _time NaN for good.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        return;
    }
    _time = std::fmod(_time + seconds, DURATION);
    _value = _time / DURATION;
}

}  // namespace tavimore::display::game::tween
