/*
 * Moves properties from their start to their end values over a duration, with easing, delay and
 * repeats. advanceTime feeds step until no time is left over, one run at a time. _currentTime is
 * negative while a delay is running, and the start values are read once, when the first run
 * begins.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "runtime/error/ArgumentError.h"

namespace engine::animation {

namespace {

// Lower bound that keeps a zero or negative duration from becoming the divisor in step.
constexpr double kShortestDuration = 0.0001;

double easeIn(double t) noexcept {
    return t * t * t;
}
double easeOut(double t) noexcept {
    const double u = t - 1;
    return u * u * u + 1;
}

}  // namespace

Tween::Tween(const void* target, double duration, Easing easing)
    : _target(target), _duration(std::max(duration, kShortestDuration)), _easing(easing) {}

double Tween::ease(Easing easing, double t) noexcept {
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::EaseIn: return easeIn(t);
        case Easing::EaseOut: return easeOut(t);
        // At t = 0.25 this gives 0.5 * 0.125 = 0.0625, and at 0.75 it gives 0.9375; EaseOutIn
        // gives 0.4375 and 0.5625.
        case Easing::EaseInOut: return t < 0.5 ? 0.5 * easeIn(2 * t) : 0.5 * easeOut(2 * t - 1) + 0.5;
        case Easing::EaseOutIn: return t < 0.5 ? 0.5 * easeOut(2 * t) : 0.5 * easeIn(2 * t - 1) + 0.5;
    }
    return t;
}

void Tween::animate(Getter get, Setter set, double endValue) {
    if (!get || !set) {
        throw runtime::error::ArgumentError("a tweened property needs a getter and a setter");
    }
    Property p;
    p.get = std::move(get);
    p.set = std::move(set);
    p.end = endValue;
    // A property added before the start gets its start value in step; one added later must read it
    // now.
    if (_started) {
        p.start = p.get();
    }
    _properties.push_back(std::move(p));
}

void Tween::setDelay(double seconds) noexcept {
    if (_started) {
        return;
    }
    // Takes the old delay back before applying the new one, so time already waited counts: 0.5 s
    // into a 2 s delay, changing to 3 s moves -1.5 to -2.5.
    _currentTime += _delay;
    _delay = seconds > 0 ? seconds : 0;
    _currentTime -= _delay;
}

void Tween::advanceTime(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds) || _complete) {
        return;
    }
    double carry = seconds;
    while (carry > 0 && !_complete) {
        const double now = carry;
        carry = 0;
        step(now, carry);
    }
}

void Tween::step(double seconds, double& carry) {
    const double previous = _currentTime;
    const double rest = _duration - _currentTime;
    if (seconds > rest) {
        carry = seconds - rest;
        if (_repeatCount == 0) {
            // Whole runs of a long step change nothing that shows; skip them.
            const double run = _duration + _repeatDelay;
            // With duration 1, repeat delay 0.5 and a 10 s step from 0, carry is 9 and skipped is
            // 6; five runs are dropped, leaving 1.5 s for one last full run. _cycle still counts
            // them, so the direction stays right.
            const double skipped = std::floor(carry / run);
            if (skipped > 1) {
                carry -= (skipped - 1) * run;
                _cycle += static_cast<int64_t>(skipped - 1);
            }
        }
    }
    _currentTime = std::min(_currentTime + seconds, _duration);
    if (_currentTime < 0) {
        return;
    }
    if (!_started) {
        _started = true;
        for (Property& p : _properties) {
            p.start = p.get();
        }
        if (_onStart) {
            _onStart();
        }
    }
    const double share = _currentTime / _duration;
    // Odd cycles mirror the time, not the eased value: a share of 0.25 is eased as 0.75.
    const bool backwards = _reverse && _cycle % 2 == 1;
    _progress = ease(_easing, backwards ? 1 - share : share);
    for (Property& p : _properties) {
        p.set(p.start + (p.end - p.start) * _progress);
    }
    if (_onUpdate) {
        _onUpdate();
    }
    if (previous < _duration && _currentTime >= _duration) {
        // A count of 0 repeats without end; a count of 3 falls to 2, then 1, and the third run
        // completes.
        if (_repeatCount == 0 || _repeatCount > 1) {
            _currentTime = -_repeatDelay;
            ++_cycle;
            if (_repeatCount > 1) {
                --_repeatCount;
            }
            if (_onRepeat) {
                _onRepeat();
            }
        } else {
            _complete = true;
            // Time beyond the end is dropped.
            carry = 0;
            if (_onComplete) {
                _onComplete();
            }
        }
    }
}

}  // namespace engine::animation
