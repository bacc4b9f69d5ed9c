#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/animation/Animated.h"

namespace engine::animation {

// A clock that moves what it holds on by the time it is given: tweens, and
// other clocks nested in it (removing a clock stops everything under it).
//
// `main()` is the thread's shared clock: a started engine advances it once
// per frame by the frame's seconds, right after the touches and before the
// frame listeners. Displays take the clock they run on as an argument,
// defaulting to the main one, so tests drive them with a clock of their own.
//
// A step advances the objects held when it began, in the order they were
// added; one added meanwhile first moves at the next step, one removed
// meanwhile no more. A step allocates nothing. Main thread only.
class AnimationClock : public Animated {
public:
    AnimationClock() = default;
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    static AnimationClock& main();

    // An argument error for null; an object held already is not added twice.
    void add(std::shared_ptr<Animated> object);
    // Nothing when it is not held.
    void remove(const Animated* object);
    bool contains(const Animated* object) const noexcept;
    // Every tween (engine::animation::Tween) of that target.
    void removeTweens(const void* target);
    bool containsTweens(const void* target) const noexcept;
    // Drops everything.
    void purge();
    size_t size() const noexcept;

    // Seconds advanced so far.
    double elapsedTime() const noexcept { return _elapsedTime; }
    // Nothing for a step that is not positive and finite.
    void advanceTime(double seconds) override;

private:
    void compact();

    std::vector<std::shared_ptr<Animated>> _objects;
    double _elapsedTime = 0;
    int _advancing = 0;
    bool _holes = false;
};

}  // namespace engine::animation
