#pragma once

#include <array>

#include "orvik/geom/shapes/curve/Curve.h"

namespace orvik::geom::shapes::curve {

// A cubic piece from its top end (x0, y0) through (cx0, cy0) and (cx1, cy1)
// to its bottom end (x1, y1). It remembers its last three solved (y, t)
// pairs, since the same heights are asked for again and again.
class Order3 : public Curve {
public:
    Order3(double x0, double y0, double cx0, double cy0, double cx1, double cy1, double x1, double y1,
           int32_t direction);

    // Appends the one to three monotone pieces of the cubic, in path order;
    // tmp (at least 10 points) is scratch.
    static void insert(CurveList& curves, std::span<Point2D> tmp, double x0, double y0, double cx0, double cy0,
                       double cx1, double cy1, double x1, double y1, int32_t direction);
    static void addInstance(CurveList& curves, double x0, double y0, double cx0, double cy0, double cx1, double cy1,
                            double x1, double y1, int32_t direction);
    // Where the cubic c0, cp0, cp1, c1 turns back, strictly inside (0, 1), in
    // the order found at the front of ret; their number.
    static int32_t getHorizontalParams(double c0, double cp0, double cp1, double c1,
                                       std::array<double, 3>& ret) noexcept;
    // Splits the cubic in coords[pos .. pos + 3] at t: the part before t ends
    // in coords[pos + 3], the part after it runs to coords[pos + 6].
    static void split(std::span<Point2D> coords, size_t pos, double t);

    int32_t getOrder() const override { return 3; }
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
    // The control point nearer the path's entry end, and the other one.
    double getCX0() const noexcept { return direction == INCREASING ? _cx0 : _cx1; }
    double getCY0() const noexcept { return direction == INCREASING ? _cy0 : _cy1; }
    double getCX1() const noexcept { return direction == INCREASING ? _cx1 : _cx0; }
    double getCY1() const noexcept { return direction == INCREASING ? _cy1 : _cy0; }
    double XforY(double y) const override;
    double TforY(double y) const override;
    double XforT(double t) const override { return ((_xcoeff3 * t + _xcoeff2) * t + _xcoeff1) * t + _xcoeff0; }
    double YforT(double t) const override { return ((_ycoeff3 * t + _ycoeff2) * t + _ycoeff1) * t + _ycoeff0; }
    double dXforT(double t, int32_t deriv) const override;
    double dYforT(double t, int32_t deriv) const override;
    double nextVertical(double t0, double t1) const override;
    void enlarge(Rectangle2D& r) const override;
    CurvePtr getSubCurveDir(double ystart, double yend, int32_t dir) const override;
    CurvePtr getReversedCurve() const override;
    const enum_::SegmentTypePtr& getSegment(std::span<Point2D> coords) const override;
    std::string controlPointString() const override;

    // Polishes an estimate t of the parameter at height target by Newton
    // steps, bisecting when they fail; -1 when t lies far outside [0, 1] or
    // the result beyond 1. a, b and c take no part.
    double refine(double a, double b, double c, double target, double t) const;

private:
    double _x0, _y0, _cx0, _cy0, _cx1, _cy1, _x1, _y1;
    double _xmin, _xmax;
    double _xcoeff0, _xcoeff1, _xcoeff2, _xcoeff3;
    double _ycoeff0, _ycoeff1, _ycoeff2, _ycoeff3;
    // The last three solved heights and their parameters, newest first.
    mutable double _TforY1 = 0, _YforT1, _TforY2 = 0, _YforT2, _TforY3 = 0, _YforT3;
};

}  // namespace orvik::geom::shapes::curve
