#include "orvik/geom/QuadCurve2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "orvik/random/Random.h"
#include "support/ExpectError.h"
#include "runtime/error/Error.h"

namespace {

using orvik::geom::QuadCurve2D;

std::string text(const QuadCurve2D& q) {
    return q.toString();
}

TEST(QuadCurve2DTest, SubdividesAtTheMidpoint) {
    QuadCurve2D src(0, 0, 10, 10, 20, 0);
    QuadCurve2D left(0, 0, 0, 0, 0, 0);
    QuadCurve2D right(0, 0, 0, 0, 0, 0);
    QuadCurve2D::subdivide(src, &left, &right);
    EXPECT_EQ(text(left), "(x1=0, y1=0, ctrlx=5, ctrly=5, x2=10, y2=5)");
    EXPECT_EQ(text(right), "(x1=10, y1=5, ctrlx=15, ctrly=5, x2=20, y2=0)");
    // The source may be one of its halves, and either half may be skipped.
    src.subdivide(nullptr, &src);
    EXPECT_EQ(text(src), "(x1=10, y1=5, ctrlx=15, ctrly=5, x2=20, y2=0)");
}

TEST(QuadCurve2DTest, SolvesQuadratics) {
    struct Case {
        std::array<double, 3> eqn;
        int32_t count;
        std::vector<double> roots;
    } cases[] = {
        {{-4, 0, 1}, 2, {-2, 2}},  // t² − 4
        {{6, -5, 1}, 2, {3, 2}},   // t² − 5t + 6
        {{2, 4, 0}, 1, {-0.5}},    // 4t + 2
        {{3, 0, 0}, -1, {}},       // constant
        {{1, 0, 1}, 0, {}},        // t² + 1
        {{1, -2, 1}, 2, {1, 1}},   // double root 1, reported twice
        {{0, 0, 1}, 1, {0}},       // double root 0, reported once
    };
    for (const Case& c : cases) {
        std::array<double, 3> res{7, 7, 7};
        ASSERT_EQ(QuadCurve2D::solveQuadratic(c.eqn, res), c.count);
        for (size_t i = 0; i < c.roots.size(); ++i) EXPECT_DOUBLE_EQ(res[i], c.roots[i]);
        std::array<double, 3> same = c.eqn;
        EXPECT_EQ(QuadCurve2D::solveQuadratic(same, same), c.count);
        for (size_t i = 0; i < c.roots.size(); ++i) EXPECT_DOUBLE_EQ(same[i], c.roots[i]);
    }
}

TEST(QuadCurve2DTest, ContainsTheAreaBetweenCurveAndChord) {
    QuadCurve2D q(0, 0, 10, 20, 20, 0);
    EXPECT_TRUE(q.contains(10, 5));
    EXPECT_FALSE(q.contains(10, 15));
    EXPECT_TRUE(q.contains(10, 0));    // on the chord
    EXPECT_FALSE(q.contains(10, 10));  // on the curve
    EXPECT_FALSE(q.contains(-1, 0));
    EXPECT_FALSE(QuadCurve2D(0, 0, 10, 0, 20, 0).contains(10, 0));  // control point on the chord
    EXPECT_FALSE(q.contains(NAN, 5));
}

TEST(QuadCurve2DTest, OverlapsRectangles) {
    QuadCurve2D q(0, 0, 10, 20, 20, 0);
    struct Case {
        double x, y, w, h;
        bool overlaps;
    } cases[] = {
        {5, 8, 10, 4, true},       // the curve crosses y = 8 at x ≈ 5.53 and ≈ 14.47
        {5, 11, 10, 4, false},     // below the curve's lowest point
        {-1, -1, 2, 2, true},      // holds the start point
        {-10, 0, 5, 5, false},     // left of all three points
        {9, -5, 2, 3, false},      // above the chord
        {9, 3, 2, 1, true},        // inside the area
        {0, 0, 0, 5, false},       // zero width
        {12, 9, 10, 10, true},     // across the right arm near its top
        {-5, -2, 30, 1, false},    // a band above all of it
        {-5, -2, 30, 3, true},     // a band across the chord
    };
    for (const Case& c : cases) {
        EXPECT_EQ(q.intersectsRect(c.x, c.y, c.w, c.h), c.overlaps) << c.x << ", " << c.y << ", " << c.w;
    }
    EXPECT_TRUE(q.containsRect(8, 2, 4, 3));
    EXPECT_FALSE(q.containsRect(8, 2, 4, 9));
    EXPECT_FALSE(q.containsRect(8, 2, 0, 3));
    EXPECT_EQ(q.getBounds()->toString(), "(x=0, y=0, w=20, h=20)");
}

// Any sample of the rectangle inside the curve's area means they overlap,
// and a contained rectangle has every sample inside.
TEST(QuadCurve2DTest, RectangleTestsAgreeWithSampledPoints) {
    orvik::random::Random rnd(20240601);
    for (int round = 0; round < 300; ++round) {
        QuadCurve2D q(rnd.nextNumberInRange(0, 40), rnd.nextNumberInRange(0, 40), rnd.nextNumberInRange(0, 40),
                      rnd.nextNumberInRange(0, 40), rnd.nextNumberInRange(0, 40), rnd.nextNumberInRange(0, 40));
        for (int r = 0; r < 10; ++r) {
            double x = rnd.nextNumberInRange(-5, 40), y = rnd.nextNumberInRange(-5, 40);
            double w = rnd.nextNumberInRange(0.5, 15), h = rnd.nextNumberInRange(0.5, 15);
            bool anyInside = false;
            bool allInside = true;
            for (int i = 1; i < 8; ++i) {
                for (int j = 1; j < 8; ++j) {
                    bool in = q.contains(x + w * i / 8, y + h * j / 8);
                    anyInside = anyInside || in;
                    allInside = allInside && in;
                }
            }
            if (anyInside) {
                EXPECT_TRUE(q.intersectsRect(x, y, w, h)) << text(q) << " " << x << " " << y;
            }
            if (q.containsRect(x, y, w, h)) {
                EXPECT_TRUE(allInside) << text(q) << " " << x << " " << y;
            }
        }
    }
}

TEST(QuadCurve2DTest, FlatnessAndOutlinesAreNotProvided) {
    auto q = std::make_shared<QuadCurve2D>(0, 0, 1, 1, 2, 0);
    EXPECT_ERROR(q->getPathIterator(), runtime::error::Error, "not implemented");
    EXPECT_ERROR(q->getFlatness(), runtime::error::Error, "not implemented");
    EXPECT_ERROR(QuadCurve2D::getFlatnessSq(0, 0, 1, 1, 2, 0), runtime::error::Error, "not implemented");
}

TEST(QuadCurve2DTest, OverlapEndsOnNonFiniteInput) {
    for (double v : {NAN, INFINITY, -INFINITY}) {
        QuadCurve2D q(v, 0, 10, v, 20, 0);
        q.intersectsRect(0, 0, 5, 5);
        QuadCurve2D(0, 0, 10, 20, 20, 0).intersectsRect(v, 0, 5, v);
        q.containsRect(0, 0, 5, 5);
    }
    SUCCEED();
}

}  // namespace
