/*
 * Holds what the pieces cut from an outline have in common, along with static counters that work
 * on raw path segments. The insert methods pass segments on with the upper end first and a
 * direction flag for the path order; accumulateCrossings, crossingsFor and compareTo then use the
 * evaluation methods that the piece classes override. The pointCrossings and rectCrossings methods
 * make no pieces: they walk a path and halve its curves until comparisons with the control points,
 * or at the depth limit the chord, settle the count.
 */
#include "orvik/geom/shapes/curve/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "orvik/geom/shapes/PathIterator.h"
#include "orvik/geom/shapes/crossings/Crossings.h"
#include "orvik/geom/shapes/curve/Order0.h"
#include "orvik/geom/shapes/curve/Order1.h"
#include "orvik/geom/shapes/curve/Order2.h"
#include "orvik/geom/shapes/curve/Order3.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"

namespace orvik::geom::shapes::curve {

using enum_::SegmentType;
using runtime::error::Error;

namespace {

// Stands in for the virtual methods a piece class has to override; being noreturn, it can be the
// whole body of a method that returns a value.
[[noreturn]] void abstractMethod() {
    throw Error("abstract method;");
}

// Counts wrap at 32 bits rather than overflow.
int32_t add(int32_t count, int32_t delta) noexcept {
    // Signed overflow is undefined in C++, so the sum is formed unsigned.
    return static_cast<int32_t>(static_cast<uint32_t>(count) + static_cast<uint32_t>(delta));
}

// The change of a rectangle count for a line wholly right of the rectangle,
// by how its ends (y0 first in path order) pass the heights of its top and
// bottom edges; an end on such a height counts as passing it.
int32_t passRight(int32_t crossings, double rymin, double rymax, double y0, double y1) noexcept {
    // With a band of 2 to 8, a line from y 0 to 10 adds 2, one from 5 to 10 adds 1, and one from
    // 10 to 0 takes 2 away.
    if (y0 < y1) {
        if (y0 <= rymin) crossings = add(crossings, 1);
        if (y1 >= rymax) crossings = add(crossings, 1);
    } else if (y1 < y0) {
        if (y1 <= rymin) crossings = add(crossings, -1);
        if (y0 >= rymax) crossings = add(crossings, -1);
    }
    return crossings;
}

// Strict on each side, so a point on the rectangle's edge is not inside and a path may touch the
// rectangle without intersecting it.
bool strictlyInside(double x, double y, double rxmin, double rymin, double rxmax, double rymax) noexcept {
    return x > rxmin && x < rxmax && y > rymin && y < rymax;
}

bool anyNaN(double a, double b, double c, double d) noexcept {
    return std::isnan(a) || std::isnan(b) || std::isnan(c) || std::isnan(d);
}

[[noreturn]] void missingMoveTo() {
    throw runtime::error::ArgumentError("missing initial moveto in path definition");
}

}  // namespace

// ---- cutting segments into pieces

void Curve::insertMove(CurveList& curves, double x, double y) {
    curves.push_back(std::make_shared<Order0>(x, y));
}

// A line running upwards is stored with its ends swapped and marked DECREASING, so Order1 gets the
// upper end first. A level line covers no y and adds no piece.
void Curve::insertLine(CurveList& curves, double x0, double y0, double x1, double y1) {
    if (y0 < y1) {
        curves.push_back(std::make_shared<Order1>(x0, y0, x1, y1, INCREASING));
    } else if (y0 > y1) {
        curves.push_back(std::make_shared<Order1>(x1, y1, x0, y0, DECREASING));
    }
}

void Curve::insertQuad(CurveList& curves, double x0, double y0, std::span<Point2D> coords) {
    PathIterator::requirePoints(coords, 5);
    // Copied out first, because the same buffer is then handed on as working space.
    double cx = coords[0].x, cy = coords[0].y, ex = coords[1].x, ey = coords[1].y;
    if (y0 > ey) {
        // Walked backwards the curve keeps its shape; only DECREASING remembers which way the path
        // ran.
        Order2::insert(curves, coords, ex, ey, cx, cy, x0, y0, DECREASING);
    } else if (y0 == ey && y0 == cy) {
        // Equal ends alone are not enough to skip the curve: with its control point at another
        // height it still bulges over a span of y.
        return;
    } else {
        Order2::insert(curves, coords, x0, y0, cx, cy, ex, ey, INCREASING);
    }
}

void Curve::insertCubic(CurveList& curves, double x0, double y0, std::span<Point2D> coords) {
    PathIterator::requirePoints(coords, 10);
    double c0x = coords[0].x, c0y = coords[0].y, c1x = coords[1].x, c1y = coords[1].y;
    double ex = coords[2].x, ey = coords[2].y;
    if (y0 > ey) {
        // Reversing a cubic swaps its control points as well as its ends.
        Order3::insert(curves, coords, ex, ey, c1x, c1y, c0x, c0y, x0, y0, DECREASING);
    } else if (y0 == ey && y0 == c0y && y0 == c1y) {
        return;
    } else {
        Order3::insert(curves, coords, x0, y0, c0x, c0y, c1x, c1y, ex, ey, INCREASING);
    }
}

// ---- crossings of a path with a point

int32_t Curve::pointCrossingsForPath(PathIterator& pi, double px, double py) {
    // Adds up the crossings of a ray from the point towards larger x, +1 where the path runs to
    // larger y and -1 where it runs back. In a square from (0, 0) to (10, 10) walked by its top
    // first, the point (5, 5) meets only the right side and gets 1; for (-5, 5) both sides cancel
    // to 0.
    if (pi.isDone()) return 0;
    // Enough for a cubic, the longest segment; the halving below works on local values and needs
    // no scratch room.
    std::array<Point2D, 3> coords;
    if (pi.currentSegment(coords) != SegmentType::MoveTo()) missingMoveTo();
    pi.next();
    double movx = coords[0].x, movy = coords[0].y;
    double curx = movx, cury = movy;
    // A NaN point lies nowhere; the path is still walked for its first error.
    bool nowhere = std::isnan(px) || std::isnan(py);
    int32_t crossings = 0;
    while (!pi.isDone()) {
        const auto& type = pi.currentSegment(coords);
        if (type == SegmentType::MoveTo()) {
            // An open subpath is closed before the next begins. If both ends have the same y the
            // closing line is level, and the ray never crosses a level line.
            if (cury != movy) crossings = add(crossings, pointCrossingsForLine(px, py, curx, cury, movx, movy));
            movx = curx = coords[0].x;
            movy = cury = coords[0].y;
        } else if (type == SegmentType::LineTo()) {
            double endx = coords[0].x, endy = coords[0].y;
            crossings = add(crossings, pointCrossingsForLine(px, py, curx, cury, endx, endy));
            curx = endx;
            cury = endy;
        } else if (type == SegmentType::QuadTo()) {
            double endx = coords[1].x, endy = coords[1].y;
            crossings = add(crossings,
                            pointCrossingsForQuad(px, py, curx, cury, coords[0].x, coords[0].y, endx, endy, 0));
            curx = endx;
            cury = endy;
        } else if (type == SegmentType::CubicTo()) {
            double endx = coords[2].x, endy = coords[2].y;
            crossings = add(crossings, pointCrossingsForCubic(px, py, curx, cury, coords[0].x, coords[0].y,
                                                              coords[1].x, coords[1].y, endx, endy, 0));
            curx = endx;
            cury = endy;
        } else if (type == SegmentType::Close()) {
            if (cury != movy) crossings = add(crossings, pointCrossingsForLine(px, py, curx, cury, movx, movy));
            curx = movx;
            cury = movy;
        }
        pi.next();
    }
    if (cury != movy) crossings = add(crossings, pointCrossingsForLine(px, py, curx, cury, movx, movy));
    return nowhere ? 0 : crossings;
}

// The y range includes the smaller end and excludes the larger, so a vertex shared by two edges
// counts once: for edges from 0 to 5 and 5 to 10, py 5 belongs to the second only.
int32_t Curve::pointCrossingsForLine(double px, double py, double x0, double y0, double x1, double y1) noexcept {
    if (py < y0 && py < y1) return 0;
    if (py >= y0 && py >= y1) return 0;
    if (px >= x0 && px >= x1) return 0;
    if (px < x0 && px < x1) return y0 < y1 ? 1 : -1;
    // For a numeric py a level line has already returned, so the divisor is not 0. On the line
    // from (0, 0) to (10, 10) py 4 gives 4: px 3 crosses it, px 4 does not.
    double xintercept = x0 + (py - y0) * (x1 - x0) / (y1 - y0);
    if (px >= xintercept) return 0;
    return y0 < y1 ? 1 : -1;
}

// A curve stays within the hull of its control points, so comparing those settles the clear cases.
// Otherwise the curve is halved and the counts of both halves are added; the half-open y range
// keeps their shared point from counting twice.
int32_t Curve::pointCrossingsForQuad(double px, double py, double x0, double y0, double xc, double yc, double x1,
                                     double y1, int32_t level) noexcept {
    // Every comparison fails for a NaN point, which would halve without end.
    if (std::isnan(px) || std::isnan(py)) return 0;
    if (py < y0 && py < yc && py < y1) return 0;
    if (py >= y0 && py >= yc && py >= y1) return 0;
    if (px >= x0 && px >= xc && px >= x1) return 0;
    // The whole curve lies to the right, so wherever it passes py and returns the crossings
    // cancel. Only which side of py the two ends lie on matters.
    if (px < x0 && px < xc && px < x1) {
        if (py >= y0) return py < y1 ? 1 : 0;
        return py >= y1 ? -1 : 0;
    }
    // Bounds the recursion for a point lying on the curve or very close to it, which the tests
    // above might never settle; the chord then decides.
    if (level > 52) return pointCrossingsForLine(px, py, x0, y0, x1, y1);
    // Midpoints of midpoints give the curve's point at half its parameter: heights 0, 10, 0 give 5
    // and 5, then ym 5.
    double x0c = (x0 + xc) / 2, y0c = (y0 + yc) / 2;
    double xc1 = (xc + x1) / 2, yc1 = (yc + y1) / 2;
    double xm = (x0c + xc1) / 2, ym = (y0c + yc1) / 2;
    // NaN coordinates, or infinities of opposite sign, end up here; further halving could not
    // settle them.
    if (std::isnan(xm) || std::isnan(ym)) return 0;
    return add(pointCrossingsForQuad(px, py, x0, y0, x0c, y0c, xm, ym, level + 1),
               pointCrossingsForQuad(px, py, xm, ym, xc1, yc1, x1, y1, level + 1));
}

// The same scheme as for the quadratic, with one more control point in each test.
int32_t Curve::pointCrossingsForCubic(double px, double py, double x0, double y0, double xc0, double yc0,
                                      double xc1, double yc1, double x1, double y1, int32_t level) noexcept {
    if (std::isnan(px) || std::isnan(py)) return 0;
    if (py < y0 && py < yc0 && py < yc1 && py < y1) return 0;
    if (py >= y0 && py >= yc0 && py >= yc1 && py >= y1) return 0;
    if (px >= x0 && px >= xc0 && px >= xc1 && px >= x1) return 0;
    if (px < x0 && px < xc0 && px < xc1 && px < x1) {
        if (py >= y0) return py < y1 ? 1 : 0;
        return py >= y1 ? -1 : 0;
    }
    if (level > 52) return pointCrossingsForLine(px, py, x0, y0, x1, y1);
    // The halves are (x0, a, b, m) and (m, c, d, x1), with the y values alike. Heights 0, 8, 8, 0
    // give ay 4, by 6, my 6, cy 6 and dy 4.
    double xmid = (xc0 + xc1) / 2, ymid = (yc0 + yc1) / 2;
    double ax = (x0 + xc0) / 2, ay = (y0 + yc0) / 2;
    double dx = (xc1 + x1) / 2, dy = (yc1 + y1) / 2;
    double bx = (ax + xmid) / 2, by = (ay + ymid) / 2;
    double cx = (xmid + dx) / 2, cy = (ymid + dy) / 2;
    double mx = (bx + cx) / 2, my = (by + cy) / 2;
    if (std::isnan(mx) || std::isnan(my)) return 0;
    return add(pointCrossingsForCubic(px, py, x0, y0, ax, ay, bx, by, mx, my, level + 1),
               pointCrossingsForCubic(px, py, mx, my, cx, cy, dx, dy, x1, y1, level + 1));
}

// ---- crossings of a path with a rectangle

int32_t Curve::rectCrossingsForPath(PathIterator& pi, double rxmin, double rymin, double rxmax, double rymax) {
    // The negated tests turn away a rectangle with a NaN edge as well as an empty one. The count
    // is made on the rectangle's right, where the top and bottom heights count separately, so an
    // edge passing the full height adds or takes away 2. A path that reaches inside gives
    // RECT_INTERSECTS instead of a count.
    if (!(rxmax > rxmin) || !(rymax > rymin)) return 0;
    if (pi.isDone()) return 0;
    std::array<Point2D, 3> coords;
    if (pi.currentSegment(coords) != SegmentType::MoveTo()) missingMoveTo();
    pi.next();
    double movx = coords[0].x, movy = coords[0].y;
    double curx = movx, cury = movy;
    int32_t crossings = 0;
    // RECT_INTERSECTS is a marker that shares the count's variable, so the walk must stop before
    // anything is added to it.
    while (crossings != RECT_INTERSECTS && !pi.isDone()) {
        const auto& type = pi.currentSegment(coords);
        if (type == SegmentType::MoveTo()) {
            // Compares x as well, unlike the point count: a level closing line can cut through the
            // rectangle even though it passes neither height.
            if (curx != movx || cury != movy) {
                crossings = rectCrossingsForLine(crossings, rxmin, rymin, rxmax, rymax, curx, cury, movx, movy);
            }
            movx = curx = coords[0].x;
            movy = cury = coords[0].y;
        } else if (type == SegmentType::LineTo()) {
            double endx = coords[0].x, endy = coords[0].y;
            crossings = rectCrossingsForLine(crossings, rxmin, rymin, rxmax, rymax, curx, cury, endx, endy);
            curx = endx;
            cury = endy;
        } else if (type == SegmentType::QuadTo()) {
            double endx = coords[1].x, endy = coords[1].y;
            crossings = rectCrossingsForQuad(crossings, rxmin, rymin, rxmax, rymax, curx, cury, coords[0].x,
                                             coords[0].y, endx, endy, 0);
            curx = endx;
            cury = endy;
        } else if (type == SegmentType::CubicTo()) {
            double endx = coords[2].x, endy = coords[2].y;
            crossings = rectCrossingsForCubic(crossings, rxmin, rymin, rxmax, rymax, curx, cury, coords[0].x,
                                              coords[0].y, coords[1].x, coords[1].y, endx, endy, 0);
            curx = endx;
            cury = endy;
        } else if (type == SegmentType::Close()) {
            if (curx != movx || cury != movy) {
                crossings = rectCrossingsForLine(crossings, rxmin, rymin, rxmax, rymax, curx, cury, movx, movy);
            }
            curx = movx;
            cury = movy;
        }
        pi.next();
    }
    if (crossings != RECT_INTERSECTS && (curx != movx || cury != movy)) {
        crossings = rectCrossingsForLine(crossings, rxmin, rymin, rxmax, rymax, curx, cury, movx, movy);
    }
    return crossings;
}

// Lines wholly above, below or left of the rectangle leave the count alone, and those to the right
// go to passRight. The comparisons include equality, so a line running along a side lies outside.
int32_t Curve::rectCrossingsForLine(int32_t crossings, double rxmin, double rymin, double rxmax, double rymax,
                                    double x0, double y0, double x1, double y1) noexcept {
    if (y0 >= rymax && y1 >= rymax) return crossings;
    if (y0 <= rymin && y1 <= rymin) return crossings;
    if (x0 <= rxmin && x1 <= rxmin) return crossings;
    if (x0 >= rxmax && x1 >= rxmax) return passRight(crossings, rymin, rymax, y0, y1);
    if (strictlyInside(x0, y0, rxmin, rymin, rxmax, rymax) || strictlyInside(x1, y1, rxmin, rymin, rxmax, rymax)) {
        return RECT_INTERSECTS;
    }
    // The line's x where it meets the rectangle's band, from either end.
    double xi0 = x0;
    // Moves the ends along the line to the band. For a band of 2 to 8, the line from (0, 0) to
    // (10, 10) gets xi0 2 and xi1 8. An end beyond one edge means the other end is not, or the
    // line would have returned above, so the divisors are not 0.
    if (y0 < rymin) {
        xi0 += (rymin - y0) * (x1 - x0) / (y1 - y0);
    } else if (y0 > rymax) {
        xi0 += (rymax - y0) * (x1 - x0) / (y1 - y0);
    }
    double xi1 = x1;
    if (y1 < rymin) {
        xi1 += (rymin - y1) * (x0 - x1) / (y0 - y1);
    } else if (y1 > rymax) {
        xi1 += (rymax - y1) * (x0 - x1) / (y0 - y1);
    }
    // Catches slanted lines that pass a corner: their ends straddle the rectangle's x range, but
    // within the band they stay on one side.
    if (xi0 <= rxmin && xi1 <= rxmin) return crossings;
    if (xi0 >= rxmax && xi1 >= rxmax) return passRight(crossings, rymin, rymax, y0, y1);
    return RECT_INTERSECTS;
}

namespace {
// A curved segment wholly right of the rectangle: it passes a band edge when
// its ends lie on either side of it (the upper end may lie on it).
int32_t curvePassRight(int32_t crossings, double rymin, double rymax, double y0, double y1) noexcept {
    if (y0 < y1) {
        // Both ends have to be checked here, whereas passRight knows that its line reaches the
        // band. A curve may be here only because its control point does: with a band of 2 to 8,
        // ends at 0 and 1 must not count.
        if (y0 <= rymin && y1 > rymin) crossings = add(crossings, 1);
        if (y0 < rymax && y1 >= rymax) crossings = add(crossings, 1);
    } else if (y1 < y0) {
        if (y1 <= rymin && y0 > rymin) crossings = add(crossings, -1);
        if (y1 < rymax && y0 >= rymax) crossings = add(crossings, -1);
    }
    return crossings;
}
}  // namespace

// The running count goes through the first half into the second, so the halves are handled in path
// order. Only the ends are tested for lying inside, as a control point need not lie on the curve.
int32_t Curve::rectCrossingsForQuad(int32_t crossings, double rxmin, double rymin, double rxmax, double rymax,
                                    double x0, double y0, double xc, double yc, double x1, double y1,
                                    int32_t level) noexcept {
    // Every comparison fails for a NaN edge, which would halve without end.
    if (anyNaN(rxmin, rymin, rxmax, rymax)) return crossings;
    if (y0 >= rymax && yc >= rymax && y1 >= rymax) return crossings;
    if (y0 <= rymin && yc <= rymin && y1 <= rymin) return crossings;
    if (x0 <= rxmin && xc <= rxmin && x1 <= rxmin) return crossings;
    if (x0 >= rxmax && xc >= rxmax && x1 >= rxmax) return curvePassRight(crossings, rymin, rymax, y0, y1);
    if (strictlyInside(x0, y0, rxmin, rymin, rxmax, rymax) || strictlyInside(x1, y1, rxmin, rymin, rxmax, rymax)) {
        return RECT_INTERSECTS;
    }
    if (level > 52) return rectCrossingsForLine(crossings, rxmin, rymin, rxmax, rymax, x0, y0, x1, y1);
    double x0c = (x0 + xc) / 2, y0c = (y0 + yc) / 2;
    double xc1 = (xc + x1) / 2, yc1 = (yc + y1) / 2;
    double xm = (x0c + xc1) / 2, ym = (y0c + yc1) / 2;
    if (std::isnan(xm) || std::isnan(ym)) return crossings;
    crossings = rectCrossingsForQuad(crossings, rxmin, rymin, rxmax, rymax, x0, y0, x0c, y0c, xm, ym, level + 1);
    // Once the first half has hit, the marker must be returned untouched.
    if (crossings != RECT_INTERSECTS) {
        crossings = rectCrossingsForQuad(crossings, rxmin, rymin, rxmax, rymax, xm, ym, xc1, yc1, x1, y1, level + 1);
    }
    return crossings;
}

// Follows the quadratic version step by step, but splits with the cubic's three rounds of
// midpoints.
int32_t Curve::rectCrossingsForCubic(int32_t crossings, double rxmin, double rymin, double rxmax, double rymax,
                                     double x0, double y0, double xc0, double yc0, double xc1, double yc1,
                                     double x1, double y1, int32_t level) noexcept {
    if (anyNaN(rxmin, rymin, rxmax, rymax)) return crossings;
    if (y0 >= rymax && yc0 >= rymax && yc1 >= rymax && y1 >= rymax) return crossings;
    if (y0 <= rymin && yc0 <= rymin && yc1 <= rymin && y1 <= rymin) return crossings;
    if (x0 <= rxmin && xc0 <= rxmin && xc1 <= rxmin && x1 <= rxmin) return crossings;
    if (x0 >= rxmax && xc0 >= rxmax && xc1 >= rxmax && x1 >= rxmax) {
        return curvePassRight(crossings, rymin, rymax, y0, y1);
    }
    if (strictlyInside(x0, y0, rxmin, rymin, rxmax, rymax) || strictlyInside(x1, y1, rxmin, rymin, rxmax, rymax)) {
        return RECT_INTERSECTS;
    }
    if (level > 52) return rectCrossingsForLine(crossings, rxmin, rymin, rxmax, rymax, x0, y0, x1, y1);
    double xmid = (xc0 + xc1) / 2, ymid = (yc0 + yc1) / 2;
    double ax = (x0 + xc0) / 2, ay = (y0 + yc0) / 2;
    double dx = (xc1 + x1) / 2, dy = (yc1 + y1) / 2;
    double bx = (ax + xmid) / 2, by = (ay + ymid) / 2;
    double cx = (xmid + dx) / 2, cy = (ymid + dy) / 2;
    double mx = (bx + cx) / 2, my = (by + cy) / 2;
    if (std::isnan(mx) || std::isnan(my)) return crossings;
    crossings = rectCrossingsForCubic(crossings, rxmin, rymin, rxmax, rymax, x0, y0, ax, ay, bx, by, mx, my,
                                      level + 1);
    if (crossings != RECT_INTERSECTS) {
        crossings = rectCrossingsForCubic(crossings, rxmin, rymin, rxmax, rymax, mx, my, cx, cy, dx, dy, x1, y1,
                                          level + 1);
    }
    return crossings;
}

double Curve::signeddiffbits(double, double) {
    throw Error("unimplemented");
}
double Curve::diffbits(double, double) {
    throw Error("unimplemented");
}
double Curve::prev(double) {
    throw Error("unimplemented");
}
double Curve::next(double) {
    throw Error("unimplemented");
}

// ---- the piece protocol

CurvePtr Curve::getWithDirection(int32_t dir) const {
    return direction == dir ? self() : getReversedCurve();
}

// The trailing comma and space let toString append control points and the final letter without
// separators of its own.
void Curve::appendPoint(std::string& out, double x, double y) {
    out += '(';
    out += runtime::Number::toString(round(x));
    out += ", ";
    out += runtime::Number::toString(round(y));
    out += "), ";
}

std::string Curve::toString() const {
    std::string out = "Curve[";
    out += std::to_string(getOrder());
    out += ", ";
    appendPoint(out, getX0(), getY0());
    out += controlPointString();
    appendPoint(out, getX1(), getY1());
    out += direction == INCREASING ? "D]" : "U]";
    return out;
}

int32_t Curve::getOrder() const { abstractMethod(); }
double Curve::getXTop() const { abstractMethod(); }
double Curve::getYTop() const { abstractMethod(); }
double Curve::getXBot() const { abstractMethod(); }
double Curve::getYBot() const { abstractMethod(); }
double Curve::getXMin() const { abstractMethod(); }
double Curve::getXMax() const { abstractMethod(); }
double Curve::getX0() const { abstractMethod(); }
double Curve::getY0() const { abstractMethod(); }
double Curve::getX1() const { abstractMethod(); }
double Curve::getY1() const { abstractMethod(); }
double Curve::XforY(double) const { abstractMethod(); }
double Curve::TforY(double) const { abstractMethod(); }
double Curve::XforT(double) const { abstractMethod(); }
double Curve::YforT(double) const { abstractMethod(); }
double Curve::dXforT(double, int32_t) const { abstractMethod(); }
double Curve::dYforT(double, int32_t) const { abstractMethod(); }
double Curve::nextVertical(double, double) const { abstractMethod(); }
void Curve::enlarge(Rectangle2D&) const { abstractMethod(); }
CurvePtr Curve::getReversedCurve() const { abstractMethod(); }
CurvePtr Curve::getSubCurveDir(double, double, int32_t) const { abstractMethod(); }

const enum_::SegmentTypePtr& Curve::getSegment(std::span<Point2D>) const {
    throw Error("abstract method");
}

// Half-open in y, so pieces joined end to end count their shared height once. XforY is evaluated
// only when x lies within the piece's x range. The answer ignores the direction.
int32_t Curve::crossingsFor(double x, double y) const {
    if (y >= getYTop() && y < getYBot() && x < getXMax() && (x < getXMin() || x < XforY(y))) return 1;
    return 0;
}

// Clips the piece to the band, in y for the span to record and in t for sampling x. The parameter
// runs from 0 at the top to 1 at the bottom, so an end that needs no clipping takes 0 or 1
// directly.
bool Curve::accumulateCrossings(crossings::Crossings& c) const {
    double xlo = c.getXLo(), ylo = c.getYLo(), xhi = c.getXHi(), yhi = c.getYHi();
    if (getXMin() >= xhi) return false;
    double ytop = getYTop(), ybot = getYBot();
    double ystart, tstart;
    if (ytop < ylo) {
        if (ybot <= ylo) return false;
        ystart = ylo;
        tstart = TforY(ylo);
    } else {
        if (ytop >= yhi) return false;
        ystart = ytop;
        tstart = 0;
    }
    double yend, tend;
    if (ybot > yhi) {
        yend = yhi;
        tend = TforY(yhi);
    } else {
        yend = ybot;
        tend = 1;
    }
    // Samples at the ends and where x turns, so the piece's x range in the band.
    bool hitLo = false;
    bool hitHi = false;
    double t = tstart;
    while (true) {
        double x = XforT(t);
        if (x > xlo && x < xhi) return true;
        if (x <= xlo) {
            // One sample on each side means that the curve passed through the rectangle's whole x
            // range in between, even though no sample fell inside.
            if (hitHi) return true;
            hitLo = true;
        } else if (x >= xhi) {
            if (hitLo) return true;
            hitHi = true;
        }
        // Tested after sampling, so the end at tend is looked at too; the negated form also stops
        // on a NaN.
        if (!(t < tend)) break;
        t = nextVertical(t, tend);
    }
    // Here the piece stayed on one side; on the right it adds nothing.
    if (hitLo) c.record(ystart, yend, direction);
    return false;
}

// ---- the order of two pieces

int32_t Curve::compareTo(const Curve& that, std::array<double, 2>& yrange) const {
    // Answers negative when this piece lies left of the other, positive when right, and 0 when
    // they run together. On entry yrange is the stretch of interest; on return its end may have
    // moved up, and the answer holds only for that shorter stretch.
    double y0 = yrange[0];
    // Beyond the bottom of either piece there is nothing to compare. A stretch that ends up empty
    // is an error.
    double y1 = std::min(std::min(yrange[1], getYBot()), that.getYBot());
    if (y1 <= yrange[0]) {
        throw Error("backstepping from " + runtime::Number::toString(yrange[0]) + " to " +
                    runtime::Number::toString(y1));
    }
    yrange[1] = y1;
    // The x ranges do not overlap, so no search is needed. The test for 0 holds only if both
    // pieces are the same vertical line.
    if (getXMax() <= that.getXMin()) return getXMin() == that.getXMax() ? 0 : -1;
    if (getXMin() >= that.getXMax()) return 1;

    double s0 = TforY(y0);
    double ys0 = YforT(s0);
    // Rounding can make TforY land slightly before y0. The refined parameter keeps the search from
    // starting above the stretch.
    if (ys0 < y0) {
        s0 = refineTforY(s0, ys0, y0);
        ys0 = YforT(s0);
    }
    double s1 = TforY(y1);
    if (YforT(s1) < y0) s1 = refineTforY(s1, YforT(s1), y0);
    double t0 = that.TforY(y0);
    double yt0 = that.YforT(t0);
    if (yt0 < y0) {
        t0 = that.refineTforY(t0, yt0, y0);
        yt0 = that.YforT(t0);
    }
    double t1 = that.TforY(y1);
    if (that.YforT(t1) < y0) t1 = that.refineTforY(t1, that.YforT(t1), y0);
    double xs0 = XforT(s0);
    double xt0 = that.XforT(t0);
    // The step scales with the size of y, 1e-12 for heights up to 100, and has a tiny floor so
    // that it is not 0 around y 0.
    double ymin = std::max(std::max(std::abs(y0), std::abs(y1)) * 1e-14, 1e-300);

    if (fairlyClose(xs0, xt0)) {
        // They start together: find how far down they stay together.
        double bump = ymin;
        // From 50 to 100 the step starts at 1e-12 and doubles up to 5, a tenth of the stretch.
        double maxbump = std::min(ymin * 1e13, (y1 - y0) * 0.1);
        double y = y0 + bump;
        while (y <= y1) {
            if (fairlyClose(XforY(y), that.XforY(y))) {
                bump *= 2;
                if (bump > maxbump) bump = maxbump;
                // A step below the resolution of y would never end the walk.
                if (!(y + bump > y)) break;
                y += bump;
            } else {
                // Goes back to the last height where they were close, then adds ever smaller
                // halves of the step while they stay close, which closes in on where they part.
                y -= bump;
                while (true) {
                    bump /= 2;
                    double newy = y + bump;
                    if (!(newy > y) || std::isinf(bump)) break;
                    if (fairlyClose(XforY(newy), that.XforY(newy))) y = newy;
                }
                break;
            }
        }
        // They are equal as far as y, so the stretch is cut there and the caller gets 0 for that
        // part.
        if (y > y0) {
            if (y < y1) yrange[1] = y;
            return 0;
        }
    }

    // Steps through both pieces from one vertical tangent to the next, so that x runs one way
    // within each span and its two ends bound it. findIntersect cuts yrange at a crossing it
    // finds.
    while (s0 < s1 && t0 < t1) {
        double sh = nextVertical(s0, s1);
        double xsh = XforT(sh);
        double ysh = YforT(sh);
        double th = that.nextVertical(t0, t1);
        double xth = that.XforT(th);
        double yth = that.YforT(th);
        try {
            if (findIntersect(that, yrange, ymin, 0, 0, s0, xs0, ys0, sh, xsh, ysh, t0, xt0, yt0, th, xth, yth)) {
                break;
            }
        } catch (const Error&) {
            // findIntersect throws when a span can no longer be halved; pieces that close together
            // are taken as equal.
            return 0;
        }
        // The span that ends first decides how to go on. If it ends within the stretch, no
        // crossing was found up to there, so the stretch is cut at that height; if it ends before
        // the stretch begins, that piece moves on to its next span.
        if (ysh < yth) {
            if (ysh > yrange[0]) {
                if (ysh < yrange[1]) yrange[1] = ysh;
                break;
            }
            s0 = sh;
            xs0 = xsh;
            ys0 = ysh;
        } else {
            if (yth > yrange[0]) {
                if (yth < yrange[1]) yrange[1] = yth;
                break;
            }
            t0 = th;
            xt0 = xth;
            yt0 = yth;
        }
    }
    // The order is read halfway down the remaining stretch, away from its ends, where the pieces
    // may touch.
    double ym = (yrange[0] + yrange[1]) / 2;
    return orderof(XforY(ym), that.XforY(ym));
}

// Halves the two parameter spans for as long as they are longer than TMIN and drops pairs whose
// boxes are apart. On a hit it moves yrange[1] up to the crossing and answers true; otherwise
// yrange stays as it was.
bool Curve::findIntersect(const Curve& that, std::array<double, 2>& yrange, double ymin, int32_t slevel,
                          int32_t tlevel, double s0, double xs0, double ys0, double s1, double xs1, double ys1,
                          double t0, double xt0, double yt0, double t1, double xt1, double yt1) const {
    // y grows along both spans, so their ends compare directly; x may run either way and needs min
    // and max.
    if (ys0 > yt1 || yt0 > ys1) return false;
    if (std::min(xs0, xs1) > std::max(xt0, xt1) || std::max(xs0, xs1) < std::min(xt0, xt1)) return false;
    // Upper halves first, so the highest intersection is found.
    if (s1 - s0 > TMIN) {
        double s = (s0 + s1) / 2;
        double xs = XforT(s);
        double ys = YforT(s);
        // The midpoint equals an end once no double lies between them, and halving would then go
        // on without end. compareTo catches the error.
        if (s == s0 || s == s1) throw Error("no s progress!");
        if (t1 - t0 > TMIN) {
            double t = (t0 + t1) / 2;
            double xt = that.XforT(t);
            double yt = that.YforT(t);
            if (t == t0 || t == t1) throw Error("no t progress!");
            // The four pairs of halves are tried with upper against upper first and lower against
            // lower last. The y tests save calls for halves that cannot meet.
            if (ys >= yt0 && yt >= ys0 &&
                findIntersect(that, yrange, ymin, slevel + 1, tlevel + 1, s0, xs0, ys0, s, xs, ys, t0, xt0, yt0, t,
                              xt, yt)) {
                return true;
            }
            if (ys >= yt && findIntersect(that, yrange, ymin, slevel + 1, tlevel + 1, s0, xs0, ys0, s, xs, ys, t, xt,
                                          yt, t1, xt1, yt1)) {
                return true;
            }
            if (yt >= ys && findIntersect(that, yrange, ymin, slevel + 1, tlevel + 1, s, xs, ys, s1, xs1, ys1, t0,
                                          xt0, yt0, t, xt, yt)) {
                return true;
            }
            if (ys1 >= yt && yt1 >= ys &&
                findIntersect(that, yrange, ymin, slevel + 1, tlevel + 1, s, xs, ys, s1, xs1, ys1, t, xt, yt, t1,
                              xt1, yt1)) {
                return true;
            }
        } else {
            // The other span is already short, so only this one is still halved.
            if (ys >= yt0 && findIntersect(that, yrange, ymin, slevel + 1, tlevel, s0, xs0, ys0, s, xs, ys, t0, xt0,
                                           yt0, t1, xt1, yt1)) {
                return true;
            }
            if (yt1 >= ys && findIntersect(that, yrange, ymin, slevel + 1, tlevel, s, xs, ys, s1, xs1, ys1, t0, xt0,
                                           yt0, t1, xt1, yt1)) {
                return true;
            }
        }
    } else if (t1 - t0 > TMIN) {
        double t = (t0 + t1) / 2;
        double xt = that.XforT(t);
        double yt = that.YforT(t);
        if (t == t0 || t == t1) throw Error("no t progress!");
        if (yt >= ys0 && findIntersect(that, yrange, ymin, slevel, tlevel + 1, s0, xs0, ys0, s1, xs1, ys1, t0, xt0,
                                       yt0, t, xt, yt)) {
            return true;
        }
        if (ys1 >= yt && findIntersect(that, yrange, ymin, slevel, tlevel + 1, s0, xs0, ys0, s1, xs1, ys1, t, xt, yt,
                                       t1, xt1, yt1)) {
            return true;
        }
    } else {
        // Both spans are short: intersect their chords.
        double xlk = xs1 - xs0, ylk = ys1 - ys0;
        double xnm = xt1 - xt0, ynm = yt1 - yt0;
        double xmk = xt0 - xs0, ymk = yt0 - ys0;
        // det is 0 for parallel chords, which have no single crossing. For chords (0, 0)-(2, 2)
        // and (2, 0)-(0, 2) it is -8, and u and v both come out as 0.5, the middle of each.
        double det = xnm * ylk - ynm * xlk;
        if (det != 0) {
            double u = (xnm * ymk - ynm * xmk) / det;
            double v = (xlk * ymk - ylk * xmk) / det;
            if (u >= 0 && u <= 1 && v >= 0 && v <= 1) {
                double s = s0 + u * (s1 - s0);
                double t = t0 + v * (t1 - t0);
                // The chords only approximate the curves, so the height is taken from both pieces
                // and averaged.
                double y = (YforT(s) + that.YforT(t)) / 2;
                // A crossing at the very start is not accepted, as it would leave an empty
                // stretch.
                if (y <= yrange[1] && y > yrange[0]) {
                    yrange[1] = y;
                    return true;
                }
            }
        }
    }
    return false;
}

// Bisects between t0, whose height must lie before y0, and the bottom at 1. When no double is left
// between the two it returns the far side, so the height there does not fall short of y0.
double Curve::refineTforY(double t0, double, double y0) const {
    double t1 = 1;
    while (true) {
        double th = (t0 + t1) / 2;
        if (th == t0 || th == t1) return t1;
        double y = YforT(th);
        if (y < y0) {
            t0 = th;
        } else if (y > y0) {
            t1 = th;
        } else {
            return t1;  // equal, or NaN
        }
    }
}

// The tolerance scales with the larger value: around 1000, differences below 1e-7 count as close.
bool Curve::fairlyClose(double p, double q) const {
    return std::abs(p - q) < std::max(std::abs(p), std::abs(q)) * 1e-10;
}

}  // namespace orvik::geom::shapes::curve
