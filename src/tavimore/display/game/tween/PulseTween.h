#pragma once

namespace tavimore::display::game::tween {

// The board's shared pulse: `pulse` runs linearly from 0.66 to 1 in
// DURATION seconds and back again, endlessly (one full pulse takes twice
// DURATION). Readers sample it when they draw, so every pulsing thing moves
// in step. One instance per thread (only the display thread advances and
// reads it); it holds 0.66 until first advanced. The program's start-up
// advances it by every frame's elapsed time.
class PulseTween {
public:
    static constexpr double DURATION = 2.5;
    static constexpr double FROM = 0.66;
    static constexpr double TO = 1;

    static PulseTween& instance();

    double pulse() const noexcept { return _pulse; }
    // Seconds into the current back-and-forth, in [0, 2 × DURATION).
    double time() const noexcept { return _time; }
    // Moves on by `seconds` (nothing for a negative or non-finite step).
    void advanceTime(double seconds) noexcept;

private:
    PulseTween() = default;
    double _time = 0;
    double _pulse = FROM;
};

}  // namespace tavimore::display::game::tween
