/*
 * Does the arithmetic for a straight edge: interpolating x and t at a height, cutting out a span,
 * testing against a rectangle and ordering two edges left to right. XforY carries most of it, as
 * both the rectangle test and the ordering ask it for x at a chosen height. New edges are built
 * for spans and reversals, so an existing edge is left unchanged.
 */
#include "orvik/geom/shapes/curve/Order1.h"

#include <algorithm>

#include "orvik/geom/Rectangle2D.h"
#include "orvik/geom/shapes/PathIterator.h"
#include "orvik/geom/shapes/crossings/Crossings.h"
#include "runtime/Number.h"
#include "runtime/error/Error.h"

namespace orvik::geom::shapes::curve {

Order1::Order1(double x0, double y0, double x1, double y1, int32_t direction)
    : Curve(direction), _x0(x0), _y0(y0), _x1(x1), _y1(y1), _xmin(std::min(x0, x1)), _xmax(std::max(x0, x1)) {}

// Heights outside the edge answer the nearer end rather than extrapolating, and both ends come
// back without rounding. From (0, 0) to (10, 20), y = 5 gives 0 + 5 * 10 / 20 = 2.5.
double Order1::XforY(double y) const {
    if (_x0 == _x1 || y <= _y0) return _x0;
    if (y >= _y1) return _x1;
    return _x0 + (y - _y0) * (_x1 - _x0) / (_y1 - _y0);
}

double Order1::TforY(double y) const {
    if (y <= _y0) return 0;
    if (y >= _y1) return 1;
    return (y - _y0) / (_y1 - _y0);
}

double Order1::dXforT(double t, int32_t deriv) const {
    switch (deriv) {
        case 0: return XforT(t);
        case 1: return _x1 - _x0;
        default: return 0;
    }
}

double Order1::dYforT(double t, int32_t deriv) const {
    switch (deriv) {
        case 0: return YforT(t);
        case 1: return _y1 - _y0;
        default: return 0;
    }
}

// Clips the edge to the rectangle's height first, then judges x at the clipped ends. True means
// the edge enters the interior; a part wholly at or left of xlo is recorded as a crossing, and one
// at or beyond xhi is ignored.
bool Order1::accumulateCrossings(crossings::Crossings& c) const {
    double xlo = c.getXLo(), ylo = c.getYLo(), xhi = c.getXHi(), yhi = c.getYHi();
    if (_xmin >= xhi) return false;
    double xstart, ystart;
    if (_y0 < ylo) {
        if (_y1 <= ylo) return false;
        ystart = ylo;
        xstart = XforY(ylo);
    } else {
        if (_y0 >= yhi) return false;
        ystart = _y0;
        xstart = _x0;
    }
    double xend, yend;
    if (_y1 > yhi) {
        yend = yhi;
        xend = XforY(yhi);
    } else {
        yend = _y1;
        xend = _x1;
    }
    if (xstart >= xhi && xend >= xhi) return false;
    if (xstart > xlo || xend > xlo) return true;
    c.record(ystart, yend, direction);
    return false;
}

void Order1::enlarge(Rectangle2D& r) const {
    r.add(_x0, _y0);
    r.add(_x1, _y1);
}

CurvePtr Order1::getSubCurveDir(double ystart, double yend, int32_t dir) const {
    if (ystart == _y0 && yend == _y1) return getWithDirection(dir);
    if (_x0 == _x1) return std::make_shared<Order1>(_x0, ystart, _x1, yend, dir);
    double num = _x0 - _x1;
    // Both differences are negated, so their signs cancel in the quotient. The given heights are
    // stored as they are, and only x is computed.
    double denom = _y0 - _y1;
    double xstart = _x0 + (ystart - _y0) * num / denom;
    double xend = _x0 + (yend - _y0) * num / denom;
    return std::make_shared<Order1>(xstart, ystart, xend, yend, dir);
}

CurvePtr Order1::getReversedCurve() const {
    return std::make_shared<Order1>(_x0, _y0, _x1, _y1, -direction);
}

int32_t Order1::compareTo(const Curve& that, std::array<double, 2>& yrange) const {
    auto* other = dynamic_cast<const Order1*>(&that);
    if (!other) return Curve::compareTo(that, yrange);
    if (yrange[1] <= yrange[0]) throw runtime::error::Error("yrange already screwed up...");
    // Only the lower bound of yrange moves, down to the span both edges cover; the caller's upper
    // bound stays.
    yrange[1] = std::min(std::min(yrange[1], _y1), other->_y1);
    if (yrange[1] <= yrange[0]) {
        throw runtime::error::Error("backstepping from " + runtime::Number::toString(yrange[0]) + " to " +
                                    runtime::Number::toString(yrange[1]));
    }
    // With the x ranges apart no intersection is needed. The result is 0 only when both edges are
    // vertical at the same x.
    if (_xmax <= other->_xmin) return _xmin == other->_xmax ? 0 : -1;
    if (_xmin >= other->_xmax) return 1;
    double dxa = _x1 - _x0;
    double dya = _y1 - _y0;
    double dxb = other->_x1 - other->_x0;
    double dyb = other->_y1 - other->_y0;
    double denom = dxb * dya - dxa * dyb;
    double y;
    if (denom != 0) {
        // Where the two lines meet: compare above it, and keep the range above it.
        double num = (_x0 - other->_x0) * dya * dyb - _y0 * dxa * dyb + other->_y0 * dxb * dya;
        y = num / denom;
        // A meeting point at or above the range cannot change the order inside it, so the lowest
        // shared height is compared. Otherwise the highest is: (0, 0)-(10, 10) against (10, 0)-(0,
        // 10) meets at -1000 / -200 = 5, so the range ends at 5 and x is compared at y = 0.
        if (y <= yrange[0]) {
            y = std::min(_y1, other->_y1);
        } else {
            if (y < yrange[1]) yrange[1] = y;
            y = std::max(_y0, other->_y0);
        }
    } else {
        y = std::max(_y0, other->_y0);
    }
    return orderof(XforY(y), other->XforY(y));
}

const enum_::SegmentTypePtr& Order1::getSegment(std::span<Point2D> coords) const {
    PathIterator::requirePoints(coords, 1);
    coords[0].setTo(getX1(), getY1());
    return enum_::SegmentType::LineTo();
}

}  // namespace orvik::geom::shapes::curve
