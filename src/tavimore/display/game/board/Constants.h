#pragma once

#include <cstdint>

namespace tavimore::display::game::board {

// Values every board display and controller shares.
class Constants {
public:
    Constants() = delete;

    // Deliberately this rounded value, not the full square root of 3: hex
    // heights, the side spots and the point-to-cell conversion all use it,
    // so that a cell's centre converts back to that very cell.
    static constexpr double SQRT3 = 1.73205080757;
    // The longest pause between the two taps of a double tap on the board.
    static constexpr int32_t DOUBLE_TAP_MS = 150;
};

}  // namespace tavimore::display::game::board
