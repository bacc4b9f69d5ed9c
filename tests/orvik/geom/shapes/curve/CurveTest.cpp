/*
 * Tests the curve pieces, from a point to a cubic, that path segments are cut into. The insert
 * functions split a segment where its y turns and drop level ones, so y runs one way within a
 * piece and a height can be solved for t. A piece is built top end first with its direction kept
 * apart: the 0 and 1 getters and toString follow the path, while the top and bottom getters do
 * not. The evaluation, sub-curve and crossing tests build on this, and the last ones cover the
 * base class and non-finite input.
 */
#include "orvik/geom/shapes/curve/Curve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "orvik/geom/Rectangle2D.h"
#include "orvik/geom/shapes/crossings/EvenOdd.h"
#include "orvik/geom/shapes/curve/Order0.h"
#include "orvik/geom/shapes/curve/Order1.h"
#include "orvik/geom/shapes/curve/Order2.h"
#include "orvik/geom/shapes/curve/Order3.h"
#include "support/ExpectError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"

namespace {

using orvik::geom::Point2D;
using orvik::geom::Rectangle2D;
using orvik::geom::shapes::crossings::EvenOdd;
using orvik::geom::shapes::curve::Curve;
using orvik::geom::shapes::curve::CurveList;
using orvik::geom::shapes::curve::Order0;
using orvik::geom::shapes::curve::Order1;
using orvik::geom::shapes::curve::Order2;
using orvik::geom::shapes::curve::Order3;
using orvik::geom::shapes::enum_::SegmentType;

// The texts show order, points in path order and direction, D for growing y and U for falling y,
// so one comparison checks a whole list.
std::vector<std::string> texts(const CurveList& curves) {
    std::vector<std::string> out;
    for (const auto& c : curves) out.push_back(c->toString());
    return out;
}

std::array<Point2D, 10> buffer(std::initializer_list<std::pair<double, double>> points) {
    // The spare entries are needed: the quadratic insert refuses fewer than five points although
    // it is given two.
    std::array<Point2D, 10> coords;
    size_t i = 0;
    for (const auto& [x, y] : points) coords[i++].setTo(x, y);
    return coords;
}

TEST(CurveTest, LinesBecomeOnePieceStoredTopFirst) {
    CurveList curves;
    Curve::insertLine(curves, 0, 5, 9, 5);
    EXPECT_TRUE(curves.empty());
    Curve::insertLine(curves, 3, 4, 0, 0);
    Curve::insertLine(curves, 0, 0, 3, 4);
    ASSERT_EQ(curves.size(), 2u);
    // The piece runs from (3, 4) up to (0, 0): X0 and Y0 give the start on the path, YTop the
    // smaller y.
    const Curve& up = *curves[0];
    EXPECT_EQ(up.getDirection(), Curve::DECREASING);
    EXPECT_EQ(up.getX0(), 3);
    EXPECT_EQ(up.getY0(), 4);
    EXPECT_EQ(up.getYTop(), 0);
    EXPECT_EQ(texts(curves), (std::vector<std::string>{"Curve[1, (3, 4), (0, 0), U]", "Curve[1, (0, 0), (3, 4), D]"}));
    EXPECT_EQ(curves[1]->getReversedCurve()->toString(), "Curve[1, (3, 4), (0, 0), U]");
    EXPECT_EQ(curves[1]->getWithDirection(Curve::INCREASING).get(), curves[1].get());
}

TEST(CurveTest, QuadraticsAreCutWhereTheirYTurns) {
    CurveList curves;
    // y = 4t(1 - t) peaks at t = 0.5, in (1, 1); halving there puts the control points at (0.5, 1)
    // and (1.5, 1).
    auto coords = buffer({{1, 2}, {2, 0}});
    Curve::insertQuad(curves, 0, 0, coords);
    EXPECT_EQ(texts(curves), (std::vector<std::string>{"Curve[2, (0, 0), (0.5, 1), (1, 1), D]",
                                                       "Curve[2, (1, 1), (1.5, 1), (2, 0), U]"}));
    CurveList flat;
    auto line = buffer({{1, 0}, {2, 0}});
    Curve::insertQuad(flat, 0, 0, line);
    EXPECT_TRUE(flat.empty());
    CurveList upwards;
    auto rising = buffer({{1, -1}, {2, -4}});
    Curve::insertQuad(upwards, 0, 0, rising);
    EXPECT_EQ(texts(upwards), (std::vector<std::string>{"Curve[2, (0, 0), (1, -1), (2, -4), U]"}));
    std::array<Point2D, 4> small;
    EXPECT_ERROR(Curve::insertQuad(curves, 0, 0, small), runtime::error::RangeError,
                 "coords holds 4 points, 5 needed");
}

TEST(CurveTest, CubicsAreCutIntoUpToThreePiecesInPathOrder) {
    CurveList curves;
    auto coords = buffer({{1, 3}, {2, -3}, {3, 0}});
    Curve::insertCubic(curves, 0, 0, coords);
    ASSERT_EQ(curves.size(), 3u);
    // The y of the curve is 9t(1 - t)(1 - 2t), whose slope is zero where 6t² - 6t + 1 = 0, hence
    // these two cuts. The last piece must still end exactly on (3, 0).
    double ta = (3 - std::sqrt(3.0)) / 6;  // ≈ 0.2113
    double tb = (3 + std::sqrt(3.0)) / 6;  // ≈ 0.7887
    auto y = [](double t) { return 9 * t * (1 - t) * (1 - t) - 9 * t * t * (1 - t); };
    // The x values 0, 1, 2, 3 are evenly spaced, which makes x linear in t.
    auto x = [](double t) { return 3 * t; };
    EXPECT_EQ(curves[0]->getDirection(), 1);
    EXPECT_EQ(curves[1]->getDirection(), -1);
    EXPECT_EQ(curves[2]->getDirection(), 1);
    EXPECT_NEAR(curves[0]->getX1(), x(ta), 1e-12);
    EXPECT_NEAR(curves[0]->getY1(), y(ta), 1e-12);
    EXPECT_NEAR(curves[1]->getX0(), x(ta), 1e-12);
    EXPECT_NEAR(curves[1]->getX1(), x(tb), 1e-12);
    EXPECT_NEAR(curves[1]->getY1(), y(tb), 1e-12);
    EXPECT_EQ(curves[2]->getX1(), 3);
    EXPECT_EQ(curves[2]->getY1(), 0);
    for (const auto& c : curves) EXPECT_EQ(c->getOrder(), 3);
    CurveList flat;
    auto level = buffer({{1, 2}, {2, 2}, {3, 2}});
    Curve::insertCubic(flat, 0, 2, level);
    EXPECT_TRUE(flat.empty());
}

TEST(CurveTest, EvaluationOfEachOrder) {
    Order1 line(0, 0, 4, 8, 1);
    EXPECT_EQ(line.XforY(4), 2);
    EXPECT_EQ(line.TforY(2), 0.25);
    // Heights outside the piece are held to its ends, t = 0 above and t = 1 below.
    EXPECT_EQ(line.TforY(-1), 0);
    EXPECT_EQ(line.TforY(9), 1);
    EXPECT_EQ(line.dXforT(0.5, 1), 4);
    EXPECT_EQ(line.dYforT(0.5, 2), 0);
    EXPECT_EQ(line.nextVertical(0, 1), 1);

    // x = 8t - 6t² has slope 8 - 12t. When no turn lies between the given t and the limit, as from
    // 0.7 on, the limit itself comes back.
    Order2 quad(0, 0, 4, 2, 2, 4, 1);  // x turns at t = 2/3
    EXPECT_DOUBLE_EQ(quad.nextVertical(0, 1), 2.0 / 3);
    EXPECT_EQ(quad.nextVertical(0.7, 1), 1);
    EXPECT_DOUBLE_EQ(quad.XforT(0.5), 2.5);
    EXPECT_DOUBLE_EQ(quad.XforY(quad.YforT(0.3)), quad.XforT(0.3));
    EXPECT_EQ(quad.dXforT(0, 2), 2 * (0 - 8 + 2));
    EXPECT_EQ(quad.dYforT(0, 3), 0);
    // The control y of 9 lies below the end at 4 and is pulled back to it, which keeps y from
    // turning inside the piece.
    Order2 clamped(0, 0, 1, 9, 2, 4, 1);
    EXPECT_EQ(clamped.getCY0(), 4);

    Order3 cubic(0, 0, 3, 1, -1, 5, 2, 6, 1);  // y = 3t + 9t² - 6t³, x turns twice
    for (double t : {0.1, 0.5, 0.9}) EXPECT_NEAR(cubic.TforY(cubic.YforT(t)), t, 1e-12);
    EXPECT_EQ(cubic.dXforT(0.3, 3), 6 * (2 - 3 * (-1 - 3) - 0));
    // x turns where 14t² - 14t + 3 = 0, at about 0.311 and 0.689. Started from a turn, the search
    // must go on to a later t, or a loop over the turns would not advance.
    double v = cubic.nextVertical(0, 1);
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 1);
    EXPECT_NEAR(cubic.dXforT(v, 1), 0, 1e-9);
    EXPECT_GT(cubic.nextVertical(v, 1), v);
}

