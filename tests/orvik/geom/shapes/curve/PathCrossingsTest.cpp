// Crossing counts of whole paths, the curved segments of the crossing
// counter and the order of two pieces.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "orvik/geom/Line2D.h"
#include "orvik/geom/Polygon2D.h"
#include "orvik/geom/Rectangle2D.h"
#include "orvik/geom/shapes/SegmentPath.h"
#include "orvik/geom/shapes/crossings/Crossings.h"
#include "orvik/geom/shapes/crossings/EvenOdd.h"
#include "orvik/geom/shapes/crossings/NonZero.h"
#include "orvik/geom/shapes/curve/Curve.h"
#include "orvik/geom/shapes/curve/Order1.h"
#include "orvik/geom/shapes/curve/Order2.h"
#include "orvik/random/Random.h"
#include "support/ExpectError.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"

namespace {

using geom_test::SegmentPath;
using orvik::geom::Point2D;
using orvik::geom::Polygon2D;
using orvik::geom::Rectangle2D;
using orvik::geom::shapes::crossings::Crossings;
using orvik::geom::shapes::crossings::EvenOdd;
using orvik::geom::shapes::crossings::NonZero;
using orvik::geom::shapes::curve::Curve;
using orvik::geom::shapes::curve::Order1;
using orvik::geom::shapes::curve::Order2;

SegmentPath unitSquare() {
    // The corners run right, down, left and back up, so the right side goes down and the left side
    // up. A walk uses the path up, hence a new one per case.
    return SegmentPath({SegmentPath::moveTo(0, 0), SegmentPath::lineTo(1, 0), SegmentPath::lineTo(1, 1),
                        SegmentPath::lineTo(0, 1), SegmentPath::close()});
}

TEST(PathCrossingsTest, PointCrossingsOfASquare) {
    // Edges to the right of the point count, +1 going down and -1 going up. From (-1, 0.5) both
    // sides are met, 1 - 1 = 0; from (0.5, 0.5) just the right one. An edge includes its top y and
    // not its bottom y, so (0.5, 0) gives 1 and (0.5, 1) gives 0.
    struct Case {
        double x, y;
        int32_t crossings;
    } cases[] = {{0.5, 0.5, 1}, {2, 0.5, 0}, {0.5, 0, 1}, {0.5, 1, 0}, {-1, 0.5, 0}, {NAN, 0.5, 0}};
    for (const Case& c : cases) {
        SegmentPath path = unitSquare();
        EXPECT_EQ(Curve::pointCrossingsForPath(path, c.x, c.y), c.crossings) << c.x << ", " << c.y;
    }
    EXPECT_EQ(Curve::pointCrossingsForLine(0, 5, 1, 5, 9, 5), 0);
    EXPECT_EQ(Curve::pointCrossingsForLine(0, 5, 1, 0, 1, 10), 1);
    EXPECT_EQ(Curve::pointCrossingsForLine(0, 5, 1, 10, 1, 0), -1);
    EXPECT_EQ(Curve::pointCrossingsForLine(0, 10, 1, 0, 1, 10), 0);  // the lower end does not count
}

TEST(PathCrossingsTest, RectangleCrossingsOfASquare) {
    // An edge that passes the full height of the rectangle on its right counts 2, once for the top
    // line and once for the bottom. A rectangle inside the square therefore gets 2, and one to its
    // left gets 2 - 2 = 0. RECT_INTERSECTS replaces the count when the outline enters the
    // rectangle.
    struct Case {
        double x0, y0, x1, y1;
        int32_t crossings;
    } cases[] = {
        {0.25, 0.25, 0.75, 0.75, 2},
        {-2, 0.25, -1, 0.75, 0},
        {0.5, 0.5, 2, 2, Curve::RECT_INTERSECTS},  // holds the corner (1, 1)
        {0.5, 0.5, 0.5, 2, 0},                     // no width
        {-2, -2, 3, 3, Curve::RECT_INTERSECTS},    // around it
        {NAN, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SegmentPath path = unitSquare();
        EXPECT_EQ(Curve::rectCrossingsForPath(path, c.x0, c.y0, c.x1, c.y1), c.crossings) << c.x0 << ", " << c.y0;
    }
}

TEST(PathCrossingsTest, PathsMustStartWithAMove) {
    SegmentPath lineFirst({SegmentPath::lineTo(1, 1), SegmentPath::lineTo(2, 0)});
    EXPECT_ERROR(Curve::pointCrossingsForPath(lineFirst, 0, 0), runtime::error::ArgumentError,
                 "missing initial moveto in path definition");
    lineFirst.rewind();
    EXPECT_ERROR(Curve::rectCrossingsForPath(lineFirst, 0, 0, 1, 1), runtime::error::ArgumentError,
                 "missing initial moveto in path definition");
    SegmentPath empty({});
    EXPECT_EQ(Curve::pointCrossingsForPath(empty, 0, 0), 0);
    EXPECT_EQ(Curve::rectCrossingsForPath(empty, 0, 0, 1, 1), 0);
    // The counter's own walk starts from (0, 0) instead.
    lineFirst.rewind();
    // From (0, 0) the path goes down to (1, 1) and up to (2, 0), left of x = 5, so its two passes
    // over the band cancel.
    auto counter = Crossings::findCrossingsPathIt(lineFirst, 5, 0, 6, 1);
    ASSERT_TRUE(counter);
    EXPECT_TRUE(counter->isEmpty());
}

TEST(PathCrossingsTest, CountersFollowThePathsWindingRule) {
    auto square = std::make_shared<Polygon2D>();
    square->add(0, 0);
    square->add(10, 0);
    square->add(10, 10);
    square->add(0, 10);
    // The polygon's iterator leads to an even-odd counter and the rectangle's below to a non-zero
    // one, as the counter type follows the rule the path reports.
    auto evenOdd = Crossings::findCrossingsPathIt(*square->getPathIterator(), 2, 2, 4, 4);
    ASSERT_TRUE(dynamic_cast<EvenOdd*>(evenOdd.get()));
    EXPECT_TRUE(evenOdd->covers(2, 4));
    auto rect = std::make_shared<Rectangle2D>(0, 0, 10, 10);
    auto nonZero = Crossings::findCrossingsPathIt(*rect->getPathIterator(), 2, 2, 4, 4);
    ASSERT_TRUE(dynamic_cast<NonZero*>(nonZero.get()));
    EXPECT_TRUE(nonZero->covers(2, 4));
    // A null result means the outline enters the rectangle, here around the corner (10, 10).
    EXPECT_EQ(Crossings::findCrossingsPathIt(*rect->getPathIterator(), 8, 8, 12, 12), nullptr);
    // x = 40t(1 - t) and y = 10t, so the curve bulges to x = 10 at y = 5. The rectangle from x = 1
    // to 2 lies between it and the closing edge on x = 0, which fills the band.
    SegmentPath curved({SegmentPath::moveTo(0, 0), SegmentPath::quadTo(20, 5, 0, 10), SegmentPath::close()});
    EXPECT_EQ(Crossings::findCrossingsPathIt(curved, 8, 4, 12, 6), nullptr);  // the curve reaches x = 10 there
    curved.rewind();
    auto inside = Crossings::findCrossingsPathIt(curved, 1, 4, 2, 6);
    ASSERT_TRUE(inside);
    EXPECT_TRUE(inside->covers(4, 6));
}

TEST(PathCrossingsTest, CurvedSegmentsInACounter) {
    // Wholly left of the rectangle, starting and ending at one y: nothing.
    EvenOdd level(0, 0, 10, 10);
    // The curve goes from (-1, 5) towards y = 50 and back to (-5, 5), so the way down and the way
    // up cancel.
    auto hump = std::array<Point2D, 10>{};
    hump[0].setTo(-3, 50);
    hump[1].setTo(-5, 5);
    EXPECT_FALSE(level.accumulateQuad(-1, 5, hump));
    EXPECT_TRUE(level.isEmpty());
    // Wholly left and across the band: the span between its ends, clipped.
    EvenOdd left(0, 0, 10, 10);
    // The ends at y = -5 and y = 20 reach past the band on both sides, so the one interval is the
    // whole of it; x stays negative throughout, whatever bends the control points cause.
    auto down = std::array<Point2D, 10>{};
    down[0].setTo(-9, 2);
    down[1].setTo(-1, 3);
    down[2].setTo(-2, 20);
    EXPECT_FALSE(left.accumulateCubic(-1, -5, down));
    EXPECT_EQ(left.limit(), 2);
    EXPECT_EQ(left.yranges()[0], 0);
    EXPECT_EQ(left.yranges()[1], 10);
    // Reaching in.
    EvenOdd into(0, 0, 10, 10);
    // The ends are at x = -5, but halfway x is -2.5 + 10 = 7.5 at y = 5.
    auto arc = std::array<Point2D, 10>{};
    arc[0].setTo(20, 5);
    arc[1].setTo(-5, 15);
    EXPECT_TRUE(into.accumulateQuad(-5, -5, arc));
    // Beyond a side altogether.
    EvenOdd above(0, 0, 10, 10);
    auto high = std::array<Point2D, 10>{};
    high[0].setTo(5, -2);
    high[1].setTo(9, -1);
    EXPECT_FALSE(above.accumulateQuad(1, -1, high));
    EXPECT_TRUE(above.isEmpty());
    std::array<Point2D, 4> small;
    EXPECT_ERROR(above.accumulateQuad(1, -1, small), runtime::error::RangeError, "coords holds 4 points, 5 needed");
}

TEST(PathCrossingsTest, StraightPiecesAreOrderedByWhereTheyCross) {
    // a is x = y and b is x = 2 - y; they cross at y = 1. compareTo answers -1 if the piece is
    // left of the other at the top of the range, and cuts range[1] back to the y down to which
    // that holds. A caller asks again from there, as the second range does.
    Order1 a(0, 0, 2, 2, 1);
    Order1 b(2, 0, 0, 2, 1);
    std::array<double, 2> range{0, 2};
    EXPECT_EQ(a.compareTo(b, range), -1);
    EXPECT_EQ(range[1], 1);
    std::array<double, 2> below{1, 2};
    EXPECT_EQ(a.compareTo(b, below), 1);
    // Apart in x, or on one vertical line.
    std::array<double, 2> full{0, 2};
    EXPECT_EQ(Order1(0, 0, 1, 2, 1).compareTo(Order1(3, 0, 4, 2, 1), full), -1);
    EXPECT_EQ(Order1(3, 0, 4, 2, 1).compareTo(Order1(0, 0, 1, 2, 1), full), 1);
    EXPECT_EQ(Order1(1, 0, 1, 2, 1).compareTo(Order1(1, 0, 1, 2, -1), full), 0);
    std::array<double, 2> empty{2, 2};
    EXPECT_ERROR(a.compareTo(b, empty), runtime::error::Error, "yrange already screwed up...");
    // The range starts at 2 and the first line ends at 1.5, so cutting the range to the shared
    // part would put its end before its start.
    std::array<double, 2> past{2, 3};
    EXPECT_ERROR(Order1(0, 0, 2, 1.5, 1).compareTo(b, past), runtime::error::Error, "backstepping from 2 to 1.5");
    EXPECT_EQ(Curve::orderof(1, 2), -1);
    EXPECT_EQ(Curve::orderof(2, 1), 1);
    EXPECT_EQ(Curve::orderof(2, 2), 0);
}

TEST(PathCrossingsTest, CurvedPiecesAreOrderedOverTheRange) {
    // With t = y / 10 the bow is x = 8t(1 - t), which is 1 at t = (1 ± √0.5) / 2, about 0.146 and
    // 0.854.
    Order2 bow(0, 0, 4, 5, 0, 10, 1);   // bulges right to x = 2
    Order1 post(1, 0, 1, 10, 1);        // crosses it at y ≈ 1.46 and ≈ 8.54
    std::array<double, 2> range{0, 10};
    EXPECT_EQ(bow.compareTo(post, range), -1);
    double t = (1 - std::sqrt(0.5)) / 2;
    EXPECT_NEAR(range[1], 10 * t, 1e-6);
    // Beyond the first crossing the bow is on the right. The answer reaches just to y = 5, where
    // its x turns, and not to the next crossing at 8.54, so a caller must go on from range[1]
    // instead of assuming the rest.
    std::array<double, 2> middle{3, 10};
    EXPECT_EQ(bow.compareTo(post, middle), 1);
    EXPECT_EQ(middle[1], 5);  // where the bow turns back
    std::array<double, 2> lower{5, 10};
    EXPECT_EQ(bow.compareTo(post, lower), 1);
    EXPECT_NEAR(lower[1], 10 * (1 - t), 1e-6);
    // Pieces that start together stay together until they part.
    Order2 shifted(1, 0, 5, 5, 1, 10, 1);
    Order2 same(1, 0, 5, 5, 1, 10, -1);
    std::array<double, 2> together{0, 10};
    EXPECT_EQ(shifted.compareTo(same, together), 0);
    EXPECT_EQ(together[1], 10);
    // Start and control point are shared, so the x values part by 8t² with t = y / 10. The pieces
    // count as equal for a short way, until the difference is large enough to tell.
    Order2 parting(1, 0, 5, 5, 9, 10, 1);
    std::array<double, 2> apart{0, 10};
    EXPECT_EQ(shifted.compareTo(parting, apart), 0);
    EXPECT_GT(apart[1], 0);
    EXPECT_LT(apart[1], 1e-3);
    // The bow ends at y = 10, where this range begins, so nothing is left to compare.
    std::array<double, 2> past{10, 12};
    EXPECT_ERROR(bow.compareTo(post, past), runtime::error::Error, "backstepping from 10 to 10");
}

TEST(PathCrossingsTest, OrderingEndsOnNonFiniteRanges) {
    Order2 bow(0, 0, 4, 5, 0, 10, 1);
    Order2 other(1, 0, -3, 5, 1, 10, 1);
    Order2 wild(0, -1e308, 1e308, 0, -1e308, 1e308, 1);
    for (std::array<double, 2> range : {std::array<double, 2>{NAN, 10}, std::array<double, 2>{-INFINITY, 10},
                                        std::array<double, 2>{0, INFINITY}, std::array<double, 2>{0, 1e-300}}) {
        // No result is checked: an answer and the error are both accepted, as the calls just have
        // to end.
        try {
            bow.compareTo(other, range);
            wild.compareTo(bow, range);
        } catch (const runtime::error::Error&) {
            // A backstepping range is fine; an endless loop is not.
        }
    }
    // Pieces running down to infinity: the walk along them must end.
    Order1 ray(1, 0, 2, INFINITY, 1);
    Order1 twin(1, 0, 2, INFINITY, -1);
    Order1 wider(1, 0, 3, INFINITY, 1);
    std::array<double, 2> down{0, INFINITY};
    // The qualified name calls the general version in Curve directly, past any override in Order1.
    // The two calls use separate arrays because compareTo may overwrite range[1].
    EXPECT_EQ(ray.Curve::compareTo(twin, down), 0);
    std::array<double, 2> downAgain{0, INFINITY};
    EXPECT_EQ(ray.Curve::compareTo(wider, downAgain), -1);
}

TEST(PathCrossingsTest, HalvingEndsOnNonFiniteInput) {
    double values[] = {NAN, INFINITY, -INFINITY, 1e308, -1e308};
    // The two largest values are finite, but sums such as 1e308 + 1e308 overflow to infinity, so
    // NaN can also arise from finite input.
    for (double v : values) {
        Curve::pointCrossingsForQuad(5, 5, 0, 0, v, v, 10, 10, 0);
        Curve::pointCrossingsForCubic(5, 5, v, 0, 3, v, -v, 8, 10, 10, 0);
        Curve::pointCrossingsForCubic(v, 5, 0, 0, 3, 7, 12, 8, 10, 10, 0);
        Curve::rectCrossingsForQuad(0, 4, 4, 6, 6, 0, 0, v, v, 10, 10, 0);
        Curve::rectCrossingsForCubic(0, v, 4, 6, v, 0, 0, 3, 7, 12, 8, 10, 10, 0);
        Curve::rectCrossingsForCubic(0, 4, 4, 6, 6, v, -v, 3, v, 12, -v, 10, 10, 0);
        EvenOdd counter(4, 4, 6, 6);
        std::array<Point2D, 10> coords;
        coords[0].setTo(v, 3);
        coords[1].setTo(2, v);
        coords[2].setTo(10, 10);
        counter.accumulateCubic(0, 0, coords);
    }
    EXPECT_EQ(Curve::pointCrossingsForQuad(NAN, 5, 0, 0, 10, 5, 0, 10, 0), 0);
}

// ---- random curves against a brute-force count over their flattened outline

struct Point {
    double x, y;
};

// Both members describe one shape: the segments go to the code under test, the outline to the slow
// count it is compared with.
struct RandomPath {
    std::vector<SegmentPath::Segment> segments;
    std::vector<Point> outline;  // the closed outline, finely flattened
};

RandomPath randomPath(orvik::random::Random& rnd) {
    auto coord = [&rnd] { return rnd.nextNumberInRange(0, 100); };
    RandomPath path;
    // Values in braces are evaluated left to right, so x is drawn before y and the seed fixes the
    // whole path.
    Point start{coord(), coord()};
    path.segments.push_back(SegmentPath::moveTo(start.x, start.y));
    path.outline.push_back(start);
    Point cur = start;
    int count = 2 + static_cast<int>(rnd.nextUnsignedInteger() % 4);
    // With coordinates from 0 to 100 and 400 chords per curve, the outline strays less than 0.002
    // from a cubic, well within the 0.05 margin used later.
    constexpr int kSteps = 400;
    for (int s = 0; s < count; ++s) {
        uint32_t kind = rnd.nextUnsignedInteger() % 3;
        Point end{coord(), coord()};
        if (kind == 0) {
            path.segments.push_back(SegmentPath::lineTo(end.x, end.y));
            path.outline.push_back(end);
        } else if (kind == 1) {
            Point c{coord(), coord()};
            path.segments.push_back(SegmentPath::quadTo(c.x, c.y, end.x, end.y));
            // i starts at 1 because the outline already ends with the curve's start, t = 0. The
            // sums weight the points in Bernstein form with u = 1 - t.
            for (int i = 1; i <= kSteps; ++i) {
                double t = static_cast<double>(i) / kSteps, u = 1 - t;
                path.outline.push_back({u * u * cur.x + 2 * u * t * c.x + t * t * end.x,
                                        u * u * cur.y + 2 * u * t * c.y + t * t * end.y});
            }
        } else {
            Point c0{coord(), coord()}, c1{coord(), coord()};
            path.segments.push_back(SegmentPath::cubicTo(c0.x, c0.y, c1.x, c1.y, end.x, end.y));
            for (int i = 1; i <= kSteps; ++i) {
                double t = static_cast<double>(i) / kSteps, u = 1 - t;
                path.outline.push_back(
                    {u * u * u * cur.x + 3 * u * u * t * c0.x + 3 * u * t * t * c1.x + t * t * t * end.x,
                     u * u * u * cur.y + 3 * u * u * t * c0.y + 3 * u * t * t * c1.y + t * t * t * end.y});
            }
        }
        cur = end;
    }
    path.segments.push_back(SegmentPath::close());
    // Repeating the start closes the outline, so the loops over neighbouring points need no
    // wrap-around.
    path.outline.push_back(start);
    return path;
}

double distanceToOutline(const RandomPath& path, double x, double y) {
    double best = INFINITY;
    for (size_t i = 1; i < path.outline.size(); ++i) {
        const Point& a = path.outline[i - 1];
        const Point& b = path.outline[i];
        best = std::min(best, orvik::geom::Line2D::pointSegmentDistance(a.x, a.y, b.x, b.y, x, y));
    }
    return best;
}

int32_t bruteWinding(const RandomPath& path, double x, double y) {
    int32_t w = 0;
    for (size_t i = 1; i < path.outline.size(); ++i) {
        const Point& a = path.outline[i - 1];
        const Point& b = path.outline[i];
        // This count stands on the straight-line cases tested above; what it verifies is the
        // handling of curves.
        w += Curve::pointCrossingsForLine(x, y, a.x, a.y, b.x, b.y);
    }
    return w;
}

bool outlineMeets(const RandomPath& path, const Rectangle2D& r) {
    for (size_t i = 1; i < path.outline.size(); ++i) {
        const Point& a = path.outline[i - 1];
        const Point& b = path.outline[i];
        // The rectangle counts as closed here, so a chord that touches its edge meets it.
        if (r.intersectsLine(a.x, a.y, b.x, b.y)) return true;
    }
    return false;
}

TEST(PathCrossingsTest, RandomCurvesAgreeWithABruteForceCount) {
    // The fixed seed makes a failure repeatable; drawing numbers in another order would give other
    // paths and other totals at the end.
    orvik::random::Random rnd(424242);
    constexpr double kMargin = 0.05;
    int pointsChecked = 0;
    int rectsInside = 0;
    int rectsCrossed = 0;
    for (int round = 0; round < 60; ++round) {
        RandomPath path = randomPath(rnd);
        for (int p = 0; p < 15; ++p) {
            double x = rnd.nextNumberInRange(-5, 105), y = rnd.nextNumberInRange(-5, 105);
            // This near the outline, the chords and the true curve can disagree about the side.
            if (distanceToOutline(path, x, y) < kMargin) continue;
            SegmentPath pi(path.segments);
            EXPECT_EQ(Curve::pointCrossingsForPath(pi, x, y), bruteWinding(path, x, y))
                << round << ": " << x << ", " << y;
            ++pointsChecked;
        }
        for (int r = 0; r < 15; ++r) {
            double x = rnd.nextNumberInRange(-5, 100), y = rnd.nextNumberInRange(-5, 100);
            double w = rnd.nextNumberInRange(0.5, 12), h = rnd.nextNumberInRange(0.5, 12);
            // Meeting inner means the true curve enters the rectangle, and missing outer means it
            // stays clear. Whatever falls between the two is not judged. The sides are at least
            // 0.5, so inner keeps at least 0.4 and is not empty, which would make it meet nothing.
            Rectangle2D outer(x - kMargin, y - kMargin, w + 2 * kMargin, h + 2 * kMargin);
            Rectangle2D inner(x + kMargin, y + kMargin, w - 2 * kMargin, h - 2 * kMargin);
            SegmentPath pi(path.segments);
            int32_t count = Curve::rectCrossingsForPath(pi, x, y, x + w, y + h);
            for (const auto& rule : {SegmentPath::WindingRule::EvenOdd(), SegmentPath::WindingRule::NonZero()}) {
                SegmentPath ruled(path.segments, rule);
                auto counter = Crossings::findCrossingsPathIt(ruled, x, y, x + w, y + h);
                if (outlineMeets(path, inner)) {
                    EXPECT_EQ(count, Curve::RECT_INTERSECTS) << round << ": " << inner.toString();
                    EXPECT_EQ(counter, nullptr) << round << ": " << inner.toString();
                } else if (!outlineMeets(path, outer)) {
                    // Clear of the outline: the rectangle lies wholly inside or outside.
                    int32_t winding = bruteWinding(path, x + w / 2, y + h / 2);
                    // A winding of 2 is inside for non-zero and outside for even-odd, as 2 & 1 is
                    // 0.
                    bool inside = rule == SegmentPath::WindingRule::EvenOdd() ? (winding & 1) != 0 : winding != 0;
                    EXPECT_NE(count, Curve::RECT_INTERSECTS) << round << ": " << outer.toString();
                    EXPECT_EQ(count, 2 * winding) << round << ": " << outer.toString();
                    // A null counter must stop the test here, because the next lines go through
                    // the pointer.
                    ASSERT_NE(counter, nullptr) << round << ": " << outer.toString();
                    EXPECT_EQ(counter->covers(y, y + h), inside) << round << ": " << outer.toString();
                    // Clear of the outline, the winding is the same over the whole rectangle, so
                    // the intervals fill the band or there are none.
                    EXPECT_EQ(counter->isEmpty(), !inside) << round << ": " << outer.toString();
                    rectsInside += inside;
                }
            }
            rectsCrossed += count == Curve::RECT_INTERSECTS;
        }
    }
    // The run must exercise every kind of answer.
    EXPECT_GT(pointsChecked, 600);
    // rectsInside grows per rule, so a rectangle inside under both adds 2; rectsCrossed grows at
    // most once for each of the 60 * 15 = 900 rectangles.
    EXPECT_GT(rectsInside, 20);
    EXPECT_GT(rectsCrossed, 50);
}

}  // namespace
