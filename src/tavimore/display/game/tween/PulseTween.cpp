/*
 * Steps a per-thread triangle wave from wrapped elapsed time.
 */
#include "tavimore/display/game/tween/PulseTween.h"

#include <cmath>

namespace tavimore::display::game::tween {

PulseTween& PulseTween::instance() {
    thread_local PulseTween tween;
    return tween;
}

void PulseTween::advanceTime(double seconds) noexcept {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        return;
    }
    _time = std::fmod(_time + seconds, 2 * DURATION);
    // Every second repetition runs backwards.
    double t = _time < DURATION ? _time / DURATION : (2 * DURATION - _time) / DURATION;
    // At _time 3.75, t is (5 − 3.75) / 2.5 = 0.5, which gives a pulse of 0.83.
    _pulse = FROM + (TO - FROM) * t;
}

}  // namespace tavimore::display::game::tween
