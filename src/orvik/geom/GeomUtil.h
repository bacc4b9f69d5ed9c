#pragma once

#include <memory>
#include <vector>

#include "orvik/geom/Point2D.h"
#include "orvik/geom/Rectangle2D.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace orvik::geom {

// Distances, bearings, projections, intersections, rectangle arithmetic and
// matrix maps for display code. Angles are bearings: radians, 0 pointing up
// (negative y), growing clockwise on screen. Operations with a result
// parameter fill it and return it and allocate nothing; their forms without
// one return a new object.
class GeomUtil {
public:
    GeomUtil() = delete;

    using RectangleList = std::vector<std::shared_ptr<runtime::geom::Rectangle>>;

    static constexpr double PI = 3.141592653589793;
    static constexpr double TWO_PI = 2 * PI;

    static double distanceBetweenPoints(double x1, double y1, double x2, double y2) noexcept;
    // In [0, 2π); from a point to itself π.
    static double angleBetweenPoints(double x1, double y1, double x2, double y2) noexcept;
    // In [0, 2π).
    static double normalizeGlobalAngle(double angle) noexcept;
    // The remainder modulo 2π, shifted by π (not 2π) when it lies beyond ±π,
    // so 3π/2 gives π/2 rather than -π/2: the views' rotations are tuned to
    // this form, so keep it.
    static double normalizeLocalAngle(double angle) noexcept;

    static runtime::geom::Point& projectPoint(double x, double y, double angle, double distance,
                                              runtime::geom::Point& result) noexcept;
    static std::shared_ptr<Point2D> projectPoint(double x, double y, double angle, double distance);

    // Where the infinite lines through (a1, a2) and (b1, b2) cross; false,
    // and the result left as it was, when they are parallel.
    static bool linesIntersection(const runtime::geom::Point& a1, const runtime::geom::Point& a2,
                                  const runtime::geom::Point& b1, const runtime::geom::Point& b2,
                                  runtime::geom::Point& result) noexcept;
    static bool linesIntersection(const runtime::geom::Point& a1, const runtime::geom::Point& a2,
                                  const runtime::geom::Point& b1, const runtime::geom::Point& b2) noexcept;
    // No point, the one point where the circles touch from outside, or two
    // points (circles touching from inside give two equal ones).
    static std::vector<runtime::geom::Point> circlesIntersection(const runtime::geom::Point& firstCircle,
                                                                 double firstRadius,
                                                                 const runtime::geom::Point& secondCircle,
                                                                 double secondRadius);

    // The overlap, or none when the rectangles lie apart (the result is then
    // left as it was); rectangles that only touch overlap in a line.
    static runtime::geom::Rectangle* rectangleIntersection(const runtime::geom::Rectangle& rect,
                                                           const runtime::geom::Rectangle& otherRect,
                                                           runtime::geom::Rectangle& resultRect) noexcept;
    static std::shared_ptr<runtime::geom::Rectangle> rectangleIntersection(const runtime::geom::Rectangle& rect,
                                                                           const runtime::geom::Rectangle& otherRect);
    static runtime::geom::Rectangle& rectangleUnion(const runtime::geom::Rectangle& rect,
                                                    const runtime::geom::Rectangle& otherRect,
                                                    runtime::geom::Rectangle& resultRect) noexcept;
    static std::shared_ptr<runtime::geom::Rectangle> rectangleUnion(const runtime::geom::Rectangle& rect,
                                                                    const runtime::geom::Rectangle& otherRect);
    // Appends to resultRects the pieces of rect outside otherRect, row by row
    // around their overlap (top left, top, top right, left, right, bottom
    // left, bottom, bottom right); a copy of rect when they do not overlap in
    // an area; nothing when otherRect covers rect. The overlap goes to
    // tempRect when one is given.
    static RectangleList& rectangleSubtraction(const runtime::geom::Rectangle& rect,
                                               const runtime::geom::Rectangle& otherRect, RectangleList& resultRects,
                                               runtime::geom::Rectangle* tempRect = nullptr);
    static RectangleList rectangleSubtraction(const runtime::geom::Rectangle& rect,
                                              const runtime::geom::Rectangle& otherRect);

    // x and y are taken as values, so a caller may pass its result's own coordinates.
    static runtime::geom::Point& transformPoint2D(const runtime::geom::Matrix& matrix, double x, double y,
                                                  runtime::geom::Point& resultPoint) noexcept;
    static std::shared_ptr<Point2D> transformPoint2D(const runtime::geom::Matrix& matrix, double x, double y);
    // The box spanned by the mapped corners (x, y) and (x + w, y + h): exact
    // for translations, scalings, flips and quarter turns, smaller than the
    // mapped rectangle's box under other rotations and skews.
    static runtime::geom::Rectangle& transformBounds2D(const runtime::geom::Matrix& matrix, double x, double y,
                                                       double w, double h,
                                                       runtime::geom::Rectangle& resultRect) noexcept;
    static std::shared_ptr<Rectangle2D> transformBounds2D(const runtime::geom::Matrix& matrix, double x, double y,
                                                          double w, double h);
};

}  // namespace orvik::geom
