#pragma once

#include <cstdint>

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace tavimore::display::game::board {

class HexSize;

// The coordinate space every board layer of one size shares: a board of
// radius R holds the cells (column c, row r) with |c| < R, |r| < R and
// |c + r| < R around cell (0, 0) in the middle; the layer is just large
// enough for all of them plus the reach of the hex grid's edge images
// (ANCHOR_X, ANCHOR_Y on every side). Plain value; the results are filled
// into the caller's point or rectangle.
class BoardGeometry {
public:
    // How far a grid edge image reaches past a corner, and half its thickness.
    static constexpr double ANCHOR_X = 4;
    static constexpr double ANCHOR_Y = 5.5;
    // The radius of every board layer of the game screen.
    static constexpr int32_t BOARD_RADIUS = 8;

    struct Cell {
        int32_t col = 0;
        int32_t row = 0;
        bool operator==(const Cell&) const = default;
    };

    // A radius below 1 is the argument error "hexRadius has to be a positive value".
    BoardGeometry(const HexSize& size, int32_t hexRadius = BOARD_RADIUS);

    const HexSize& size() const noexcept { return *_size; }
    int32_t hexRadius() const noexcept { return _radius; }
    // width × (1.5 R − 0.5) + 2 ANCHOR_X.
    double layerWidth() const noexcept { return _w; }
    // (2 (R − 1) + 1) × height + 2 ANCHOR_Y.
    double layerHeight() const noexcept { return _h; }

    bool isOnBoard(int32_t col, int32_t row) const noexcept;
    runtime::geom::Point& cellCenter(int32_t col, int32_t row, runtime::geom::Point& result) const noexcept;
    runtime::geom::Point cellCenter(int32_t col, int32_t row) const;
    // The hexagon's box: width × height around the centre.
    runtime::geom::Rectangle& cellBounds(int32_t col, int32_t row, runtime::geom::Rectangle& result) const noexcept;
    runtime::geom::Rectangle cellBounds(int32_t col, int32_t row) const;
    // The cell under a point of the layer, by cube rounding (halves round
    // upwards; the coordinate furthest from its rounding is corrected, r on
    // ties). The cell may lie off the board: callers look it up.
    Cell cellForPoint(double x, double y) const noexcept;
    // The cell of fractional axial coordinates (q, r): each cube coordinate
    // (q, r, s = −q − r) rounded, halves upwards (−2.5 gives −2); then q is
    // corrected when its rounding moved it strictly the most, else s when it
    // moved more than r, else r (ties included). Coordinates beyond ±2e9
    // (and NaN) give a cell far off any board.
    static Cell roundCube(double q, double r) noexcept;

private:
    const HexSize* _size;
    int32_t _radius;
    double _w;
    double _h;
};

}  // namespace tavimore::display::game::board
