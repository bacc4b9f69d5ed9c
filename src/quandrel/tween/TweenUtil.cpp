/*
 * Computes a tween's whole running time from its delay, duration, repeat count and repeat delay,
 * with a repeat count of 0 meaning endless.
 */
#include "quandrel/tween/TweenUtil.h"

#include <limits>

#include "quandrel/tween/AbstractTweenNode.h"

namespace quandrel::tween {

double TweenUtil::totalDuration(const AbstractTweenNode& tween) noexcept {
    const int32_t n = tween.repeatCount();
    if (n == 0) {
        return std::numeric_limits<double>::infinity();
    }
    if (n == 1) {
        return tween.delay() + tween.duration();
    }
    // Pauses fall only between cycles: delay 1, three cycles of 2 and a repeat delay of 0.5 give 1
    // + 6 + 1 = 8.
    return tween.delay() + n * tween.duration() + (n - 1) * tween.repeatDelay();
}

}  // namespace quandrel::tween