TEST(CurveTest, OrderTwoSolvesForTOrAnswersTheNearerEnd) {
    // After the height come the constant, linear and square coefficients: 0.25 = t² gives 0.5,
    // while 5 = t has no root in 0 to 1 and is answered by the end 1.
    EXPECT_EQ(Order2::TforY(5, 0, 1, 0), 1);
    EXPECT_EQ(Order2::TforY(-5, 0, 1, 0), 0);
    EXPECT_EQ(Order2::TforY(0.5, 0, 1, 0), 0.5);
    EXPECT_DOUBLE_EQ(Order2::TforY(0.25, 0, 0, 1), 0.5);
    EXPECT_EQ(Order2::TforY(0.5, 0, 0, 0), 1);  // no equation at all
}

// Counts the evaluations of y, to see a cached answer.
class CountingOrder3 : public Order3 {
public:
    using Order3::Order3;
    // The count works because TforY evaluates heights through this virtual method.
    double YforT(double t) const override {
        ++evaluations;
        return Order3::YforT(t);
    }
    mutable int evaluations = 0;
};

TEST(CurveTest, OrderThreeRemembersItsLastThreeHeights) {
    auto cubic = std::make_shared<CountingOrder3>(0, 0, 1, 3, 2, 5, 3, 9, 1);
    double t = cubic->TforY(4);
    EXPECT_GT(cubic->evaluations, 0);
    EXPECT_NEAR(cubic->YforT(t), 4, 1e-12);
    cubic->TforY(2);
    cubic->TforY(6);
    cubic->evaluations = 0;
    // 4 is still held after 2 and 6, so the stored t is returned without a single evaluation.
    EXPECT_EQ(cubic->TforY(4), t);
    EXPECT_EQ(cubic->evaluations, 0);
    // Being asked again did not renew 4: a new height replaces the one solved longest ago, not the
    // one least recently asked for.
    cubic->TforY(7);  // pushes 4 out
    cubic->evaluations = 0;
    EXPECT_EQ(cubic->TforY(4), t);
    EXPECT_GT(cubic->evaluations, 0);
}

