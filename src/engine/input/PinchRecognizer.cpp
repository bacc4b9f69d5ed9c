/*
 * Follows two touches in two slots and reports how their distance changes. The second touch fixes
 * the start distance; moves are measured against it until the threshold is passed, then against
 * the previous notice.
 */
#include "engine/input/PinchRecognizer.h"

#include <cmath>

namespace engine::input {

PinchRecognizer::PinchRecognizer(const std::shared_ptr<displaylist::DisplayObject>& target, double threshold)
    : GestureRecognizer(target), _threshold(threshold) {}

double PinchRecognizer::distance() const noexcept { return std::hypot(_xs[1] - _xs[0], _ys[1] - _ys[0]); }

bool PinchRecognizer::touchBegan(const Touch& touch) {
    if (_count >= 2) return false;
    _ids[_count] = touch.id();
    _xs[_count] = touch.globalX();
    _ys[_count] = touch.globalY();
    ++_count;
    if (_count == 2) {
        _startDistance = distance();
        _lastDistance = _startDistance;
        setLocation((_xs[0] + _xs[1]) / 2, (_ys[0] + _ys[1]) / 2);
    }
    return true;
}

void PinchRecognizer::touchMoved(const Touch& touch) {
    const int32_t i = touch.id() == _ids[0] ? 0 : (touch.id() == _ids[1] ? 1 : -1);
    if (i < 0) return;
    _xs[i] = touch.globalX();
    _ys[i] = touch.globalY();
    // A lone finger's position is still stored above, so the start distance is taken from where it
    // is when the second one lands.
    if (_count < 2) return;
    const double d = distance();
    setLocation((_xs[0] + _xs[1]) / 2, (_ys[0] + _ys[1]) / 2);
    if (!inProgress()) {
        if (std::abs(d - _startDistance) <= _threshold) return;
        _scale = _startDistance > 0 ? d / _startDistance : 1;
        _lastDistance = d;
        setState(State::Began);
        return;
    }
    // Scales multiply up: distances 100, 120, 150 give 1.2, then 1.25, together 1.5. A previous
    // distance of zero gives 1 instead of a division by zero.
    _scale = _lastDistance > 0 ? d / _lastDistance : 1;
    _lastDistance = d;
    setState(State::Changed);
}

void PinchRecognizer::touchEnded(const Touch& touch) {
    if (touch.id() != _ids[0] && touch.id() != _ids[1]) return;
    // Both slots are cleared by this, so the finger still down cannot take part in a new pinch.
    setState(inProgress() ? State::Ended : State::Failed);
}

void PinchRecognizer::reset() {
    _count = 0;
    _ids[0] = _ids[1] = -1;
    _scale = 1;
}

}  // namespace engine::input
