#pragma once

#include "orvik/geom/shapes/curve/Curve.h"

namespace orvik::geom::shapes::curve {

// A single point: the start of a subpath. Every query of x or y answers the
// point; it crosses nothing and its direction is always +1.
class Order0 final : public Curve {
public:
    Order0(double x, double y) : Curve(INCREASING), _x(x), _y(y) {}

    int32_t getOrder() const override { return 0; }
    double getXTop() const override { return _x; }
    double getYTop() const override { return _y; }
    double getXBot() const override { return _x; }
    double getYBot() const override { return _y; }
    double getXMin() const override { return _x; }
    double getXMax() const override { return _x; }
    double getX0() const override { return _x; }
    double getY0() const override { return _y; }
    double getX1() const override { return _x; }
    double getY1() const override { return _y; }
    double XforY(double) const override { return _x; }
    double TforY(double) const override { return 0; }
    double XforT(double) const override { return _x; }
    double YforT(double) const override { return _y; }
    double dXforT(double, int32_t deriv) const override { return deriv == 0 ? _x : 0; }
    double dYforT(double, int32_t deriv) const override { return deriv == 0 ? _y : 0; }
    double nextVertical(double, double t1) const override { return t1; }
    int32_t crossingsFor(double, double) const override { return 0; }
    // True when the point lies strictly inside the counter's rectangle; records nothing.
    bool accumulateCrossings(crossings::Crossings& c) const override;
    void enlarge(Rectangle2D& r) const override;
    CurvePtr getSubCurveDir(double, double, int32_t) const override { return self(); }
    CurvePtr getReversedCurve() const override { return self(); }
    const enum_::SegmentTypePtr& getSegment(std::span<Point2D> coords) const override;

private:
    double _x;
    double _y;
};

}  // namespace orvik::geom::shapes::curve