TEST(CurveTest, SubCurvesEndAtTheAskedHeights) {
    Order1 line(0, 0, 4, 8, 1);
    // At y = 2 and y = 6 the line is at x = 1 and x = 3; a direction of -1 swaps the ends and
    // leaves the geometry alone.
    EXPECT_EQ(line.getSubCurve(2, 6)->toString(), "Curve[1, (1, 2), (3, 6), D]");
    EXPECT_EQ(line.getSubCurveDir(2, 6, -1)->toString(), "Curve[1, (3, 6), (1, 2), U]");
    EXPECT_EQ(Order1(5, 0, 5, 8, 1).getSubCurve(1, 2)->toString(), "Curve[1, (5, 1), (5, 2), D]");

    auto quad = std::make_shared<Order2>(0, 0, 4, 2, 2, 4, 1);
    // A range that reaches past both ends needs no cut and returns the piece itself.
    EXPECT_EQ(quad->getSubCurve(-1, 5).get(), quad.get());
    auto part = quad->getSubCurve(1, 3);
    // The ends must equal the asked heights exactly, although the t values behind them are solved
    // numerically.
    EXPECT_EQ(part->getYTop(), 1);
    EXPECT_EQ(part->getYBot(), 3);
    EXPECT_NEAR(part->XforY(2), quad->XforY(2), 1e-12);

    auto cubic = std::make_shared<Order3>(0, 0, 3, 1, -1, 5, 2, 6, 1);
    auto cut = cubic->getSubCurveDir(0.5, 2.5, -1);
    EXPECT_EQ(cut->getYTop(), 0.5);
    EXPECT_EQ(cut->getYBot(), 2.5);
    EXPECT_EQ(cut->getDirection(), -1);
    EXPECT_NEAR(cut->XforY(1.5), cubic->XforY(1.5), 1e-9);
}

