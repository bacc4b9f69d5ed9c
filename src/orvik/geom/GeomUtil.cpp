/*
 * Computes distances, bearings, crossings and rectangle pieces from plain coordinates and keeps no
 * state between calls. The forms that return a shared pointer allocate an object and pass it to
 * the form that fills a result, so each formula has one home. Circle intersection is built from
 * the distance, bearing and projection functions, and rectangle subtraction starts from the
 * rectangle intersection. Outside subtraction, operands are read in full before the result is
 * written, so a result may also be an operand.
 */
#include "orvik/geom/GeomUtil.h"

#include <algorithm>
#include <cmath>

namespace orvik::geom {

using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;

double GeomUtil::distanceBetweenPoints(double x1, double y1, double x2, double y2) noexcept {
    double dx = x2 - x1;
    double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double GeomUtil::angleBetweenPoints(double x1, double y1, double x2, double y2) noexcept {
    // atan2 gets the x difference first and the y difference negated, which puts 0 at up and turns
    // clockwise. Its range runs from -π to π, so a full turn is added and fmod folds the sum back:
    // a point straight to the left gives -π/2, then 3π/2.
    return std::fmod(std::atan2(x2 - x1, -(y2 - y1)) + TWO_PI, TWO_PI);
}

double GeomUtil::normalizeGlobalAngle(double angle) noexcept {
    // fmod keeps the sign of its first operand, so -5π/2 leaves -π/2 and needs the extra turn to
    // become 3π/2.
    double a = std::fmod(angle, TWO_PI);
    return a < 0 ? a + TWO_PI : a;
}

double GeomUtil::normalizeLocalAngle(double angle) noexcept {
    double a = std::fmod(angle, TWO_PI);
    if (a > PI) return a - PI;
    if (a < -PI) return a + PI;
    return a;
}

Point& GeomUtil::projectPoint(double x, double y, double angle, double distance, Point& result) noexcept {
    // The cosine is subtracted because up is negative y: bearing 0 from (5, 5) over 2 ends at (5,
    // 3).
    result.setTo(x + std::sin(angle) * distance, y - std::cos(angle) * distance);
    return result;
}

std::shared_ptr<Point2D> GeomUtil::projectPoint(double x, double y, double angle, double distance) {
    auto result = std::make_shared<Point2D>();
    projectPoint(x, y, angle, distance, *result);
    return result;
}

namespace {
// The crossing of two infinite lines in the form A·x + B·y = C; false when parallel.
bool crossing(const Point& a1, const Point& a2, const Point& b1, const Point& b2, double& x, double& y) noexcept {
    // Cramer's rule: (0, 0)-(2, 2) and (0, 2)-(2, 0) give C1 = 0, C2 = -4 and det = -8, hence the
    // crossing (1, 1).
    double A1 = a2.y - a1.y;
    double B1 = a1.x - a2.x;
    double C1 = A1 * a1.x + B1 * a1.y;
    double A2 = b2.y - b1.y;
    double B2 = b1.x - b2.x;
    double C2 = A2 * b1.x + B2 * b1.y;
    double det = A1 * B2 - A2 * B1;
    // The test is exact, so nearly parallel lines still cross, possibly far away. A line given by
    // two equal points has A and B zero and counts as parallel.
    if (det == 0) return false;
    x = (B2 * C1 - B1 * C2) / det;
    y = (A1 * C2 - A2 * C1) / det;
    return true;
}
}  // namespace

bool GeomUtil::linesIntersection(const Point& a1, const Point& a2, const Point& b1, const Point& b2,
                                 Point& result) noexcept {
    double x = 0;
    double y = 0;
    if (!crossing(a1, a2, b1, b2, x, y)) return false;
    result.setTo(x, y);
    return true;
}

bool GeomUtil::linesIntersection(const Point& a1, const Point& a2, const Point& b1, const Point& b2) noexcept {
    double x = 0;
    double y = 0;
    return crossing(a1, a2, b1, b2, x, y);
}

std::vector<Point> GeomUtil::circlesIntersection(const Point& c1, double r1, const Point& c2, double r2) {
    std::vector<Point> result;
    double d = distanceBetweenPoints(c1.x, c1.y, c2.x, c2.y);
    // Too far apart, one inside the other without touching, or concentric. Equal circles fall
    // under d == 0, which also keeps the divisions by d below valid.
    if (d > r1 + r2 || d < std::abs(r1 - r2) || d == 0) return result;
    double bearing = angleBetweenPoints(c1.x, c1.y, c2.x, c2.y);
    if (d == r1 + r2) {
        Point touch;
        result.push_back(projectPoint(c1.x, c1.y, bearing, r1, touch));
        return result;
    }
    // a is the signed distance from the first centre to the chord through both crossings, h half
    // the chord's length. Radii 5 and 5 around (0, 0) and (6, 0) give a = 3 and h = 4, hence (3,
    // -4) and (3, 4).
    double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
    Point p;
    projectPoint(c1.x, c1.y, bearing, a, p);
    double h = std::sqrt(r1 * r1 - a * a);
    double ox = h * (c2.y - c1.y) / d;
    double oy = h * (c2.x - c1.x) / d;
    result.emplace_back(p.x + ox, p.y - oy);
    result.emplace_back(p.x - ox, p.y + oy);
    return result;
}

Rectangle* GeomUtil::rectangleIntersection(const Rectangle& rect, const Rectangle& otherRect,
                                           Rectangle& resultRect) noexcept {
    double left = std::max(rect.left(), otherRect.left());
    double top = std::max(rect.top(), otherRect.top());
    double width = std::min(rect.right(), otherRect.right()) - left;
    if (width < 0) return nullptr;
    double height = std::min(rect.bottom(), otherRect.bottom()) - top;
    if (height < 0) return nullptr;
    resultRect.setTo(left, top, width, height);
    return &resultRect;
}

std::shared_ptr<Rectangle> GeomUtil::rectangleIntersection(const Rectangle& rect, const Rectangle& otherRect) {
    auto result = std::make_shared<Rectangle>();
    return rectangleIntersection(rect, otherRect, *result) ? result : nullptr;
}

Rectangle& GeomUtil::rectangleUnion(const Rectangle& rect, const Rectangle& otherRect, Rectangle& resultRect) noexcept {
    double left = std::min(rect.left(), otherRect.left());
    double top = std::min(rect.top(), otherRect.top());
    double right = std::max(rect.right(), otherRect.right());
    double bottom = std::max(rect.bottom(), otherRect.bottom());
    // The minimum and the absolute difference keep the size non-negative even if the outer right
    // or bottom edge comes out below the left or top one.
    resultRect.setTo(std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top));
    return resultRect;
}

std::shared_ptr<Rectangle> GeomUtil::rectangleUnion(const Rectangle& rect, const Rectangle& otherRect) {
    auto result = std::make_shared<Rectangle>();
    rectangleUnion(rect, otherRect, *result);
    return result;
}

GeomUtil::RectangleList& GeomUtil::rectangleSubtraction(const Rectangle& rect, const Rectangle& otherRect,
                                                        RectangleList& resultRects, Rectangle* tempRect) {
    Rectangle local;
    // tempRect must not be rect itself: the overlap would overwrite it, and the containment test
    // below would then compare the overlap with itself and return no pieces.
    Rectangle& overlap = tempRect ? *tempRect : local;
    if (!rectangleIntersection(rect, otherRect, overlap) || overlap.width == 0 || overlap.height == 0) {
        // A copy: the caller may change the pieces without touching rect.
        resultRects.push_back(rect.copy());
        return resultRects;
    }
    if (overlap.containsRect(rect)) return resultRects;

    const double x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    const double ix = overlap.x, iy = overlap.y, iw = overlap.width, ih = overlap.height;
    auto piece = [&resultRects](double px, double py, double pw, double ph) {
        resultRects.push_back(std::make_shared<Rectangle>(px, py, pw, ph));
    };
    // Each flag tells whether rect sticks out past the overlap on that side, so no piece is empty
    // by design of the grid. Cutting (4, 4, 2, 2) out of (0, 0, 10, 10) sets all four and gives
    // eight pieces, starting with (0, 0, 4, 4) and (4, 0, 2, 4).
    const bool above = y < iy;
    const bool below = y + h > iy + ih;
    const bool leftOf = x < ix;
    const bool rightOf = x + w > ix + iw;
    if (leftOf && above) piece(x, y, ix - x, iy - y);
    if (above) piece(ix, y, iw, iy - y);
    if (rightOf && above) piece(ix + iw, y, x + w - ix - iw, iy - y);
    if (leftOf) piece(x, iy, ix - x, ih);
    if (rightOf) piece(ix + iw, iy, x + w - ix - iw, ih);
    if (leftOf && below) piece(x, iy + ih, ix - x, y + h - iy - ih);
    if (below) piece(ix, iy + ih, iw, y + h - iy - ih);
    if (rightOf && below) piece(ix + iw, iy + ih, x + w - ix - iw, y + h - iy - ih);
    return resultRects;
}

GeomUtil::RectangleList GeomUtil::rectangleSubtraction(const Rectangle& rect, const Rectangle& otherRect) {
    RectangleList result;
    rectangleSubtraction(rect, otherRect, result);
    return result;
}

Point& GeomUtil::transformPoint2D(const Matrix& matrix, double x, double y, Point& resultPoint) noexcept {
    resultPoint.setTo(matrix.transformX(x, y), matrix.transformY(x, y));
    return resultPoint;
}

std::shared_ptr<Point2D> GeomUtil::transformPoint2D(const Matrix& matrix, double x, double y) {
    auto result = std::make_shared<Point2D>();
    transformPoint2D(matrix, x, y, *result);
    return result;
}

Rectangle& GeomUtil::transformBounds2D(const Matrix& matrix, double x, double y, double w, double h,
                                       Rectangle& resultRect) noexcept {
    double x1 = matrix.transformX(x, y);
    double y1 = matrix.transformY(x, y);
    double x2 = matrix.transformX(x + w, y + h);
    double y2 = matrix.transformY(x + w, y + h);
    // A flip swaps the corners' order, which the minimum and absolute value undo: mirroring x from
    // 2 to 5 gives -2 and -5, so the box starts at -5 with width 3.
    resultRect.setTo(std::min(x1, x2), std::min(y1, y2), std::abs(x1 - x2), std::abs(y1 - y2));
    return resultRect;
}

std::shared_ptr<Rectangle2D> GeomUtil::transformBounds2D(const Matrix& matrix, double x, double y, double w,
                                                         double h) {
    auto result = std::make_shared<Rectangle2D>();
    transformBounds2D(matrix, x, y, w, h, *result);
    return result;
}

}  // namespace orvik::geom
