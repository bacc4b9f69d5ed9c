/*
 * Treats a quadratic curve and its chord as a filled area and tests points and rectangles against
 * it. The rectangle test classifies the coordinates of the three points into signed tags, settles
 * the simple cases from those, and only then solves for where the curve meets a side: fillEqn
 * builds the equation, solveQuadratic finds the parameters, and evalQuadratic turns them into
 * positions on the other axis. The point test needs no root finding, and the containment of a
 * rectangle is built on it.
 */
#include "orvik/geom/QuadCurve2D.h"

#include <algorithm>
#include <cmath>

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/Error.h"

namespace orvik::geom {

ORVIK_DEFINE_CLASS(QuadCurve2D, "orvik.geom::QuadCurve2D", runtime::Object, .implements<shapes::Shape2D>())

QuadCurve2D::QuadCurve2D(double x1, double y1, double ctrlx, double ctrly, double x2, double y2)
    : x1(x1), y1(y1), ctrlx(ctrlx), ctrly(ctrly), x2(x2), y2(y2) {}

double QuadCurve2D::getFlatnessSq(double, double, double, double, double, double) {
    throw runtime::error::Error("not implemented");
}

double QuadCurve2D::getFlatness(double, double, double, double, double, double) {
    throw runtime::error::Error("not implemented");
}

void QuadCurve2D::subdivide(const QuadCurve2D& src, QuadCurve2D* left, QuadCurve2D* right) {
    // All six values are read before anything is written, since src may also be left or right. The
    // halves come from repeated midpoints: (0,0), (2,4), (4,0) gives the controls (1,2) and (3,2)
    // and the shared end (2,2).
    double sx1 = src.x1, sy1 = src.y1, cx = src.ctrlx, cy = src.ctrly, sx2 = src.x2, sy2 = src.y2;
    double m1x = (sx1 + cx) / 2, m1y = (sy1 + cy) / 2;
    double m2x = (sx2 + cx) / 2, m2y = (sy2 + cy) / 2;
    double midx = (m1x + m2x) / 2, midy = (m1y + m2y) / 2;
    if (left) left->setTo(sx1, sy1, m1x, m1y, midx, midy);
    if (right) right->setTo(midx, midy, m2x, m2y, sx2, sy2);
}

int32_t QuadCurve2D::solveQuadratic(const std::array<double, 3>& eqn, std::array<double, 3>& res) {
    double a = eqn[2];
    double b = eqn[1];
    double c = eqn[0];
    if (a == 0) {
        if (b == 0) return -1;
        res[0] = -c / b;
        return 1;
    }
    double d = b * b - 4 * a * c;
    if (d < 0) return 0;
    d = std::sqrt(d);
    // Take the sign of b so that b + d does not cancel.
    if (b < 0) d = -d;
    // For t² - 3t + 2, d is 1 and takes the sign of b, so q = (-3 - 1) / -2 = 2 and the roots are
    // 2 / 1 = 2 and 2 / 2 = 1. They come in no fixed order. A q of 0 means that b and c are both
    // 0, so the second division is skipped.
    double q = (b + d) / -2;
    int32_t roots = 0;
    res[roots++] = q / a;
    if (q != 0) res[roots++] = c / q;
    return roots;
}

void QuadCurve2D::setTo(double newX1, double newY1, double newCtrlX, double newCtrlY, double newX2,
                        double newY2) noexcept {
    x1 = newX1;
    y1 = newY1;
    ctrlx = newCtrlX;
    ctrly = newCtrlY;
    x2 = newX2;
    y2 = newY2;
}

Rectangle2D& QuadCurve2D::getBounds(Rectangle2D& result) const {
    double left = std::min({x1, x2, ctrlx});
    double top = std::min({y1, y2, ctrly});
    double right = std::max({x1, x2, ctrlx});
    double bottom = std::max({y1, y2, ctrly});
    result.setTo(left, top, right - left, bottom - top);
    return result;
}

// The curve's polynomial in t with val subtracted, constant term first, so its roots are the
// parameters where the coordinate equals val.
void QuadCurve2D::fillEqn(std::array<double, 3>& eqn, double val, double c1, double cp, double c2) noexcept {
    eqn[0] = c1 - val;
    eqn[1] = 2 * cp - 2 * c1;
    eqn[2] = c1 - 2 * cp + c2;
}

int32_t QuadCurve2D::evalQuadratic(std::array<double, 3>& vals, int32_t num, bool include0, bool include1,
                                   double c1, double ctrl, double c2) noexcept {
    // Replaces the accepted parameters by curve positions in the same array. j never passes i, so
    // no parameter is overwritten before it is read.
    int32_t j = 0;
    for (int32_t i = 0; i < num; ++i) {
        double t = vals[static_cast<size_t>(i)];
        if ((include0 ? t >= 0 : t > 0) && (include1 ? t <= 1 : t < 1)) {
            double u = 1 - t;
            vals[static_cast<size_t>(j++)] = c1 * u * u + 2 * ctrl * t * u + c2 * t * t;
        }
    }
    return j;
}

// The sign tells the side and 0 means strictly between, so a product of two tags <= 0 says that
// the coordinates lie on different sides or that one is inside. For [0, 4], -1 gives BELOW, 0
// LOWEDGE, 4 HIGHEDGE and 5 ABOVE.
int32_t QuadCurve2D::getTag(double coord, double low, double high) noexcept {
    if (coord <= low) return coord < low ? BELOW : LOWEDGE;
    if (coord >= high) return coord > high ? ABOVE : HIGHEDGE;
    return INSIDE;
}

bool QuadCurve2D::inwards(int32_t pttag, int32_t opt1tag, int32_t opt2tag) noexcept {
    switch (pttag) {
        case LOWEDGE: return opt1tag >= INSIDE || opt2tag >= INSIDE;
        case INSIDE: return true;
        case HIGHEDGE: return opt1tag <= INSIDE || opt2tag <= INSIDE;
        default: return false;
    }
}

bool QuadCurve2D::intersectsRect(double x, double y, double w, double h) const {
    if (w <= 0 || h <= 0) return false;
    int32_t tx1 = getTag(x1, x, x + w);
    int32_t ty1 = getTag(y1, y, y + h);
    if (tx1 == INSIDE && ty1 == INSIDE) return true;
    int32_t tx2 = getTag(x2, x, x + w);
    int32_t ty2 = getTag(y2, y, y + h);
    if (tx2 == INSIDE && ty2 == INSIDE) return true;
    int32_t tcx = getTag(ctrlx, x, x + w);
    int32_t tcy = getTag(ctrly, y, y + h);
    // All three beyond one side: the curve at most touches it.
    if (tx1 < INSIDE && tx2 < INSIDE && tcx < INSIDE) return false;
    if (ty1 < INSIDE && ty2 < INSIDE && tcy < INSIDE) return false;
    if (tx1 > INSIDE && tx2 > INSIDE && tcx > INSIDE) return false;
    if (ty1 > INSIDE && ty2 > INSIDE && tcy > INSIDE) return false;
    // An end on the border with the curve heading inwards.
    if (inwards(tx1, tx2, tcx) && inwards(ty1, ty2, tcy)) return true;
    if (inwards(tx2, tx1, tcx) && inwards(ty2, ty1, tcy)) return true;
    bool xoverlap = tx1 * tx2 <= 0;
    bool yoverlap = ty1 * ty2 <= 0;
    // The chord belongs to the area, and here it stays between the vertical sides while its ends
    // span the height, so it runs through the rectangle.
    if (tx1 == INSIDE && tx2 == INSIDE && yoverlap) return true;
    if (ty1 == INSIDE && ty2 == INSIDE && xoverlap) return true;

    std::array<double, 3> eqn{};
    std::array<double, 3> res{};
    if (!yoverlap) {
        // Both ends beyond one horizontal side: does the curve dip into it between them?
        fillEqn(eqn, ty1 < INSIDE ? y : y + h, y1, ctrly, y2);
        // Both crossings must lie on the curve, and the stretch between them must reach the side.
        // For the rectangle (0, 0, 4, 4) and the curve (-4,-3), (2,5), (8,-3), the roots are 3/4
        // and 1/4, the x positions 5 and -1, and the tags ABOVE and BELOW multiply to -4, so they
        // meet.
        return solveQuadratic(eqn, res) == 2 && evalQuadratic(res, 2, true, true, x1, ctrlx, x2) == 2 &&
               getTag(res[0], x, x + w) * getTag(res[1], x, x + w) <= 0;
    }
    if (!xoverlap) {
        fillEqn(eqn, tx1 < INSIDE ? x : x + w, x1, ctrlx, x2);
        return solveQuadratic(eqn, res) == 2 && evalQuadratic(res, 2, true, true, y1, ctrly, y2) == 2 &&
               getTag(res[0], y, y + h) * getTag(res[1], y, y + h) <= 0;
    }
    // The ends lie on opposite sides in both directions: does the chord cross it?
    double dx = x2 - x1;
    double dy = y2 - y1;
    double k = y2 * x1 - x2 * y1;
    // The chord's x at a given y is (k + dx * y) / dy. dy is not 0 here: ends at equal heights get
    // equal tags, which pass yoverlap only as INSIDE, and that case has already returned.
    int32_t c1 = ty1 == INSIDE ? tx1 : getTag((k + dx * (ty1 < INSIDE ? y : y + h)) / dy, x, x + w);
    int32_t c2 = ty2 == INSIDE ? tx2 : getTag((k + dx * (ty2 < INSIDE ? y : y + h)) / dy, x, x + w);
    if (c1 * c2 <= 0) return true;
    // The chord passes the rectangle on one side. c1 now becomes the y tag of the end across from
    // that side, to be compared with the height at which the curve meets the side's line.
    c1 = c1 * tx1 <= 0 ? ty1 : ty2;
    fillEqn(eqn, c2 < INSIDE ? x : x + w, x1, ctrlx, x2);
    int32_t num = solveQuadratic(eqn, res);
    evalQuadratic(res, num, true, true, y1, ctrly, y2);
    c2 = getTag(res[0], y, y + h);
    return c1 * c2 <= 0;
}

bool QuadCurve2D::contains(double x, double y) const noexcept {
    double kx = x1 - 2 * ctrlx + x2;
    double ky = y1 - 2 * ctrly + y2;
    double dx = x - x1;
    double dy = y - y1;
    double dxl = x2 - x1;
    double dyl = y2 - y1;
    // The line through the point along the second derivative meets curve and chord at t0.
    double t0 = (dx * ky - dy * kx) / (dxl * ky - dyl * kx);
    // With the control point on the chord's line the divisor is 0, giving an infinity or NaN. NaN
    // passes both comparisons, hence its own test.
    if (t0 < 0 || t0 > 1 || std::isnan(t0)) return false;
    double xb = kx * t0 * t0 + 2 * (ctrlx - x1) * t0 + x1;
    double yb = ky * t0 * t0 + 2 * (ctrly - y1) * t0 + y1;
    double xl = dxl * t0 + x1;
    double yl = dyl * t0 + y1;
    // The point must lie between curve and chord at t0. Both axes are tried because that
    // connecting segment may be vertical or horizontal. For (0,0), (2,4), (4,0) and the point (2,
    // 1), t0 is 1/2 and both x are 2, so y decides: 0 <= 1 < 2.
    return (x >= xb && x < xl) || (x >= xl && x < xb) || (y >= yb && y < yl) || (y >= yl && y < yb);
}

bool QuadCurve2D::containsRect(double x, double y, double w, double h) const noexcept {
    if (w <= 0 || h <= 0) return false;
    // The area is convex, so its corners decide.
    return contains(x, y) && contains(x + w, y) && contains(x + w, y + h) && contains(x, y + h);
}

std::unique_ptr<shapes::PathIterator> QuadCurve2D::getPathIterator(const runtime::geom::Matrix*, double) const {
    throw runtime::error::Error("not implemented");
}

std::string QuadCurve2D::toString() const {
    using runtime::Number;
    return "(x1=" + Number::toString(x1) + ", y1=" + Number::toString(y1) + ", ctrlx=" + Number::toString(ctrlx) +
           ", ctrly=" + Number::toString(ctrly) + ", x2=" + Number::toString(x2) + ", y2=" + Number::toString(y2) +
           ")";
}

}  // namespace orvik::geom
