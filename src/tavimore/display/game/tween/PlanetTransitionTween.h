#pragma once

namespace tavimore::display::game::tween {

// The board's shared planet-surface clock: `planetTransition` runs linearly
// from 0 to 1 in DURATION seconds and starts again, endlessly. Planet
// displays take it modulo their frame count, so the jump back is invisible
// and every planet runs through its frames once per DURATION, each at its
// own phase. One instance per thread (only the display thread advances and
// reads it); 0 until first advanced. The program's start-up advances it by
// every frame's elapsed time.
class PlanetTransitionTween {
public:
    static constexpr double DURATION = 10;

    static PlanetTransitionTween& instance();

    double planetTransition() const noexcept { return _value; }
    // Seconds into the current run, in [0, DURATION).
    double time() const noexcept { return _time; }
    // Moves on by `seconds` (nothing for a negative or non-finite step).
    void advanceTime(double seconds) noexcept;

private:
    PlanetTransitionTween() = default;
    double _time = 0;
    double _value = 0;
};

}  // namespace tavimore::display::game::tween
