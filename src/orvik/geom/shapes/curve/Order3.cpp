/*
 * Cuts cubics where y turns back and answers queries on the resulting pieces, whose y rises from
 * top to bottom. insert takes the turning parameters from getHorizontalParams, splits there and
 * passes the parts to addInstance. Finding t for a height is the costly step: TforY tries its
 * remembered answers, then a closed formula polished by refine, and finally plain bisection. XforY
 * and getSubCurveDir both go through it, so even these const calls can change the remembered
 * pairs.
 */
#include "orvik/geom/shapes/curve/Order3.h"

#include <algorithm>
#include <cmath>

#include "orvik/geom/QuadCurve2D.h"
#include "orvik/geom/Rectangle2D.h"
#include "orvik/geom/shapes/PathIterator.h"
#include "orvik/geom/shapes/curve/Order2.h"

namespace orvik::geom::shapes::curve {

namespace {
constexpr double kPi = 3.141592653589793;
// Newton steps before refine falls back to bisection for good, so that a
// step sequence that keeps shrinking the bracket by crumbs still ends.
constexpr int kMaxNewtonSteps = 100;
}  // namespace

Order3::Order3(double x0, double y0, double cx0, double cy0, double cx1, double cy1, double x1, double y1,
               int32_t direction)
    : Curve(direction), _x0(x0), _y0(y0), _cx0(cx0), _cx1(cx1), _x1(x1), _y1(y1) {
    // Rounding can leave a control y just outside the ends' range.
    if (cy0 < y0) cy0 = y0;
    // Each control y is held on one side only, since a rising cubic may overshoot the far end:
    // heights 0, 12, 7, 10 never turn back although 12 exceeds 10.
    if (cy1 > y1) cy1 = y1;
    _cy0 = cy0;
    _cy1 = cy1;
    _xmin = std::min({x0, x1, cx0, cx1});
    _xmax = std::max({x0, x1, cx0, cx1});
    _xcoeff0 = x0;
    _xcoeff1 = 3 * (cx0 - x0);
    _xcoeff2 = 3 * (cx1 - 2 * cx0 + x0);
    _xcoeff3 = x1 - 3 * (cx1 - cx0) - x0;
    _ycoeff0 = y0;
    _ycoeff1 = 3 * (cy0 - y0);
    _ycoeff2 = 3 * (cy1 - 2 * cy0 + y0);
    _ycoeff3 = y1 - 3 * (cy1 - cy0) - y0;
    // Seeding with y0 is harmless, because TforY answers heights up to _y0 before it looks at the
    // remembered pairs.
    _YforT1 = _YforT2 = _YforT3 = y0;
}

void Order3::insert(CurveList& curves, std::span<Point2D> tmp, double x0, double y0, double cx0, double cy0,
                    double cx1, double cy1, double x1, double y1, int32_t direction) {
    std::array<double, 3> params{};
    int32_t n = getHorizontalParams(y0, cy0, cy1, y1, params);
    if (n == 0) {
        addInstance(curves, x0, y0, cx0, cy0, cx1, cy1, x1, y1, direction);
        return;
    }
    PathIterator::requirePoints(tmp, 10);
    tmp[0].setTo(x0, y0);
    tmp[1].setTo(cx0, cy0);
    tmp[2].setTo(cx1, cy1);
    tmp[3].setTo(x1, y1);
    // The roots may arrive in either order, but the second split works on what follows the first,
    // so the smaller must come first.
    if (n > 1 && params[0] > params[1]) std::swap(params[0], params[1]);
    double t = params[0];
    split(tmp, 0, t);
    // The second parameter relative to the rest of the segment.
    if (n > 1) split(tmp, 3, (params[1] - t) / (1 - t));
    // Neighbouring parts share an end point, so they start 3 points apart. With n = 2 a reversed
    // path visits 6, 3, 0.
    int32_t index = direction == INCREASING ? 0 : n * 3;
    for (int32_t k = 0; k <= n; ++k) {
        auto i = static_cast<size_t>(index);
        addInstance(curves, tmp[i].x, tmp[i].y, tmp[i + 1].x, tmp[i + 1].y, tmp[i + 2].x, tmp[i + 2].y,
                    tmp[i + 3].x, tmp[i + 3].y, direction);
        index += direction == INCREASING ? 3 : -3;
    }
}

void Order3::addInstance(CurveList& curves, double x0, double y0, double cx0, double cy0, double cx1, double cy1,
                         double x1, double y1, int32_t direction) {
    if (y0 > y1) {
        // Turning the piece over swaps the control points along with the ends; otherwise its shape
        // would change.
        curves.push_back(std::make_shared<Order3>(x1, y1, cx1, cy1, cx0, cy0, x0, y0, -direction));
    } else if (y1 > y0) {
        curves.push_back(std::make_shared<Order3>(x0, y0, cx0, cy0, cx1, cy1, x1, y1, direction));
    }
}

int32_t Order3::getHorizontalParams(double c0, double cp0, double cp1, double c1,
                                    std::array<double, 3>& ret) noexcept {
    // Ordered control heights prove that y never falls, which spares the root search. Unordered
    // ones prove nothing, so the roots decide.
    if (c0 <= cp0 && cp0 <= cp1 && cp1 <= c1) return 0;
    double d2 = c1 - cp1;
    double d1 = cp1 - cp0;
    double d0 = cp0 - c0;
    // dy/dt / 3 = d0 + 2·(d1 - d0)·t + (d2 - 2·d1 + d0)·t²
    ret[0] = d0;
    ret[1] = 2 * (d1 - d0);
    ret[2] = d2 - 2 * d1 + d0;
    // Coefficients go in constant term first and the roots replace them. Heights 0, 3, -2, 1 give
    // 3, -16, 16 and roots 0.25 and 0.75; insert then splits at 0.25 and at 0.5 / 0.75 = 2/3 of
    // the rest.
    int32_t numroots = QuadCurve2D::solveQuadratic(ret, ret);
    int32_t j = 0;
    for (int32_t i = 0; i < numroots; ++i) {
        double t = ret[static_cast<size_t>(i)];
        // j never passes i, so moving a kept root forward cannot overwrite one still unread.
        if (t > 0 && t < 1) ret[static_cast<size_t>(j++)] = t;
    }
    return j;
}

void Order3::split(std::span<Point2D> coords, size_t pos, double t) {
    PathIterator::requirePoints(coords, pos + 7);
    double x0 = coords[pos].x, y0 = coords[pos].y;
    double cx0 = coords[pos + 1].x, cy0 = coords[pos + 1].y;
    double cx1 = coords[pos + 2].x, cy1 = coords[pos + 2].y;
    double x1 = coords[pos + 3].x, y1 = coords[pos + 3].y;
    coords[pos + 6].setTo(x1, y1);
    double ax = x0 + (cx0 - x0) * t, ay = y0 + (cy0 - y0) * t;
    double bx = cx0 + (cx1 - cx0) * t, by = cy0 + (cy1 - cy0) * t;
    double cx = cx1 + (x1 - cx1) * t, cy = cy1 + (y1 - cy1) * t;
    double abx = ax + (bx - ax) * t, aby = ay + (by - ay) * t;
    double bcx = bx + (cx - bx) * t, bcy = by + (cy - by) * t;
    coords[pos + 1].setTo(ax, ay);
    coords[pos + 2].setTo(abx, aby);
    coords[pos + 3].setTo(abx + (bcx - abx) * t, aby + (bcy - aby) * t);
    coords[pos + 4].setTo(bcx, bcy);
    coords[pos + 5].setTo(cx, cy);
}

double Order3::XforY(double y) const {
    if (y <= _y0) return _x0;
    if (y >= _y1) return _x1;
    return XforT(TforY(y));
}

double Order3::TforY(double y) const {
    if (y <= _y0) return 0;
    if (y >= _y1) return 1;
    if (y == _YforT1) return _TforY1;
    if (y == _YforT2) return _TforY2;
    if (y == _YforT3) return _TforY3;
    // Without a cubic term the divisions below would be by zero. This answer is returned without
    // being remembered.
    if (_ycoeff3 == 0) return Order2::TforY(y, _ycoeff0, _ycoeff1, _ycoeff2);
    double a = _ycoeff2 / _ycoeff3;
    double b = _ycoeff1 / _ycoeff3;
    double c = (_ycoeff0 - y) / _ycoeff3;
    double Q = (a * a - 3.0 * b) / 9.0;
    double R = (2.0 * a * a * a - 9.0 * a * b + 27.0 * c) / 54.0;
    double R2 = R * R;
    double Q3 = Q * Q * Q;
    double a3 = a / 3.0;
    double t;
    if (R2 < Q3) {
        // Three real roots.
        double theta = std::acos(R / std::sqrt(Q3));
        double m = -2.0 * std::sqrt(Q);
        // The three roots are tried in turn. A negative result from refine means the estimate did
        // not lead to a usable t, so the next is taken.
        t = refine(a, b, c, y, m * std::cos(theta / 3.0) - a3);
        if (t < 0) t = refine(a, b, c, y, m * std::cos((theta + kPi * 2.0) / 3.0) - a3);
        if (t < 0) t = refine(a, b, c, y, m * std::cos((theta - kPi * 2.0) / 3.0) - a3);
    } else {
        // One real root (Cardano).
        bool neg = R < 0.0;
        double S = std::sqrt(R2 - Q3);
        // pow needs a base that is not negative for a fractional exponent, so the root is taken of
        // the magnitude and the sign is put back through A.
        if (neg) R = -R;
        double A = std::pow(R + S, 1.0 / 3.0);
        if (!neg) A = -A;
        double B = A == 0.0 ? 0.0 : Q / A;
        t = refine(a, b, c, y, A + B - a3);
    }
    // Last resort when the formula gave nothing usable: halve [0, 1], relying on y rising with t,
    // until the midpoint equals one of its bounds.
    if (t < 0) {
        double t0 = 0;
        double t1 = 1;
        while (true) {
            t = (t0 + t1) / 2;
            if (t == t0 || t == t1) break;
            double yt = YforT(t);
            if (yt < y) {
                t0 = t;
            } else if (yt > y) {
                t1 = t;
            } else {
                break;  // found, or NaN
            }
        }
    }
    // This test keeps a NaN out of the remembered pairs. The oldest pair must be overwritten
    // first, or the newest would be copied into all three.
    if (t >= 0) {
        _TforY3 = _TforY2;
        _YforT3 = _YforT2;
        _TforY2 = _TforY1;
        _YforT2 = _YforT1;
        _TforY1 = t;
        _YforT1 = y;
    }
    return t;
}

double Order3::refine(double, double, double, double target, double t) const {
    // The margin of 0.1 admits estimates that rounding pushed slightly outside the piece.
    if (t < -0.1 || t > 1.1) return -1;
    double y = YforT(t);
    double t0, t1;
    // From here t0 and t1 bracket the solution, and each evaluation moves the bound on its own
    // side of target.
    if (y < target) {
        t0 = t;
        t1 = 1;
    } else {
        t0 = 0;
        t1 = t;
    }
    bool useslope = true;
    int newtonSteps = 0;
    while (y != target) {
        if (!useslope) {
            double t2 = (t0 + t1) / 2;
            if (t2 == t0 || t2 == t1) break;
            t = t2;
        } else {
            double slope = dYforT(t, 1);
            if (slope == 0 || ++newtonSteps > kMaxNewtonSteps) {
                useslope = false;
                continue;
            }
            double t2 = t + (target - y) / slope;
            // Written as a negation so that a NaN step also switches to bisection, as do steps
            // that stall or leave the bracket.
            if (t2 == t || !(t2 > t0 && t2 < t1)) {
                useslope = false;
                continue;
            }
            t = t2;
        }
        y = YforT(t);
        if (y < target) {
            t0 = t;
        } else if (y > target) {
            t1 = t;
        } else {
            break;  // found, or NaN
        }
    }
    return t > 1 ? -1 : t;
}

double Order3::dXforT(double t, int32_t deriv) const {
    switch (deriv) {
        case 0: return XforT(t);
        case 1: return (3 * _xcoeff3 * t + 2 * _xcoeff2) * t + _xcoeff1;
        case 2: return 6 * _xcoeff3 * t + 2 * _xcoeff2;
        case 3: return 6 * _xcoeff3;
        default: return 0;
    }
}

double Order3::dYforT(double t, int32_t deriv) const {
    switch (deriv) {
        case 0: return YforT(t);
        case 1: return (3 * _ycoeff3 * t + 2 * _ycoeff2) * t + _ycoeff1;
        case 2: return 6 * _ycoeff3 * t + 2 * _ycoeff2;
        case 3: return 6 * _ycoeff3;
        default: return 0;
    }
}

double Order3::nextVertical(double t0, double t1) const {
    std::array<double, 3> eqn{_xcoeff1, 2 * _xcoeff2, 3 * _xcoeff3};
    int32_t numroots = QuadCurve2D::solveQuadratic(eqn, eqn);
    for (int32_t i = 0; i < numroots; ++i) {
        double t = eqn[static_cast<size_t>(i)];
        // Lowering t1 with each hit leaves the smallest root after t0, whatever order the roots
        // come in.
        if (t > t0 && t < t1) t1 = t;
    }
    return t1;
}

void Order3::enlarge(Rectangle2D& r) const {
    r.add(_x0, _y0);
    std::array<double, 3> eqn{_xcoeff1, 2 * _xcoeff2, 3 * _xcoeff3};
    int32_t numroots = QuadCurve2D::solveQuadratic(eqn, eqn);
    for (int32_t i = 0; i < numroots; ++i) {
        double t = eqn[static_cast<size_t>(i)];
        if (t > 0 && t < 1) r.add(XforT(t), YforT(t));
    }
    r.add(_x1, _y1);
}

CurvePtr Order3::getSubCurveDir(double ystart, double yend, int32_t dir) const {
    if (ystart <= _y0 && yend >= _y1) return getWithDirection(dir);
    double t0 = TforY(ystart);
    double t1 = TforY(yend);
    // The two parameters are solved separately, so rounding may reverse those of nearly equal
    // heights.
    if (t0 > t1) std::swap(t0, t1);
    std::array<Point2D, 7> p;
    p[0].setTo(_x0, _y0);
    p[1].setTo(_cx0, _cy0);
    p[2].setTo(_cx1, _cy1);
    p[3].setTo(_x1, _y1);
    if (t1 < 1) split(p, 0, t1);
    size_t i = 0;
    if (t0 > 0) {
        // t0 is rescaled to the part kept by the first cut: 0.2 within 0.8 becomes 0.25. The
        // wanted part then begins at p[3].
        split(p, 0, t0 / t1);
        i = 3;
    }
    return std::make_shared<Order3>(p[i].x, ystart, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y, p[i + 3].x,
                                    yend, dir);
}

CurvePtr Order3::getReversedCurve() const {
    return std::make_shared<Order3>(_x0, _y0, _cx0, _cy0, _cx1, _cy1, _x1, _y1, -direction);
}

const enum_::SegmentTypePtr& Order3::getSegment(std::span<Point2D> coords) const {
    PathIterator::requirePoints(coords, 3);
    // The getters swap the control points for a path that runs upward, so the points come out in
    // travel order, ending at the exit end.
    coords[0].setTo(getCX0(), getCY0());
    coords[1].setTo(getCX1(), getCY1());
    coords[2].setTo(getX1(), getY1());
    return enum_::SegmentType::CubicTo();
}

std::string Order3::controlPointString() const {
    std::string out;
    appendPoint(out, getCX0(), getCY0());
    appendPoint(out, getCX1(), getCY1());
    return out;
}

}  // namespace orvik::geom::shapes::curve
