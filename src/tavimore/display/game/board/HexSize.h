#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"
#include "runtime/geom/Point.h"

namespace tavimore::display::game::board {

// The two sizes the board is drawn in: `Normal` for the zoomed-in board,
// `Small` for the zoomed-out one. Each holds the geometry of its
// flat-topped hexagon (the neighbour in direction Forward lies straight
// above; y grows downwards) and the two rings of hex spots on which a
// sector tile places its planets, orbital and fleet markers.
//
// All lengths are board units; `height` and the secondary spots use
// Constants::SQRT3, as the point-to-cell conversion does, so that they
// agree to the last digit.
class HexSize : public orvik::enum_::Enum {
    ORVIK_CLASS(HexSize)
public:
    using Points = std::array<runtime::geom::Point, 6>;

    HexSize() = default;
    HexSize(double edgeLength, double primaryRatio, double secondaryRatio, int32_t rotationDashes);

    static const std::shared_ptr<HexSize>& Normal();
    static const std::shared_ptr<HexSize>& Small();
    // Normal, Small.
    static const std::vector<std::shared_ptr<HexSize>>& all();

    // Side length e.
    const double edgeLength = 0;
    // 2e, corner to corner.
    const double width = 0;
    // SQRT3 × e, flat side to flat side.
    const double height = 0;
    // The corners around the centre, clockwise from the top-left one: entry i
    // is the first corner (clockwise) of the side facing HexDirection i.
    const Points offsets{};
    // The corners scaled by primaryRatio: the spots towards the corners.
    const double primaryRatio = 0;
    const Points primaryOffsets{};
    // Points 0.5 × height × secondaryRatio from the centre, clockwise from
    // straight up in steps of 60°: the spots towards the sides' middles.
    const double secondaryRatio = 0;
    const Points secondaryOffsets{};
    // Dashes in each sixth of the rotation ring.
    const int32_t rotationDashes = 0;
};

}  // namespace tavimore::display::game::board
