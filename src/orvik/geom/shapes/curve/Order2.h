#pragma once

#include <array>

#include "orvik/geom/shapes/curve/Curve.h"

namespace orvik::geom::shapes::curve {

// A quadratic piece from its top end (x0, y0) through (cx0, cy0) to its
// bottom end (x1, y1); the control y is clamped into [y0, y1].
class Order2 final : public Curve {
public:
    Order2(double x0, double y0, double cx0, double cy0, double x1, double y1, int32_t direction);

    // Appends the one or two monotone pieces of the quadratic, in path order;
    // tmp (at least 5 points) is scratch.
    static void insert(CurveList& curves, std::span<Point2D> tmp, double x0, double y0, double cx0, double cy0,
                       double x1, double y1, int32_t direction);
    // Appends the piece when its ends differ in y, stored top end first.
    static void addInstance(CurveList& curves, double x0, double y0, double cx0, double cy0, double x1, double y1,
                            int32_t direction);
    // Where the quadratic c0, cp, c1 turns back (into ret[0]): 1, or 0 when it is monotone.
    static int32_t getHorizontalParams(double c0, double cp, double c1, std::array<double, 3>& ret) noexcept;
    // Splits the quadratic in coords[pos .. pos + 2] at t: the part before t
    // ends in coords[pos + 2], the part after it runs to coords[pos + 4].
    static void split(std::span<Point2D> coords, size_t pos, double t);
    // The t in [0, 1] with y(t) = y, or the nearer end when none is found.
    static double TforY(double y, double ycoeff0, double ycoeff1, double ycoeff2) noexcept;

    int32_t getOrder() const override { return 2; }
    double getXTop() const override { return _x0; }
    double getYTop() const override { return _y0; }
    double getXBot() const override { return _x1; }
    double getYBot() const override { return _y1; }
    double getXMin() const override { return _xmin; }
    double getXMax() const override { return _xmax; }
    double getX0() const override { return direction == INCREASING ? _x0 : _x1; }
    double getY0() const override { return direction == INCREASING ? _y0 : _y1; }
    double getX1() const override { return direction == INCREASING ? _x1 : _x0; }
    double getY1() const override { return direction == INCREASING ? _y1 : _y0; }
    double getCX0() const noexcept { return _cx0; }
    double getCY0() const noexcept { return _cy0; }
    double XforY(double y) const override;
    double TforY(double y) const override;
    double XforT(double t) const override { return (_xcoeff2 * t + _xcoeff1) * t + _xcoeff0; }
    double YforT(double t) const override { return (_ycoeff2 * t + _ycoeff1) * t + _ycoeff0; }
    double dXforT(double t, int32_t deriv) const override;
    double dYforT(double t, int32_t deriv) const override;
    double nextVertical(double t0, double t1) const override;
    void enlarge(Rectangle2D& r) const override;
    CurvePtr getSubCurveDir(double ystart, double yend, int32_t dir) const override;
    CurvePtr getReversedCurve() const override;
    const enum_::SegmentTypePtr& getSegment(std::span<Point2D> coords) const override;
    std::string controlPointString() const override;

private:
    double _x0, _y0, _cx0, _cy0, _x1, _y1;
    double _xmin, _xmax;
    double _xcoeff0, _xcoeff1, _xcoeff2;
    double _ycoeff0, _ycoeff1, _ycoeff2;
};

}  // namespace orvik::geom::shapes::curve
