#pragma once

namespace quandrel::tween {

class AbstractTweenNode;

// Static members only.
class TweenUtil {
public:
    TweenUtil() = delete;

    // Positive infinity for an endless tween; delay + duration for one cycle;
    // otherwise delay + repeatCount × duration + (repeatCount − 1) × repeatDelay.
    static double totalDuration(const AbstractTweenNode& tween) noexcept;
};

}  // namespace quandrel::tween
