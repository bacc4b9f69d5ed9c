/*
 * Converts between hex cells and layer pixels, with cell (0, 0) at the layer's middle. The
 * constructor fixes the layer size once; cellCenter measures from half of it, cellBounds builds on
 * cellCenter, and cellForPoint reverses cellCenter, leaving the choice between neighbouring cells
 * to roundCube.
 */
#include "tavimore/display/game/board/BoardGeometry.h"

#include <cmath>
#include <cstdlib>

#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/board/Constants.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board {

namespace {

// To the nearest whole number, halves towards positive infinity (-2.5 → -2).
double roundHalfUp(double v) noexcept { return std::floor(v + 0.5); }

}  // namespace

// Keeps only the address of size, so that object must outlive this one.
BoardGeometry::BoardGeometry(const HexSize& size, int32_t hexRadius) : _size(&size), _radius(hexRadius) {
    if (hexRadius <= 0) {
        throw runtime::error::ArgumentError("hexRadius has to be a positive value");
    }
    // Neighbouring columns overlap by a quarter width: radius 8 spans 11.5 widths and 15 heights
    // before the anchors.
    _w = size.width * (1.5 * hexRadius - 0.5) + 2 * ANCHOR_X;
    _h = (2 * (hexRadius - 1) + 1) * size.height + 2 * ANCHOR_Y;
}

bool BoardGeometry::isOnBoard(int32_t col, int32_t row) const noexcept {
    // Widened to 64 bits so that neither c + r nor the absolute value of the smallest int32_t
    // overflows.
    const int64_t c = col;
    const int64_t r = row;
    return std::llabs(c) < _radius && std::llabs(r) < _radius && std::llabs(c + r) < _radius;
}

runtime::geom::Point& BoardGeometry::cellCenter(int32_t col, int32_t row, runtime::geom::Point& result) const noexcept {
    // Each column to the right sinks half a cell, so (2, -1) is level with (0, 0); dividing by 2.0
    // keeps the half for odd columns.
    result.setTo(_w / 2 + 1.5 * _size->edgeLength * col, _h / 2 + _size->height * (row + col / 2.0));
    return result;
}

runtime::geom::Point BoardGeometry::cellCenter(int32_t col, int32_t row) const {
    runtime::geom::Point p;
    return cellCenter(col, row, p);
}

runtime::geom::Rectangle& BoardGeometry::cellBounds(int32_t col, int32_t row,
                                                    runtime::geom::Rectangle& result) const noexcept {
    runtime::geom::Point c;
    cellCenter(col, row, c);
    result.setTo(c.x - _size->edgeLength, c.y - _size->height / 2, _size->width, _size->height);
    return result;
}

runtime::geom::Rectangle BoardGeometry::cellBounds(int32_t col, int32_t row) const {
    runtime::geom::Rectangle r;
    return cellBounds(col, row, r);
}

BoardGeometry::Cell BoardGeometry::cellForPoint(double x, double y) const noexcept {
    const double e = _size->edgeLength;
    const double dx = x - _w / 2;
    const double dy = y - _h / 2;
    return roundCube(dx / 1.5 / e, (-dx + Constants::SQRT3 * dy) / 3 / e);
}

BoardGeometry::Cell BoardGeometry::roundCube(double q, double r) noexcept {
    const double s = -q - r;
    double rq = roundHalfUp(q);
    double rs = roundHalfUp(s);
    double rr = roundHalfUp(r);
    const double dq = std::fabs(rq - q);
    const double ds = std::fabs(rs - s);
    const double dr = std::fabs(rr - r);
    if (dq > ds && dq > dr) {
        rq = -rs - rr;
    } else if (ds > dr) {
        rs = -rq - rr;
    } else {
        // With q = r = 0.4, s = -0.8 rounds to -1 and q ties with r, so r becomes 1: cell (0, 1).
        rr = -rq - rs;
    }
    auto cut = [](double v) {
        // The negated test also catches NaN, which must not reach the integer cast.
        if (!(v > -2e9)) return int32_t{-2000000000};
        if (!(v < 2e9)) return int32_t{2000000000};
        return static_cast<int32_t>(v);
    };
    return Cell{cut(rq), cut(rr)};
}

}  // namespace tavimore::display::game::board
