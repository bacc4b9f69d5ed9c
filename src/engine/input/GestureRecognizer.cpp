/*
 * Turns touches into gesture notices. Touches arrive from a manager or from the target's own
 * notices, and both routes are meant to end in takeTouch, which keeps the list of followed ids and
 * calls the subclass's touchBegan, touchMoved or touchEnded. The subclasses answer with setState,
 * which sends the notice and, after a final state, calls reset. Pan and tap hold the id of their
 * one touch in `_touch`, with -1 for none, so touch ids must not be negative.
 */
#include "engine/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>

#include "engine/displaylist/DisplayObject.h"
#include "engine/input/TouchesManager.h"
#include "engine/input/TouchNotice.h"
#include "runtime/error/ArgumentError.h"

namespace engine::input {

GestureRecognizer::GestureRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target) : _target(target) {
    if (!target) {
        throw runtime::error::ArgumentError("target must not be null");
    }
    // The route is chosen once, here; a recogniser uses the manager or its own listener, not both.
    if (auto manager = TouchesManager::current()) {
        _manager = manager;
        manager->add(*this);
        return;
    }
    // The lambda holds a bare `this`, so the listener has to be removed before the recogniser
    // goes; dispose does that.
    _listener = target->addNoticeListener(input::TouchNotice::TOUCH, [this](notice::Notice& n) {
        if (auto* touch = dynamic_cast<input::TouchNotice*>(&n)) {
            onTouch(*touch);
        }
    });
}

GestureRecognizer::~GestureRecognizer() {
    dispose();
}

// Sends no notice, even with a gesture in progress, and calls no virtual method, since the
// destructor runs it when the subclass part is already gone. A second call finds nothing left to
// release.
void GestureRecognizer::dispose() {
    if (auto manager = _manager.lock()) {
        manager->remove(*this);
    } else if (auto target = _target.lock(); target && _listener) {
        target->removeNoticeListener(_listener);
    }
    _manager.reset();
    _listener = 0;
    _target.reset();
    _followed.clear();
    _state = State::Possible;
}

void GestureRecognizer::setEnabled(bool value) {
    if (value == _enabled) {
        return;
    }
    _enabled = value;
    if (!value) {
        if (inProgress()) {
            setState(State::Cancelled);
        }
        // Fingers still down are forgotten, so after enabling again only touches that begin anew
        // are followed.
        _followed.clear();
        // Needed even when nothing was in progress: a tap recogniser may be holding a first tap of
        // two.
        reset();
        _state = State::Possible;
    }
}

runtime::geom::Point GestureRecognizer::location(const displaylist::DisplayObject* space) const {
    return space ? space->globalToLocal(runtime::geom::Point(_x, _y)) : runtime::geom::Point(_x, _y);
}

void GestureRecognizer::setState(State state) {
    _state = state;
    const char* type = nullptr;
    switch (state) {
        case State::Began: type = GestureNotice::BEGAN; break;
        case State::Changed: type = GestureNotice::CHANGED; break;
        case State::Ended: type = GestureNotice::ENDED; break;
        case State::Cancelled: type = GestureNotice::CANCELLED; break;
        case State::Recognized: type = GestureNotice::RECOGNIZED; break;
        case State::Possible:
        case State::Failed: break;
    }
    if (type) {
        // Sent before the return to Possible, so a listener that reads state() sees the final
        // state, such as Ended.
        GestureNotice n(type, *this);
        dispatchNotice(n);
    }
    // Tests the parameter rather than `_state`, because a listener may have changed `_state` by
    // disabling the recogniser.
    if (state == State::Ended || state == State::Cancelled || state == State::Recognized ||
        state == State::Failed) {
        reset();
        _state = State::Possible;
    }
}

void GestureRecognizer::onTouch(input::TouchNotice& n) {
    auto target = _target.lock();
    if (!target || !_enabled) {
        return;
    }
    for (const auto& touch : n.touches()) {
        // Only the beginning is tested against the target; later phases are let through, and
        // takeTouch ignores those of touches it does not follow.
        if (touch->phase() == TouchPhase::Began && !touch->isTouching(*target)) {
            continue;
        }
        takeTouch(*touch);
        // A listener called from takeTouch may have disabled the recogniser.
        if (!_enabled) {
            return;
        }
    }
}

