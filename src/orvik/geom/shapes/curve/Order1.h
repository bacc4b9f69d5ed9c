/*
 * Stores a straight edge by height and keeps the way the path travels along it apart, in
 * direction. The Top and Bot getters answer by height, while getX0 to getY1 answer in path order.
 * Reversing an edge therefore changes only direction, and the parameter t still runs from top to
 * bottom.
 */
#pragma once

#include "orvik/geom/shapes/curve/Curve.h"

namespace orvik::geom::shapes::curve {

// A straight piece from its top end (x0, y0) to its bottom end (x1, y1), y0 < y1.
class Order1 final : public Curve {
public:
    Order1(double x0, double y0, double x1, double y1, int32_t direction);

    int32_t getOrder() const override { return 1; }
    double getXTop() const override { return _x0; }
    double getYTop() const override { return _y0; }
    double getXBot() const override { return _x1; }
    double getYBot() const override { return _y1; }
    double getXMin() const override { return _xmin; }
    double getXMax() const override { return _xmax; }
    // For any direction other than INCREASING the path enters at the bottom, so the stored ends
    // trade places here.
    double getX0() const override { return direction == INCREASING ? _x0 : _x1; }
    double getY0() const override { return direction == INCREASING ? _y0 : _y1; }
    double getX1() const override { return direction == INCREASING ? _x1 : _x0; }
    double getY1() const override { return direction == INCREASING ? _y1 : _y0; }
    double XforY(double y) const override;
    double TforY(double y) const override;
    // Not clamped, unlike XforY: a t outside [0, 1] extrapolates along the line.
    double XforT(double t) const override { return _x0 + t * (_x1 - _x0); }
    double YforT(double t) const override { return _y0 + t * (_y1 - _y0); }
    double dXforT(double t, int32_t deriv) const override;
    double dYforT(double t, int32_t deriv) const override;
    // A straight line has no interior point where x turns back, so the whole interval up to t1 is
    // usable.
    double nextVertical(double, double t1) const override { return t1; }
    bool accumulateCrossings(crossings::Crossings& c) const override;
    void enlarge(Rectangle2D& r) const override;
    CurvePtr getSubCurveDir(double ystart, double yend, int32_t dir) const override;
    CurvePtr getReversedCurve() const override;
    // Against another straight piece, by where their lines meet; otherwise as any piece.
    int32_t compareTo(const Curve& that, std::array<double, 2>& yrange) const override;
    const enum_::SegmentTypePtr& getSegment(std::span<Point2D> coords) const override;

private:
    double _x0;
    double _y0;
    double _x1;
    double _y1;
    // The x ends have no fixed order, unlike the y ends, so the bounds are worked out once in the
    // constructor.
    double _xmin;
    double _xmax;
};

}  // namespace orvik::geom::shapes::curve
