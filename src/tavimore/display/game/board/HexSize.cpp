/*
 * Derives the whole geometry of a board hexagon from its side length, two ratios and a dash count.
 * The helpers return points relative to the hexagon's centre, and the constructor keeps their
 * results in constant fields for the displays to read.
 */
#include "tavimore/display/game/board/HexSize.h"

#include "orvik/enum/DefineEnum.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/Constants.h"

namespace tavimore::display::game::board {

namespace {

HexSize::Points corners(double e) {
    const double h = Constants::SQRT3 * e;
    return {runtime::geom::Point(-e / 2, -h / 2), runtime::geom::Point(e / 2, -h / 2), runtime::geom::Point(e, 0),
            runtime::geom::Point(e / 2, h / 2),   runtime::geom::Point(-e / 2, h / 2), runtime::geom::Point(-e, 0)};
}

HexSize::Points scaled(const HexSize::Points& points, double ratio) {
    HexSize::Points result;
    for (size_t i = 0; i < points.size(); ++i) {
        result[i].setTo(points[i].x * ratio, points[i].y * ratio);
    }
    return result;
}

// d is the distance from the centre to each spot. For Normal it is 0.5 × 259.8 × 0.45, about 58.5,
// which puts the second spot at (50.6, -29.2).
HexSize::Points sideSpots(double d) {
    const double s = Constants::SQRT3 / 2 * d;
    return {runtime::geom::Point(0, -d), runtime::geom::Point(s, -d / 2), runtime::geom::Point(s, d / 2),
            runtime::geom::Point(0, d),  runtime::geom::Point(-s, d / 2), runtime::geom::Point(-s, -d / 2)};
}

}  // namespace

// The constructor reads height and offsets while computing later fields, so both must stay
// declared ahead of those: members initialise in declaration order.
ORVIK_DEFINE_ENUM(HexSize, "com.veltrane.display.game.board::HexSize", (Normal, 150, 0.6, 0.45, 12),
                  (Small, 80, 0.56, 0.4, 6))

HexSize::HexSize(double edgeLength, double primaryRatio, double secondaryRatio, int32_t rotationDashes)
    : edgeLength(edgeLength),
      width(2 * edgeLength),
      height(Constants::SQRT3 * edgeLength),
      offsets(corners(edgeLength)),
      primaryRatio(primaryRatio),
      primaryOffsets(scaled(offsets, primaryRatio)),
      secondaryRatio(secondaryRatio),
      secondaryOffsets(sideSpots(0.5 * height * secondaryRatio)),
      rotationDashes(rotationDashes) {}

}  // namespace tavimore::display::game::board