void GestureRecognizer::takeTouch(const Touch& touch) {
    if (!_enabled || _target.expired()) {
        return;
    }
    auto followed = std::find(_followed.begin(), _followed.end(), touch.id());
    if (touch.phase() == TouchPhase::Began) {
        if (followed != _followed.end() || (_filter && !_filter(touch))) {
            return;
        }
        if (touchBegan(touch)) {
            _followed.push_back(touch.id());
        }
        return;
    }
    if (followed == _followed.end()) {
        return;
    }
    if (touch.phase() == TouchPhase::Ended) {
        // Erased before the subclass is told, because its notice can reach a listener that clears
        // `_followed` and so invalidates the iterator.
        _followed.erase(followed);
        touchEnded(touch);
    } else {
        touchMoved(touch);
    }
}

PanRecognizer::PanRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target, double slop)
    : GestureRecognizer(target), _slop(slop) {}

bool PanRecognizer::touchBegan(const Touch& touch) {
    if (_touch >= 0) {
        // Either state leads to reset, which sets `_touch` to -1. The first finger stays in the
        // followed list, but its later moves no longer match and are ignored.
        if (_singleTouch) {
            setState(inProgress() ? State::Cancelled : State::Failed);
        }
        return false;
    }
    _touch = touch.id();
    setLocation(touch.globalX(), touch.globalY());
    return true;
}

void PanRecognizer::touchMoved(const Touch& touch) {
    if (touch.id() != _touch) {
        return;
    }
    runtime::geom::Point before = location();
    if (!inProgress()) {
        // With a slop of 10, a move by (6, 8) is exactly 10 and does not start the pan; (9, 12) is
        // 15 and starts it with offset (9, 12). A further move to (12, 12) then reports (3, 0).
        if (std::hypot(touch.globalX() - touch.beganGlobalX(), touch.globalY() - touch.beganGlobalY()) <= _slop) {
            return;
        }
        _offsetX = touch.globalX() - touch.beganGlobalX();
        _offsetY = touch.globalY() - touch.beganGlobalY();
        setLocation(touch.globalX(), touch.globalY());
        setState(State::Began);
        return;
    }
    _offsetX = touch.globalX() - before.x;
    _offsetY = touch.globalY() - before.y;
    setLocation(touch.globalX(), touch.globalY());
    setState(State::Changed);
}

void PanRecognizer::touchEnded(const Touch& touch) {
    if (touch.id() != _touch) {
        return;
    }
    // The last stretch up to the lift is reported as an offset too. A touch that never began a pan
    // fails without a notice.
    if (inProgress()) {
        runtime::geom::Point before = location();
        _offsetX = touch.globalX() - before.x;
        _offsetY = touch.globalY() - before.y;
        setLocation(touch.globalX(), touch.globalY());
        setState(State::Ended);
    } else {
        setState(State::Failed);
    }
}

void PanRecognizer::reset() {
    _touch = -1;
}

TapRecognizer::TapRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target, int32_t tapsRequired)
    : GestureRecognizer(target), _tapsRequired(tapsRequired < 1 ? 1 : tapsRequired) {}

bool TapRecognizer::touchBegan(const Touch& touch) {
    if (_touch >= 0) {
        // A second finger during a tap: no tap.
        setState(State::Failed);
        return false;
    }
    // The gap runs from the last lift to this press. With the default 0.4, a lift at 2.0 and a
    // press at 2.5 make this tap count as the first again.
    if (_taps > 0 && touch.timestamp() - _lastUpTime > _maxTapDelay) {
        _taps = 0;
    }
    _touch = touch.id();
    _downTime = touch.timestamp();
    setLocation(touch.globalX(), touch.globalY());
    return true;
}

void TapRecognizer::touchMoved(const Touch& touch) {
    if (touch.id() == _touch &&
        std::hypot(touch.globalX() - touch.beganGlobalX(), touch.globalY() - touch.beganGlobalY()) > _slop) {
        // Failing also drops the taps counted so far, and the rest of this touch is ignored.
        setState(State::Failed);
    }
}

void TapRecognizer::touchEnded(const Touch& touch) {
    if (touch.id() != _touch) {
        return;
    }
    // Freed here because a tap that is not yet the last one sets no state, so reset does not run;
    // the next press would otherwise look like a second finger.
    _touch = -1;
    if (touch.timestamp() - _downTime > _maxTapDuration ||
        std::hypot(touch.globalX() - touch.beganGlobalX(), touch.globalY() - touch.beganGlobalY()) > _slop) {
        setState(State::Failed);
        return;
    }
    ++_taps;
    _lastUpTime = touch.timestamp();
    setLocation(touch.globalX(), touch.globalY());
    // Not an equality test, since the required number can be lowered between two taps.
    if (_taps >= _tapsRequired) {
        setState(State::Recognized);
    }
}

void TapRecognizer::reset() {
    _touch = -1;
    _taps = 0;
}

}  // namespace engine::input
