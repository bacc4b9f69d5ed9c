#pragma once

#include <functional>
#include <utility>

#include "engine/animation/Animated.h"

namespace tavimore::display::navigation::screens::game::controllers {

// One reusable delayed call on a clock: `arm` sets the callback and the
// delay (replacing a pending one) and the owner adds it to its clock; once
// the delay has passed it calls back and reports itself complete, so the
// clock drops it until it is armed and added again.
class DelayedCall : public engine::animation::Animated {
public:
    void arm(double delay, std::function<void()> callback) {
        _remaining = delay;
        _callback = std::move(callback);
        _complete = false;
    }
    bool isComplete() const override { return _complete; }
    void advanceTime(double seconds) override {
        if (_complete) return;
        _remaining -= seconds;
        if (_remaining > 0) return;
        _complete = true;
        auto callback = std::move(_callback);
        _callback = nullptr;
        if (callback) callback();
    }

private:
    std::function<void()> _callback;
    double _remaining = 0;
    bool _complete = true;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
