#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::board {

// The six directions from a hex cell to its neighbours, clockwise from
// `Forward` (up the screen, flat-topped cells). The same values serve as the
// rotation of a sector tile. All arithmetic works on the index.
class HexDirection : public orvik::enum_::Enum {
    ORVIK_CLASS(HexDirection)
public:
    HexDirection() = default;
    HexDirection(double angle, int32_t col, int32_t row) : angle(angle), col(col), row(row) {}

    static const std::shared_ptr<HexDirection>& Forward();
    static const std::shared_ptr<HexDirection>& ForwardRight();
    static const std::shared_ptr<HexDirection>& BackwardRight();
    static const std::shared_ptr<HexDirection>& Backward();
    static const std::shared_ptr<HexDirection>& BackwardLeft();
    static const std::shared_ptr<HexDirection>& ForwardLeft();
    // The six directions in declared order: one list, built on first use and
    // the same on every call. It is shared by every caller on both threads,
    // so it is read-only: copy it to change or keep it.
    static const std::vector<std::shared_ptr<HexDirection>>& all();

    // This direction turned by d, and the inverse turn.
    const std::shared_ptr<HexDirection>& rotate(const HexDirection& d) const;
    const std::shared_ptr<HexDirection>& unrotate(const HexDirection& d) const;
    const std::shared_ptr<HexDirection>& next() const;
    const std::shared_ptr<HexDirection>& previous() const;
    const std::shared_ptr<HexDirection>& invert() const;

    // The direction for an angle in radians: the nearest one, or (closest
    // false) the one within 0.001 of the normalised angle, or null.
    static std::shared_ptr<HexDirection> getDirectionForAngle(double angle, bool closest = true);

    const double angle = 0;
    const int32_t col = 0;
    const int32_t row = 0;
};

}  // namespace tavimore::model::board
