#pragma once

namespace tavimore::display::game::tween {

// The board's shared colony-ship angle: `angle` runs linearly from 0 to 2π
// in DURATION seconds and starts again, endlessly (the jump back is a full
// turn, invisible as a rotation). One instance per thread (only the display
// thread advances and reads it); 0 until first advanced. The program's
// start-up advances it by every frame's elapsed time.
class ColonizationShipsTween {
public:
    static constexpr double DURATION = 6;

    static ColonizationShipsTween& instance();

    double angle() const noexcept { return _angle; }
    // Seconds into the current turn, in [0, DURATION).
    double time() const noexcept { return _time; }
    // Moves on by `seconds` (nothing for a negative or non-finite step).
    void advanceTime(double seconds) noexcept;

private:
    ColonizationShipsTween() = default;
    double _time = 0;
    double _angle = 0;
};

}  // namespace tavimore::display::game::tween
