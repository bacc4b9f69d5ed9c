/*
 * Plays a leg as three consecutive phases driven by one running time. setup() stores the geometry
 * and hides everything, then advanceTime() turns the elapsed time into a progress of 0 to 1 per
 * phase and passes it to the drawing helpers. A progress of 0 means not begun and 1 means
 * finished, and a done flag per phase makes the finishing step happen once, even when one large
 * time step skips whole phases.
 */
#include "tavimore/display/navigation/screens/game/controllers/LineAnimationTween.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/animation/Tween.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/navigation/screens/game/controllers/FrameClip.h"

namespace tavimore::display::navigation::screens::game::controllers {

void LineAnimationTween::setup(double x1, double y1, double x2, double y2,
                               std::shared_ptr<engine::ui::ThreeSliceImage> line, double lineDuration,
                               std::shared_ptr<FrameClip> startClip, double startDuration,
                               std::shared_ptr<FrameClip> endClip, double endDuration) {
    _x1 = x1;
    _y1 = y1;
    _x2 = x2;
    _y2 = y2;
    // The line is 8 longer than the distance between the points: from (0, 0) to (30, 40) the
    // distance is 50 and _length is 58. drawLine() subtracts the 8 again to get the direction.
    _length = std::hypot(x2 - x1, y2 - y1) + 8;
    _line = std::move(line);
    _lineDuration = lineDuration;
    _lineDone = false;
    if (_line) {
        _line->setPosition(x1, y1);
        _line->setWidth(0);
        // The bearing (0 upward, clockwise) less a quarter turn: the image's x axis along the leg.
        _line->setRotation(std::atan2(x2 - x1, -(y2 - y1)) - std::numbers::pi / 2);
    }
    _startClip = std::move(startClip);
    _endClip = std::move(endClip);
    _startDuration = _startClip ? startDuration : 0;
    _endDuration = _endClip ? endDuration : 0;
    _startDone = !_startClip;
    _endDone = !_endClip;
    const double xs[2] = {x1, x2};
    const double ys[2] = {y1, y2};
    FrameClip* clips[2] = {_startClip.get(), _endClip.get()};
    for (int i = 0; i < 2; ++i) {
        if (!clips[i]) continue;
        clips[i]->rewind();
        clips[i]->setPosition(xs[i], ys[i]);
        clips[i]->setVisible(false);
    }
    _time = 0;
    _started = false;
    _complete = false;
    _onStart = nullptr;
    _onComplete = nullptr;
}

void LineAnimationTween::clear() {
    _line.reset();
    _startClip.reset();
    _endClip.reset();
    _onStart = nullptr;
    _onComplete = nullptr;
    _complete = true;
}

void LineAnimationTween::drawClip(FrameClip* clip, double p, bool& done) {
    if (!clip || done || p == 0) return;
    if (p >= 1) {
        done = true;
        clip->setVisible(false);
        return;
    }
    clip->setVisible(true);
    clip->setClipTime(p);
}

void LineAnimationTween::drawLine(double p) {
    if (!_line || _lineDone || p == 0) return;
    if (p >= 1) {
        _lineDone = true;
        p = 1;
    }
    // q runs from 0 to 2: up to 1 the line grows from the start point, after that its tail moves
    // on while its head stays put. With _length 58, q = 0.5 gives width 29 at the start; q = 1.5
    // gives width 29 with the tail 29 along.
    const double q = 2 * engine::animation::Tween::ease(engine::animation::Tween::Easing::EaseOutIn, p);
    // When both points coincide, dividing by 1 gives a direction of 0 instead of a division by
    // zero.
    const double ux = (_x2 - _x1) / (_length - 8 > 0 ? _length - 8 : 1);
    const double uy = (_y2 - _y1) / (_length - 8 > 0 ? _length - 8 : 1);
    if (q <= 1) {
        _line->setPosition(_x1, _y1);
        _line->setWidth(_length * q);
    } else {
        const double along = _length * (q - 1);
        _line->setPosition(_x1 + ux * along, _y1 + uy * along);
        _line->setWidth(_length * (2 - q));
    }
}

void LineAnimationTween::advanceTime(double dt) {
    if (_complete) return;
    if (!_started) {
        _started = true;
        if (_onStart) _onStart();
        if (_complete) return;
    }
    _time += dt;
    const double total = totalTime();
    bool done = _time >= total;
    double start = 1, line = 1, end = 1;
    if (!done) {
        if (_time < _startDuration) {
            start = _time / _startDuration;
            line = end = 0;
        } else if (_time < _startDuration + _lineDuration) {
            line = (_time - _startDuration) / _lineDuration;
            end = 0;
        } else {
            end = _endDuration > 0 ? (_time - _startDuration - _lineDuration) / _endDuration : 1;
        }
    }
    drawClip(_startClip.get(), start, _startDone);
    drawLine(line);
    drawClip(_endClip.get(), end, _endDone);
    if (!done) return;
    _complete = true;
    // Moved out and cleared first, so the callback may call setup() for the next leg and set a new
    // one.
    auto callback = std::move(_onComplete);
    _onComplete = nullptr;
    if (callback) callback();
}

}  // namespace tavimore::display::navigation::screens::game::controllers
