/*
 * Counts fingers down and up, and decides only when as many have gone up as came down. A failure
 * on the way is just noted in _failed until then.
 */
#include "engine/input/TwoFingerTapRecognizer.h"

#include <cmath>

namespace engine::input {

TwoFingerTapRecognizer::TwoFingerTapRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target)
    : GestureRecognizer(target) {}

bool TwoFingerTapRecognizer::touchBegan(const Touch& touch) {
    if (_failed) return false;
    // Once a finger has gone up, a new one fails the gesture too, so two single taps in a row
    // don't pass.
    if (_down >= 2 || _up > 0) {
        _failed = true;
        return false;
    }
    if (_down == 0) _downTime = touch.timestamp();
    ++_down;
    // Each finger adds half its position: downs at x 100 and 140 give 50 + 70 = 120, the middle.
    _x += touch.globalX() / 2;
    _y += touch.globalY() / 2;
    return true;
}

void TwoFingerTapRecognizer::touchMoved(const Touch& touch) {
    if (std::hypot(touch.globalX() - touch.beganGlobalX(), touch.globalY() - touch.beganGlobalY()) > _slop) {
        _failed = true;
    }
}

void TwoFingerTapRecognizer::touchEnded(const Touch& touch) {
    ++_up;
    if (_down < 2 || touch.timestamp() - _downTime > _maxDuration) _failed = true;
    if (_up < _down) return;
    // Every followed finger is up: a tap of two, or nothing.
    if (_failed) {
        setState(State::Failed);
        return;
    }
    setLocation(_x, _y);
    setState(State::Recognized);
}

void TwoFingerTapRecognizer::reset() {
    _down = 0;
    _up = 0;
    _x = 0;
    _y = 0;
    _failed = false;
}

}  // namespace engine::input
