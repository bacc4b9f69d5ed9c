#pragma once

namespace engine::animation {

// Something that moves on with time: a tween, or a clock nested in another
// clock. Its clock advances it by the seconds of each step and drops it once
// it reports that it is complete.
class Animated {
public:
    virtual ~Animated() = default;

    virtual void advanceTime(double seconds) = 0;
    // Nothing left to do; the clock drops it after the step that completed it.
    virtual bool isComplete() const { return false; }
};

}  // namespace engine::animation