TEST(CurveTest, APointAnswersItselfAndCrossesNothing) {
    auto point = std::make_shared<Order0>(3, 4);
    EXPECT_EQ(point->getOrder(), 0);
    EXPECT_EQ(point->XforY(100), 3);
    EXPECT_EQ(point->YforT(0.5), 4);
    EXPECT_EQ(point->XforT(1), 3);
    EXPECT_EQ(point->TforY(7), 0);
    EXPECT_EQ(point->dXforT(0, 0), 3);
    EXPECT_EQ(point->dYforT(0, 1), 0);
    EXPECT_EQ(point->getXMin() + point->getXMax() + point->getXBot(), 9);
    EXPECT_EQ(point->crossingsFor(0, 4), 0);
    EXPECT_EQ(point->getReversedCurve().get(), point.get());
    EXPECT_EQ(point->getSubCurveDir(0, 1, -1).get(), point.get());
    EXPECT_EQ(point->toString(), "Curve[0, (3, 4), (3, 4), D]");
    EvenOdd around(0, 0, 10, 10);
    EXPECT_TRUE(point->accumulateCrossings(around));
    // With xlo = 3 the point lies on the left side and not within, so it neither hits nor records.
    EvenOdd edge(3, 0, 10, 10);
    EXPECT_FALSE(point->accumulateCrossings(edge));
    EXPECT_TRUE(edge.isEmpty());
}

TEST(CurveTest, SegmentsTextsAndBoxes) {
    std::array<Point2D, 3> coords;
    EXPECT_EQ(Order0(1, 2).getSegment(coords), SegmentType::MoveTo());
    EXPECT_EQ(coords[0].toString(), "(x=1, y=2)");
    // A segment leaves out its start, as path segments do. Direction -1 runs from (3, 4) to (0,
    // 0), so (0, 0) is written, and for the cubic below the control points swap as well.
    EXPECT_EQ(Order1(0, 0, 3, 4, -1).getSegment(coords), SegmentType::LineTo());
    EXPECT_EQ(coords[0].toString(), "(x=0, y=0)");
    Order2 quad(0, 0, 1, 2, 4, 5, -1);
    EXPECT_EQ(quad.getSegment(coords), SegmentType::QuadTo());
    EXPECT_EQ(coords[0].toString() + coords[1].toString(), "(x=1, y=2)(x=0, y=0)");
    EXPECT_EQ(quad.toString(), "Curve[2, (4, 5), (1, 2), (0, 0), U]");
    Order3 cubic(0, 0, 1, 1, 2, 2, 3, 3.5, -1);
    EXPECT_EQ(cubic.getSegment(coords), SegmentType::CubicTo());
    EXPECT_EQ(coords[0].toString() + coords[1].toString() + coords[2].toString(), "(x=2, y=2)(x=1, y=1)(x=0, y=0)");
    EXPECT_EQ(cubic.toString(), "Curve[3, (3, 3.5), (2, 2), (1, 1), (0, 0), U]");
    EXPECT_EQ(cubic.getCX0(), 2);
    EXPECT_EQ(cubic.getCY1(), 1);

    Rectangle2D box(1, 1, 0, 0);
    // The box follows the curve and not its control points: the control x is 4, yet x peaks at
    // 16/3 - 8/3 = 8/3.
    Order2(0, 0, 4, 2, 2, 4, 1).enlarge(box);
    EXPECT_EQ(box.x, 0);
    EXPECT_DOUBLE_EQ(box.width, 8.0 / 3);  // x reaches 8/3 at t = 2/3
    EXPECT_EQ(box.height, 4);
    Rectangle2D cubicBox(0, 0, 0, 0);
    Order3(0, 0, 6, 1, 6, 5, 2, 6, 1).enlarge(cubicBox);  // x reaches about 4.79
    EXPECT_GT(cubicBox.width, 4.7);
    EXPECT_LT(cubicBox.width, 4.9);
    EXPECT_EQ(cubicBox.height, 6);
}

