#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/animation/Animated.h"

namespace engine::animation {

// Numeric properties of one target moved from their values at the start to
// given end values over a duration, with an easing, after a delay, repeated
// (0 repetitions: for ever) and optionally reversed on every second run.
//
// A property is a getter and a setter, so a tween reaches any value of any
// object; the start value is read once, when the tween first starts. The
// target serves only to find and remove an object's tweens on a clock
// (AnimationClock::removeTweens): the tween never touches it, and a setter
// whose object may go first must check that it is still there (capture a
// weak pointer).
//
// Easings map the run's share t (0 … 1): linear t; ease-in t³; ease-out
// (t − 1)³ + 1; ease-in-out ease-in on the first half and ease-out on the
// second; ease-out-in the other way round.
//
// A step past the end carries its rest into the next repetition; a tween
// repeating for ever skips whole runs of a long step rather than playing
// them one by one.
class Tween : public Animated {
public:
    enum class Easing : uint8_t { Linear, EaseIn, EaseOut, EaseInOut, EaseOutIn };
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;
    using Callback = std::function<void()>;

    // A duration below 0.0001 s is taken as 0.0001 s.
    Tween(const void* target, double duration, Easing easing = Easing::Linear);

    const void* target() const noexcept { return _target; }
    double duration() const noexcept { return _duration; }
    Easing easing() const noexcept { return _easing; }
    static double ease(Easing easing, double t) noexcept;

    // Argument errors for an empty getter or setter.
    void animate(Getter get, Setter set, double endValue);

    double delay() const noexcept { return _delay; }
    // Only before the tween has started.
    void setDelay(double seconds) noexcept;
    // Runs in all; 0 for ever. 1 at first.
    int32_t repeatCount() const noexcept { return _repeatCount; }
    void setRepeatCount(int32_t count) noexcept { _repeatCount = count < 0 ? 1 : count; }
    double repeatDelay() const noexcept { return _repeatDelay; }
    void setRepeatDelay(double seconds) noexcept { _repeatDelay = seconds > 0 ? seconds : 0; }
    // Every second run goes from the end values back to the start values.
    bool reverse() const noexcept { return _reverse; }
    void setReverse(bool value) noexcept { _reverse = value; }

    void onStart(Callback callback) { _onStart = std::move(callback); }
    void onUpdate(Callback callback) { _onUpdate = std::move(callback); }
    void onRepeat(Callback callback) { _onRepeat = std::move(callback); }
    void onComplete(Callback callback) { _onComplete = std::move(callback); }

    // Seconds into the current run (negative during a delay).
    double currentTime() const noexcept { return _currentTime; }
    // The eased share of the current run that the properties show.
    double progress() const noexcept { return _progress; }
    bool isComplete() const override { return _complete; }

    void advanceTime(double seconds) override;

private:
    struct Property {
        Getter get;
        Setter set;
        double start = 0;
        double end = 0;
    };
    void step(double seconds, double& carry);

    const void* _target;
    double _duration;
    Easing _easing;
    std::vector<Property> _properties;
    double _delay = 0;
    double _currentTime = 0;
    double _progress = 0;
    int32_t _repeatCount = 1;
    double _repeatDelay = 0;
    int64_t _cycle = 0;
    bool _reverse = false;
    bool _started = false;
    bool _complete = false;
    Callback _onStart;
    Callback _onUpdate;
    Callback _onRepeat;
    Callback _onComplete;
};

}  // namespace engine::animation
