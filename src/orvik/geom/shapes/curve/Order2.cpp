/*
 * Cuts quadratics into pieces whose y never turns back, then answers queries on such a piece.
 * insert finds the turning point, splits there and hands each half to addInstance, which puts the
 * top end first. The constructor turns the points into polynomial coefficients, which the
 * evaluation, root finding and extreme searches share. Because y only rises with t, a height
 * inside the piece has one parameter, and TforY relies on that.
 */
#include "orvik/geom/shapes/curve/Order2.h"

#include <algorithm>
#include <cmath>

#include "orvik/geom/Rectangle2D.h"
#include "orvik/geom/shapes/PathIterator.h"

namespace orvik::geom::shapes::curve {

Order2::Order2(double x0, double y0, double cx0, double cy0, double x1, double y1, int32_t direction)
    : Curve(direction), _x0(x0), _y0(y0), _cx0(cx0), _x1(x1), _y1(y1) {
    // Rounding can leave the control y just outside the ends' range.
    if (cy0 < y0) {
        cy0 = y0;
    } else if (cy0 > y1) {
        cy0 = y1;
    }
    // Clamping has to come before the y coefficients are built: with cy0 inside [y0, y1] the slope
    // of y is not negative at either end, and so nowhere between.
    _cy0 = cy0;
    // These bounds include the control point and can be wider than the curve: ends at x = 0 with a
    // control at 10 give _xmax = 10, though the curve reaches only 5.
    _xmin = std::min({x0, x1, cx0});
    _xmax = std::max({x0, x1, cx0});
    _xcoeff0 = x0;
    _xcoeff1 = 2 * cx0 - 2 * x0;
    _xcoeff2 = x0 - 2 * cx0 + x1;
    _ycoeff0 = y0;
    _ycoeff1 = 2 * cy0 - 2 * y0;
    _ycoeff2 = y0 - 2 * cy0 + y1;
}

void Order2::insert(CurveList& curves, std::span<Point2D> tmp, double x0, double y0, double cx0, double cy0,
                    double x1, double y1, int32_t direction) {
    std::array<double, 3> params{};
    if (getHorizontalParams(y0, cy0, y1, params) == 0) {
        addInstance(curves, x0, y0, cx0, cy0, x1, y1, direction);
        return;
    }
    // Scratch space is demanded only once a split is certain; a monotone curve returns before tmp
    // is touched.
    PathIterator::requirePoints(tmp, 5);
    tmp[0].setTo(x0, y0);
    tmp[1].setTo(cx0, cy0);
    tmp[2].setTo(x1, y1);
    split(tmp, 0, params[0]);
    // A path running against the given points meets the later half first, so the halves are
    // appended in reverse.
    size_t first = direction == INCREASING ? 0 : 2;
    size_t second = 2 - first;
    addInstance(curves, tmp[first].x, tmp[first].y, tmp[first + 1].x, tmp[first + 1].y, tmp[first + 2].x,
                tmp[first + 2].y, direction);
    addInstance(curves, tmp[second].x, tmp[second].y, tmp[second + 1].x, tmp[second + 1].y, tmp[second + 2].x,
                tmp[second + 2].y, direction);
}

void Order2::addInstance(CurveList& curves, double x0, double y0, double cx0, double cy0, double x1, double y1,
                         int32_t direction) {
    // Swapping the ends also negates direction, so the path still enters at the same end. Pieces
    // of equal end heights are dropped, as are those with a NaN height, since both comparisons
    // fail.
    if (y0 > y1) {
        curves.push_back(std::make_shared<Order2>(x1, y1, cx0, cy0, x0, y0, -direction));
    } else if (y1 > y0) {
        curves.push_back(std::make_shared<Order2>(x0, y0, cx0, cy0, x1, y1, direction));
    }
}

int32_t Order2::getHorizontalParams(double c0, double cp, double c1, std::array<double, 3>& ret) noexcept {
    if (c0 <= cp && cp <= c1) return 0;
    double a = c0 - cp;
    double b = c1 - cp;
    double denom = a + b;
    if (denom == 0) return 0;
    // Heights 0, 10, 4 give a = -10, b = -6 and t = -10 / -16 = 0.625, where y peaks at 6.25. A
    // steadily falling curve passes the first test but yields a zero denominator or a t outside
    // (0, 1).
    double t = a / denom;
    if (t <= 0 || t >= 1) return 0;
    ret[0] = t;
    return 1;
}

void Order2::split(std::span<Point2D> coords, size_t pos, double t) {
    PathIterator::requirePoints(coords, pos + 5);
    // Everything is read into locals first because the results overwrite the input points.
    double x0 = coords[pos].x, y0 = coords[pos].y;
    double cx = coords[pos + 1].x, cy = coords[pos + 1].y;
    double x1 = coords[pos + 2].x, y1 = coords[pos + 2].y;
    coords[pos + 4].setTo(x1, y1);
    double q1x = cx + (x1 - cx) * t, q1y = cy + (y1 - cy) * t;
    coords[pos + 3].setTo(q1x, q1y);
    double q0x = x0 + (cx - x0) * t, q0y = y0 + (cy - y0) * t;
    coords[pos + 1].setTo(q0x, q0y);
    coords[pos + 2].setTo(q0x + (q1x - q0x) * t, q0y + (q1y - q0y) * t);
}

double Order2::TforY(double y, double ycoeff0, double ycoeff1, double ycoeff2) noexcept {
    double c = ycoeff0 - y;
    if (ycoeff2 == 0) {
        double root = -c / ycoeff1;
        if (root >= 0 && root <= 1) return root;
    } else {
        double d = ycoeff1 * ycoeff1 - 4 * ycoeff2 * c;
        if (d >= 0) {
            d = std::sqrt(d);
            // Giving d the sign of ycoeff1 makes the sum below add like signs, avoiding
            // cancellation. The two roots are then q / ycoeff2 and c / q.
            if (ycoeff1 < 0) d = -d;
            double q = (ycoeff1 + d) / -2;
            double root = q / ycoeff2;
            if (root >= 0 && root <= 1) return root;
            if (q != 0) {
                root = c / q;
                if (root >= 0 && root <= 1) return root;
            }
        }
    }
    // No root in range (rounding): the nearer end.
    double e0 = c;
    double e1 = c + ycoeff1 + ycoeff2;
    return (e0 + e1) / 2 > 0 ? 0 : 1;
}

double Order2::XforY(double y) const {
    if (y <= _y0) return _x0;
    if (y >= _y1) return _x1;
    return XforT(TforY(y));
}

double Order2::TforY(double y) const {
    if (y <= _y0) return 0;
    if (y >= _y1) return 1;
    return TforY(y, _ycoeff0, _ycoeff1, _ycoeff2);
}

double Order2::dXforT(double t, int32_t deriv) const {
    switch (deriv) {
        case 0: return XforT(t);
        case 1: return 2 * _xcoeff2 * t + _xcoeff1;
        case 2: return 2 * _xcoeff2;
        default: return 0;
    }
}

double Order2::dYforT(double t, int32_t deriv) const {
    switch (deriv) {
        case 0: return YforT(t);
        case 1: return 2 * _ycoeff2 * t + _ycoeff1;
        case 2: return 2 * _ycoeff2;
        default: return 0;
    }
}

double Order2::nextVertical(double t0, double t1) const {
    // A zero _xcoeff2 makes t infinite or NaN; neither passes the range test, so t1 is returned.
    double t = -_xcoeff1 / (2 * _xcoeff2);
    return t > t0 && t < t1 ? t : t1;
}

void Order2::enlarge(Rectangle2D& r) const {
    r.add(_x0, _y0);
    // Only x can have an extreme between the ends, as the extremes of y are the ends themselves.
    double t = -_xcoeff1 / (2 * _xcoeff2);
    if (t > 0 && t < 1) r.add(XforT(t), YforT(t));
    r.add(_x1, _y1);
}

CurvePtr Order2::getSubCurveDir(double ystart, double yend, int32_t dir) const {
    if (ystart <= _y0 && yend >= _y1) return getWithDirection(dir);
    double t0 = ystart <= _y0 ? 0 : TforY(ystart, _ycoeff0, _ycoeff1, _ycoeff2);
    double t1 = yend >= _y1 ? 1 : TforY(yend, _ycoeff0, _ycoeff1, _ycoeff2);
    std::array<Point2D, 5> p;
    p[0].setTo(_x0, _y0);
    p[1].setTo(_cx0, _cy0);
    p[2].setTo(_x1, _y1);
    if (t1 < 1) split(p, 0, t1);
    size_t i = 0;
    if (t0 > 0) {
        // After the cut at t1 the remaining curve has its own 0 to 1, so t0 is rescaled: 0.25
        // within 0.5 becomes 0.5. The wanted part then starts at p[2].
        split(p, 0, t0 / t1);
        i = 2;
    }
    // The requested heights replace the computed ones, so neighbouring spans meet exactly; the
    // constructor clamps the control y to them.
    return std::make_shared<Order2>(p[i].x, ystart, p[i + 1].x, p[i + 1].y, p[i + 2].x, yend, dir);
}

CurvePtr Order2::getReversedCurve() const {
    return std::make_shared<Order2>(_x0, _y0, _cx0, _cy0, _x1, _y1, -direction);
}

const enum_::SegmentTypePtr& Order2::getSegment(std::span<Point2D> coords) const {
    PathIterator::requirePoints(coords, 2);
    coords[0].setTo(_cx0, _cy0);
    coords[1].setTo(getX1(), getY1());
    return enum_::SegmentType::QuadTo();
}

std::string Order2::controlPointString() const {
    std::string out;
    appendPoint(out, _cx0, _cy0);
    return out;
}

}  // namespace orvik::geom::shapes::curve
