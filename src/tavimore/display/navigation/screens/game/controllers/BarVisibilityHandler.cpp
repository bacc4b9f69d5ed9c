/*
 * Turns requests to show or hide the bar into a timed change of its stretch, then into a SHOW or
 * HIDE event. Requests meet in slide(), which either settles the matter at once or arms a slide
 * that advanceTime() carries out. A finished slide arms its settle timer, and the event goes out
 * when that timer ends. Slide, timers and events are kept as members, so state is always updated
 * before an event leaves, because a listener may call straight back in.
 */
#include "tavimore/display/navigation/screens/game/controllers/BarVisibilityHandler.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Tween.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/ActionBarControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers {

namespace {
// Steps land on the timers' ends up to rounding of the clock's sums.
constexpr double kEpsilon = 1e-9;
}  // namespace

BarVisibilityHandler::BarVisibilityHandler(ActionBarControllerNode& controller,
                                           std::shared_ptr<::tavimore::display::game::ui::actions::ActionBarDisplay> actionBar)
    : _controller(&controller), _actionBar(std::move(actionBar)) {}

BarVisibilityHandler::~BarVisibilityHandler() = default;

// Without a bar this reads 0, so the handler then behaves as if the bar were parked, yet still
// reports.
double BarVisibilityHandler::stretch() const { return _actionBar ? _actionBar->stretch() : 0; }

void BarVisibilityHandler::setStretch(double value) {
    if (_actionBar) _actionBar->setStretch(value);
}

void BarVisibilityHandler::dispatch(const char* type) {
    if (_disposed) return;
    // Compares pointers, not text, so callers must pass the event class's own SHOW or HIDE
    // constant.
    auto& event = type == event::ActionBarControllerEvent::SHOW ? _showEvent : _hideEvent;
    // A listener may cause the same event again while it is still being delivered; resetting the
    // kept object then would disturb that delivery.
    if (event.isDispatching()) {
        event::ActionBarControllerEvent fresh(type);
        _controller->dispatchEvent(fresh);
        return;
    }
    event.reset();
    _controller->dispatchEvent(event);
}

void BarVisibilityHandler::show(bool animated) { slide(animated, 1); }

void BarVisibilityHandler::hide(bool animated) { slide(animated, 0); }

void BarVisibilityHandler::slide(bool animated, double target) {
    const char* arrive = target == 1 ? event::ActionBarControllerEvent::SHOW : event::ActionBarControllerEvent::HIDE;
    const char* leave = target == 1 ? event::ActionBarControllerEvent::HIDE : event::ActionBarControllerEvent::SHOW;
    if (!animated) {
        if (_sliding) {
            const bool sameWay = _target == target;
            finishSlide();
            // The settle timer just started reports this end.
            if (sameWay) return;
        }
        setStretch(target);
        dispatch(arrive);
        return;
    }
    if (_sliding && _target == target) return;
    if (_sliding) {
        _sliding = false;
        dispatch(leave);
    }
    // Exact comparison works because finishSlide() stores the target itself. A pending settle
    // timer will report this end, so reporting here too would send it twice.
    if (stretch() == target) {
        const bool settling = target == 1 ? afterShowPending() : afterHidePending();
        if (!settling) dispatch(arrive);
        return;
    }
    startSlide(target);
}

void BarVisibilityHandler::startSlide(double target) {
    _sliding = true;
    _target = target;
    // Starts from wherever the bar stands, so a reversed slide does not jump; it still takes the
    // full duration, however short the way.
    _from = stretch();
    _elapsed = 0;
    const double otherTimer = target == 1 ? _afterHide : _afterShow;
    // An idle timer holds -1, which becomes no wait. With 0.3 s left on the other timer, the slide
    // rests for 0.3 s and sets off just as that event is sent.
    _wait = std::max(0.0, otherTimer);
}

void BarVisibilityHandler::finishSlide() {
    _sliding = false;
    setStretch(_target);
    if (_target == 1) _afterShow = SETTLE_DELAY;
    else _afterHide = SETTLE_DELAY;
}

// Cuts the step at each moment where something ends. A step of 1.0 on a fresh slide is spent as
// 0.35 sliding, 0.5 settling and 0.15 idle, so one long step gives the same events as many short
// ones.
void BarVisibilityHandler::advanceTime(double seconds) {
    double left = seconds;
    while (!_disposed && left > 0) {
        // The next moment something happens, or the end of the step.
        double step = left;
        if (_sliding) step = std::min(step, _wait > 0 ? _wait : SLIDE_DURATION - _elapsed);
        if (afterShowPending()) step = std::min(step, _afterShow);
        if (afterHidePending()) step = std::min(step, _afterHide);
        step = std::max(step, 0.0);
        left -= step;
        if (_sliding) {
            if (_wait > 0) {
                _wait -= step;
                if (_wait <= kEpsilon) _wait = 0;
            } else {
                _elapsed += step;
            }
            // The elapsed check keeps the step that merely ends the wait from touching the
            // stretch.
            if (_wait <= kEpsilon && _elapsed > 0) {
                _wait = 0;
                const double t = std::min(1.0, _elapsed / SLIDE_DURATION);
                const auto easing =
                    _target == 1 ? engine::animation::Tween::Easing::EaseOut : engine::animation::Tween::Easing::EaseIn;
                setStretch(_from + (_target - _from) * engine::animation::Tween::ease(easing, t));
            }
        }
        // The timers run down before finishSlide() may arm one, so a new settle timer is not
        // charged for the step that ended the slide.
        if (afterShowPending()) _afterShow -= step;
        if (afterHidePending()) _afterHide -= step;
        if (_sliding && _wait == 0 && _elapsed >= SLIDE_DURATION - kEpsilon) finishSlide();
        if (afterShowPending() && _afterShow <= kEpsilon) {
            // Cleared before the event, so a listener that calls hide() finds no pending timer to
            // wait for.
            _afterShow = -1;
            dispatch(event::ActionBarControllerEvent::SHOW);
        }
        if (afterHidePending() && _afterHide <= kEpsilon) {
            _afterHide = -1;
            dispatch(event::ActionBarControllerEvent::HIDE);
        }
        if (step == 0 && left > 0 && !_sliding && !afterShowPending() && !afterHidePending()) break;
    }
}

void BarVisibilityHandler::dispose() {
    _disposed = true;
    _sliding = false;
    _afterShow = -1;
    _afterHide = -1;
    _actionBar.reset();
}

}  // namespace tavimore::display::navigation::screens::game::controllers
