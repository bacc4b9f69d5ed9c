#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "orvik/geom/Point2D.h"
#include "orvik/geom/shapes/enum/SegmentType.h"

namespace orvik::geom {
class Rectangle2D;
}
namespace orvik::geom::shapes {
class PathIterator;
}
namespace orvik::geom::shapes::crossings {
class Crossings;
}

namespace orvik::geom::shapes::curve {

class Curve;
using CurvePtr = std::shared_ptr<Curve>;
using CurveList = std::vector<CurvePtr>;

// A piece of a path segment along which y never decreases, stored from its
// top end (parameter 0) to its bottom end (1), with the direction in which the
// path runs along it: +1 downwards, -1 upwards. The pieces serve the crossing
// counts of the crossing counters and of whole paths, and the left-to-right
// order of two pieces over a range of y. Pieces are values made with
// make_shared; they never change (an Order3 only remembers solved heights).
//
// Every numeric loop here ends on any input: halvings stop at depth 52, the
// searches when a bracket or step stops moving, and NaN ends a search.
class Curve : public std::enable_shared_from_this<Curve> {
public:
    static constexpr int32_t INCREASING = 1;
    static constexpr int32_t DECREASING = -1;
    // The rectangle counts' answer when the path reaches into the rectangle.
    static constexpr int32_t RECT_INTERSECTS = 0x7fffffff;
    // The parameter span at or below which the intersection search stops halving.
    static constexpr double TMIN = 1e-3;

    // Append the monotone pieces of one segment starting at (x0, y0); coords
    // holds the control points and the end (quadratic: control, end; cubic:
    // two controls, end) and serves as scratch: at least 5 points for a
    // quadratic, 10 for a cubic, overwritten. Horizontal pieces are dropped.
    static void insertMove(CurveList& curves, double x, double y);
    static void insertLine(CurveList& curves, double x0, double y0, double x1, double y1);
    static void insertQuad(CurveList& curves, double x0, double y0, std::span<Point2D> coords);
    static void insertCubic(CurveList& curves, double x0, double y0, std::span<Point2D> coords);

    // The signed crossings of a path or one segment with the ray from (px, py)
    // towards larger x: +1 where the path runs downwards, -1 upwards. level
    // is the halving depth (0 at the top). A NaN point crosses no curve.
    static int32_t pointCrossingsForPath(PathIterator& pi, double px, double py);
    static int32_t pointCrossingsForLine(double px, double py, double x0, double y0, double x1, double y1) noexcept;
    static int32_t pointCrossingsForQuad(double px, double py, double x0, double y0, double xc, double yc, double x1,
                                         double y1, int32_t level) noexcept;
    static int32_t pointCrossingsForCubic(double px, double py, double x0, double y0, double xc0, double yc0,
                                          double xc1, double yc1, double x1, double y1, int32_t level) noexcept;
    // The signed crossings with the rays continuing the rectangle's top and
    // bottom edges rightwards from its right side, or RECT_INTERSECTS when the
    // path reaches into the rectangle; the segment forms take the count so far.
    // A rectangle without positive extent (or with a NaN edge) counts 0.
    static int32_t rectCrossingsForPath(PathIterator& pi, double rxmin, double rymin, double rxmax, double rymax);
    static int32_t rectCrossingsForLine(int32_t crossings, double rxmin, double rymin, double rxmax, double rymax,
                                        double x0, double y0, double x1, double y1) noexcept;
    static int32_t rectCrossingsForQuad(int32_t crossings, double rxmin, double rymin, double rxmax, double rymax,
                                        double x0, double y0, double xc, double yc, double x1, double y1,
                                        int32_t level) noexcept;
    static int32_t rectCrossingsForCubic(int32_t crossings, double rxmin, double rymin, double rxmax, double rymax,
                                         double x0, double y0, double xc0, double yc0, double xc1, double yc1,
                                         double x1, double y1, int32_t level) noexcept;

    static int32_t orderof(double a, double b) noexcept { return a < b ? -1 : (a > b ? 1 : 0); }
    // The value itself: text forms pass every coordinate through it.
    static double round(double v) noexcept { return v; }
    // Not provided ("unimplemented").
    static double signeddiffbits(double y1, double y2);
    static double diffbits(double y1, double y2);
    static double prev(double v);
    static double next(double v);

    virtual ~Curve() = default;

    int32_t getDirection() const noexcept { return direction; }
    // This piece when its direction is dir, else its reversed piece.
    CurvePtr getWithDirection(int32_t dir) const;

    // "Curve[order, (entry end), control points, (exit end), D]" (U when upwards).
    virtual std::string toString() const;
    virtual std::string controlPointString() const { return {}; }
    virtual int32_t getOrder() const;
    virtual double getXTop() const;
    virtual double getYTop() const;
    virtual double getXBot() const;
    virtual double getYBot() const;
    virtual double getXMin() const;
    virtual double getXMax() const;
    // The end where the path enters the piece, and where it leaves it.
    virtual double getX0() const;
    virtual double getY0() const;
    virtual double getX1() const;
    virtual double getY1() const;
    virtual double XforY(double y) const;
    virtual double TforY(double y) const;
    virtual double XforT(double t) const;
    virtual double YforT(double t) const;
    // deriv is the order of the derivative, 0 the value itself.
    virtual double dXforT(double t, int32_t deriv) const;
    virtual double dYforT(double t, int32_t deriv) const;
    // The first parameter in (t0, t1) where x has an extreme, else t1.
    virtual double nextVertical(double t0, double t1) const;
    // 1 when the piece crosses the ray from (x, y) towards larger x.
    virtual int32_t crossingsFor(double x, double y) const;
    // Feeds the piece to the counter; true when it reaches into its rectangle.
    virtual bool accumulateCrossings(crossings::Crossings& c) const;
    virtual void enlarge(Rectangle2D& r) const;
    CurvePtr getSubCurve(double ystart, double yend) const { return getSubCurveDir(ystart, yend, direction); }
    virtual CurvePtr getReversedCurve() const;
    // The part between the two heights, with direction dir.
    virtual CurvePtr getSubCurveDir(double ystart, double yend, int32_t dir) const;
    // -1 when this piece lies left of that one over yrange ([upper y, lower
    // y]), 1 when right, 0 when they coincide; yrange[1] may be lowered to
    // where the answer stops holding. An error "backstepping from ..." when
    // the range left is empty.
    virtual int32_t compareTo(const Curve& that, std::array<double, 2>& yrange) const;
    virtual bool findIntersect(const Curve& that, std::array<double, 2>& yrange, double ymin, int32_t slevel,
                               int32_t tlevel, double s0, double xs0, double ys0, double s1, double xs1, double ys1,
                               double t0, double xt0, double yt0, double t1, double xt1, double yt1) const;
    virtual double refineTforY(double t0, double yt0, double y0) const;
    virtual bool fairlyClose(double p, double q) const;
    // The piece as a path segment in path order, written into coords.
    virtual const enum_::SegmentTypePtr& getSegment(std::span<Point2D> coords) const;

protected:
    explicit Curve(int32_t direction) : direction(direction) {}
    CurvePtr self() const { return std::const_pointer_cast<Curve>(shared_from_this()); }
    // Appends "(x, y), " in the text forms' number form.
    static void appendPoint(std::string& out, double x, double y);

    int32_t direction;
};

}  // namespace orvik::geom::shapes::curve
