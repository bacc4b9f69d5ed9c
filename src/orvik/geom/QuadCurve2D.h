#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "orvik/geom/Rectangle2D.h"
#include "orvik/geom/shapes/Shape2D.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::geom {

// A quadratic Bézier curve from (x1, y1) through the control point to
// (x2, y2), as the closed convex area between the curve and its chord. It
// has exact point and rectangle tests; flatness and outline iteration are
// not provided (the error "not implemented").
class QuadCurve2D : public runtime::Object, public shapes::Shape2D {
    ORVIK_CLASS(QuadCurve2D)
public:
    QuadCurve2D(double x1, double y1, double ctrlx, double ctrly, double x2, double y2);

    static double getFlatnessSq(double x1, double y1, double ctrlx, double ctrly, double x2, double y2);
    static double getFlatness(double x1, double y1, double ctrlx, double ctrly, double x2, double y2);
    // Splits src at t = 1/2 into the halves (either may be null; src may be one of them).
    static void subdivide(const QuadCurve2D& src, QuadCurve2D* left, QuadCurve2D* right);
    // Solves eqn[0] + eqn[1]·t + eqn[2]·t² = 0 into res and answers the number
    // of roots, -1 for a constant equation. eqn and res may be one array. A
    // double root is reported twice, except the double root 0.
    static int32_t solveQuadratic(const std::array<double, 3>& eqn, std::array<double, 3>& res);

    void setTo(double newX1, double newY1, double newCtrlX, double newCtrlY, double newX2, double newY2) noexcept;
    // The box of the three points: it holds the curve, not always tightly.
    using Shape2D::getBounds;
    Rectangle2D& getBounds(Rectangle2D& result) const override;
    bool intersectsRect(double x, double y, double w, double h) const;
    bool intersectsRectangle2D(const runtime::geom::Rectangle& r) const override {
        return intersectsRect(r.x, r.y, r.width, r.height);
    }
    // A curve whose control point lies on its chord's line contains nothing.
    bool contains(double x, double y) const noexcept;
    bool containsPoint2D(const runtime::geom::Point& p) const override { return contains(p.x, p.y); }
    bool containsRect(double x, double y, double w, double h) const noexcept;
    bool containsRectangle2D(const runtime::geom::Rectangle& r) const override {
        return containsRect(r.x, r.y, r.width, r.height);
    }
    std::unique_ptr<shapes::PathIterator> getPathIterator(const runtime::geom::Matrix* matrix = nullptr,
                                                          double flatness = 0) const override;
    double getFlatnessSq() const { return getFlatnessSq(x1, y1, ctrlx, ctrly, x2, y2); }
    double getFlatness() const { return getFlatness(x1, y1, ctrlx, ctrly, x2, y2); }
    void subdivide(QuadCurve2D* left, QuadCurve2D* right) const { subdivide(*this, left, right); }
    std::string toString() const override;

    double x1;
    double y1;
    double ctrlx;
    double ctrly;
    double x2;
    double y2;

private:
    // Where a coordinate lies against [low, high]; low is tested first.
    static constexpr int32_t BELOW = -2;
    static constexpr int32_t LOWEDGE = -1;
    static constexpr int32_t INSIDE = 0;
    static constexpr int32_t HIGHEDGE = 1;
    static constexpr int32_t ABOVE = 2;

    static void fillEqn(std::array<double, 3>& eqn, double val, double c1, double cp, double c2) noexcept;
    static int32_t evalQuadratic(std::array<double, 3>& vals, int32_t num, bool include0, bool include1, double c1,
                                 double ctrl, double c2) noexcept;
    static int32_t getTag(double coord, double low, double high) noexcept;
    static bool inwards(int32_t pttag, int32_t opt1tag, int32_t opt2tag) noexcept;
};

using QuadCurve2DPtr = std::shared_ptr<QuadCurve2D>;

}  // namespace orvik::geom