TEST(CurveTest, PiecesFeedACounter) {
    // A piece left of the rectangle records its span in the band.
    EvenOdd left(0, 0, 10, 10);
    // x peaks at -3, left of the rectangle, and the y span from -5 to 15 is clipped to 0 to 10.
    EXPECT_FALSE(Order2(-5, -5, -1, 5, -5, 15, 1).accumulateCrossings(left));
    EXPECT_EQ(left.limit(), 2);
    EXPECT_EQ(left.yranges()[0], 0);
    EXPECT_EQ(left.yranges()[1], 10);
    // One whose x turns inside the band reaches into the rectangle.
    EvenOdd bulge(0, 0, 10, 10);
    // Both ends lie at x = -5, but halfway down x is 5, which the ends alone would not show.
    EXPECT_TRUE(Order2(-5, -5, 15, 5, -5, 15, 1).accumulateCrossings(bulge));
    // Samples on both sides of the rectangle.
    EvenOdd across(0, 0, 10, 10);
    EXPECT_TRUE(Order3(-5, 2, 30, 3, -20, 4, 15, 5, 1).accumulateCrossings(across));
    EvenOdd right(0, 0, 10, 10);
    EXPECT_FALSE(Order1(10, -5, 12, 15, 1).accumulateCrossings(right));
    EXPECT_TRUE(right.isEmpty());
    // At y = 4 the line is at x = 2, and a crossing counts when that is strictly greater than the
    // given x. The bottom end, y = 8, is left out, so a height where two pieces join is not
    // counted twice.
    EXPECT_EQ(Order1(0, 0, 4, 8, 1).crossingsFor(1, 4), 1);
    EXPECT_EQ(Order1(0, 0, 4, 8, 1).crossingsFor(2, 4), 0);
    EXPECT_EQ(Order1(0, 0, 4, 8, 1).crossingsFor(1, 8), 0);
}

// A piece that supplies nothing of its own.
class Bare : public Curve {
public:
    Bare() : Curve(INCREASING) {}
};

TEST(CurveTest, TheBaseSuppliesNoGeometry) {
    auto bare = std::make_shared<Bare>();
    Rectangle2D r;
    std::array<Point2D, 3> coords;
    EXPECT_ERROR(bare->getOrder(), runtime::error::Error, "abstract method;");
    EXPECT_ERROR(bare->XforY(0), runtime::error::Error, "abstract method;");
    EXPECT_ERROR(bare->enlarge(r), runtime::error::Error, "abstract method;");
    EXPECT_ERROR(bare->getSubCurve(0, 1), runtime::error::Error, "abstract method;");
    EXPECT_ERROR(bare->getSegment(coords), runtime::error::Error, "abstract method");
    EXPECT_ERROR(Curve::diffbits(0, 1), runtime::error::Error, "unimplemented");
    EXPECT_ERROR(Curve::signeddiffbits(0, 1), runtime::error::Error, "unimplemented");
    EXPECT_ERROR(Curve::prev(0), runtime::error::Error, "unimplemented");
    EXPECT_ERROR(Curve::next(0), runtime::error::Error, "unimplemented");
    EXPECT_EQ(Curve::round(2.5), 2.5);
}

TEST(CurveTest, SolvingEndsOnNonFiniteInput) {
    // Nothing here is compared; a solver that looped on NaN or infinity would hang the test.
    Order3 cubic(0, 0, 3, 1, -1, 5, 2, 6, 1);
    cubic.TforY(NAN);
    Order3 broken(0, 0, NAN, 1, -1, NAN, 2, 3, 1);
    broken.TforY(1.5);
    broken.XforY(2.5);
    // The height of this piece, 1e308 - (-1e308), overflows to infinity.
    Order3 huge(0, -1e308, 1e308, 1e308, -1e308, 1e308, 1, 1e308, 1);
    huge.TforY(0);
    huge.TforY(1e307);
    Order3 infinite(0, 0, INFINITY, 1, -INFINITY, 2, 1, 3, 1);
    infinite.TforY(1.5);
    EvenOdd counter(0, 0, 10, 10);
    broken.accumulateCrossings(counter);
    infinite.accumulateCrossings(counter);
    Order2(0, 0, NAN, NAN, 1, 1, 1).accumulateCrossings(counter);
    SUCCEED();
}

}  // namespace
