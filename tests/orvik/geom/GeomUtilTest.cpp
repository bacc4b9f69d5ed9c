/*
 * Exercises static helpers for points, angles, lines, circles, rectangles and matrices on small
 * figures whose answers can be worked out by hand. Coordinates are screen-like, with y growing
 * downward, and bearings start at straight up and grow toward positive x. Several helpers come in
 * two forms, one returning a new object and one writing into an object the caller passes, and the
 * tests pin what happens to that object when there is no result. Rectangles and points are mostly
 * compared through their text, which covers all the printed fields in one check.
 */
#include "orvik/geom/GeomUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvik::geom::GeomUtil;
using orvik::geom::Point2D;
using orvik::geom::Rectangle2D;
using runtime::geom::Matrix;
using runtime::geom::Point;
using runtime::geom::Rectangle;

constexpr double PI = GeomUtil::PI;

TEST(GeomUtilTest, DistanceAndBearings) {
    EXPECT_EQ(GeomUtil::distanceBetweenPoints(0, 0, 3, 4), 5);
    struct Case {
        double x, y, bearing;
    } cases[] = {{0, -1, 0}, {1, 0, PI / 2}, {0, 1, PI}, {-1, 0, 3 * PI / 2}, {0, 0, PI}, {1, -1, PI / 4}};
    // Up (0, -1) is 0, right is PI / 2, down is PI and left is 3 * PI / 2. Coincident points have
    // no direction, yet they yield PI rather than 0 or NaN.
    for (const Case& c : cases) {
        double a = GeomUtil::angleBetweenPoints(0, 0, c.x, c.y);
        EXPECT_DOUBLE_EQ(a, c.bearing) << c.x << ", " << c.y;
        EXPECT_GE(a, 0);
        // The range is half open, so a full turn has to come back as 0.
        EXPECT_LT(a, 2 * PI);
    }
}

TEST(GeomUtilTest, NormalizesAngles) {
    struct Case {
        double angle, global;
    } globals[] = {{-PI / 2, 3 * PI / 2}, {5 * PI, PI}, {0, 0}, {2 * PI, 0}, {-2 * PI, 0}};
    // Whole turns drop out: 5π loses 4π and leaves π, while 2π and -2π both give 0. The tolerance
    // absorbs the rounding of multiples of PI.
    for (const Case& c : globals) EXPECT_NEAR(GeomUtil::normalizeGlobalAngle(c.angle), c.global, 1e-12) << c.angle;
    // The local form shifts by π, not 2π.
    struct LocalCase {
        double angle, local;
    } locals[] = {{3 * PI / 2, PI / 2}, {-3 * PI / 2, -PI / 2}, {PI, PI}, {-PI, -PI}, {5 * PI / 2, PI / 2}, {1, 1}};
    // One shift takes 3π/2 to π/2, and 5π/2 amounts to two shifts. Both π and -π are kept as they
    // are, so the range is closed at both ends.
    for (const LocalCase& c : locals) EXPECT_NEAR(GeomUtil::normalizeLocalAngle(c.angle), c.local, 1e-12) << c.angle;
}

TEST(GeomUtilTest, ProjectsIntoTheResultOrANewPoint) {
    auto down = GeomUtil::projectPoint(0, 0, PI, 10);
    // The sine of the double nearest π is not quite zero, so x needs a tolerance while y can be
    // compared as 10.
    EXPECT_NEAR(down->x, 0, 1e-14);
    EXPECT_DOUBLE_EQ(down->y, 10);
    Point2D scratch;
    // Comparing addresses shows that the returned reference is the caller's own point, not a copy.
    EXPECT_EQ(&GeomUtil::projectPoint(1, 1, PI / 2, 2, scratch), &scratch);
    EXPECT_DOUBLE_EQ(scratch.x, 3);
}

TEST(GeomUtilTest, CrossesInfiniteLines) {
    Point result(-7, -7);
    EXPECT_TRUE(GeomUtil::linesIntersection(Point(0, 0), Point(10, 10), Point(0, 10), Point(10, 0), result));
    EXPECT_EQ(result.toString(), "(x=5, y=5)");
    // The lines meet at (5, 0), beyond the end of the first pair at x = 1 and before the start of
    // the second at y = 1, so the points only define directions.
    EXPECT_TRUE(GeomUtil::linesIntersection(Point(0, 0), Point(1, 0), Point(5, 1), Point(5, 2), result));
    EXPECT_EQ(result.toString(), "(x=5, y=0)");
    Point untouched(-7, -7);
    // Parallel lines return false and must leave the result as it was; -7 serves as a marker that
    // a stray write would replace.
    EXPECT_FALSE(GeomUtil::linesIntersection(Point(0, 0), Point(1, 1), Point(0, 1), Point(1, 2), untouched));
    EXPECT_EQ(untouched.toString(), "(x=-7, y=-7)");
    EXPECT_FALSE(GeomUtil::linesIntersection(Point(0, 0), Point(1, 1), Point(0, 1), Point(1, 2)));
}

TEST(GeomUtilTest, IntersectsCircles) {
    // The centres are 8 apart, so the crossings lie at x = 4 and sqrt(25 - 16) = 3 to either side.
    // The order is part of the check: the smaller y comes first here.
    auto two = GeomUtil::circlesIntersection(Point(0, 0), 5, Point(8, 0), 5);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_DOUBLE_EQ(two[0].x, 4);
    EXPECT_DOUBLE_EQ(two[0].y, -3);
    EXPECT_DOUBLE_EQ(two[1].x, 4);
    EXPECT_DOUBLE_EQ(two[1].y, 3);
    // The distance 5 equals 3 + 2, the outer touching case, which is reported as a single point.
    auto touching = GeomUtil::circlesIntersection(Point(0, 0), 3, Point(5, 0), 2);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_DOUBLE_EQ(touching[0].x, 3);
    EXPECT_NEAR(touching[0].y, 0, 1e-15);
    auto inside = GeomUtil::circlesIntersection(Point(0, 0), 5, Point(3, 0), 2);  // touching from inside
    // Here the distance 3 equals 5 - 2, and the list has two entries with the same x, so its size
    // alone does not give the number of distinct points.
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_DOUBLE_EQ(inside[0].x, inside[1].x);
    // Identical circles share every point but give an empty list, just like circles that are apart
    // or nested without touching.
    EXPECT_EQ(GeomUtil::circlesIntersection(Point(1, 1), 5, Point(1, 1), 5).size(), 0u);
    EXPECT_EQ(GeomUtil::circlesIntersection(Point(0, 0), 1, Point(10, 0), 1).size(), 0u);
    EXPECT_EQ(GeomUtil::circlesIntersection(Point(0, 0), 10, Point(1, 0), 1).size(), 0u);
}

TEST(GeomUtilTest, OverlapAndUnionOfRectangles) {
    Rectangle a(0, 0, 10, 10);
    EXPECT_EQ(GeomUtil::rectangleIntersection(a, Rectangle(5, 5, 10, 10))->toString(), "(x=5, y=5, w=5, h=5)");
    // A shared edge still counts as an intersection, with zero width; null is returned only once
    // there is a gap, as at x = 11.
    EXPECT_EQ(GeomUtil::rectangleIntersection(a, Rectangle(10, 0, 5, 5))->toString(), "(x=10, y=0, w=0, h=5)");
    EXPECT_EQ(GeomUtil::rectangleIntersection(a, Rectangle(11, 0, 5, 5)), nullptr);
    Rectangle kept(1, 2, 3, 4);
    EXPECT_EQ(GeomUtil::rectangleIntersection(a, Rectangle(0, 11, 5, 5), kept), nullptr);
    EXPECT_EQ(kept.toString(), "(x=1, y=2, w=3, h=4)");
    EXPECT_EQ(GeomUtil::rectangleUnion(a, Rectangle(20, 5, 5, 5))->toString(), "(x=0, y=0, w=25, h=10)");
    // A rectangle of zero size still stretches the union: x runs from -5 to 10 and y from 0 to 30.
    EXPECT_EQ(GeomUtil::rectangleUnion(a, Rectangle(-5, 30, 0, 0))->toString(), "(x=-5, y=0, w=15, h=30)");
}

// Turns the shared pointers into text so that lists compare by content and order instead of by
// address.
std::vector<std::string> texts(const GeomUtil::RectangleList& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r->toString());
    return out;
}

TEST(GeomUtilTest, SubtractsARectangleRowByRow) {
    // The hole splits the area into a 3 by 3 grid. Pieces come top row first, left to right, and
    // the centre cell is left out.
    EXPECT_EQ(texts(GeomUtil::rectangleSubtraction(Rectangle(0, 0, 30, 30), Rectangle(10, 10, 10, 10))),
              (std::vector<std::string>{"(x=0, y=0, w=10, h=10)", "(x=10, y=0, w=10, h=10)",
                                        "(x=20, y=0, w=10, h=10)", "(x=0, y=10, w=10, h=10)",
                                        "(x=20, y=10, w=10, h=10)", "(x=0, y=20, w=10, h=10)",
                                        "(x=10, y=20, w=10, h=10)", "(x=20, y=20, w=10, h=10)"}));
    // Only the part of the hole inside the first rectangle matters, x 0 to 10 over the full
    // height, so a single piece remains and no empty pieces are listed.
    EXPECT_EQ(texts(GeomUtil::rectangleSubtraction(Rectangle(0, 0, 20, 10), Rectangle(-5, -5, 15, 20))),
              (std::vector<std::string>{"(x=10, y=0, w=10, h=10)"}));
    EXPECT_TRUE(GeomUtil::rectangleSubtraction(Rectangle(2, 2, 3, 3), Rectangle(0, 0, 10, 10)).empty());
}

TEST(GeomUtilTest, SubtractionAppendsACopyOfARectangleItDoesNotOverlap) {
    auto rect = std::make_shared<Rectangle2D>(0, 0, 10, 10);
    GeomUtil::RectangleList list{std::make_shared<Rectangle>(7, 7, 7, 7)};
    Rectangle temp;
    // Results go behind what the list already holds, and temp receives the intersection, here the
    // zero-width strip at x = 10. Such a strip removes nothing, so the whole rectangle is
    // appended.
    GeomUtil::rectangleSubtraction(*rect, Rectangle(10, 0, 5, 5), list, &temp);  // touching only
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->toString(), "(x=7, y=7, w=7, h=7)");
    EXPECT_NE(list[1].get(), rect.get());
    // The copy keeps the dynamic type of its source, although the list holds the base type.
    EXPECT_NE(std::dynamic_pointer_cast<Rectangle2D>(list[1]), nullptr);
    EXPECT_EQ(list[1]->toString(), "(x=0, y=0, w=10, h=10)");
    EXPECT_EQ(temp.toString(), "(x=10, y=0, w=0, h=5)");
    // Writing to the appended rectangle must not reach the source.
    list[1]->x = 99;
    EXPECT_EQ(rect->x, 0);
    GeomUtil::rectangleSubtraction(*rect, Rectangle(5, 0, 10, 10), list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]->toString(), "(x=0, y=0, w=5, h=10)");
}

TEST(GeomUtilTest, MapsPointsAndBoxesThroughMatrices) {
    Point2D result;
    GeomUtil::transformPoint2D(Matrix(), 3, 4, result);
    EXPECT_EQ(result.toString(), "(x=3, y=4)");
    EXPECT_EQ(GeomUtil::transformPoint2D(Matrix(2, 0, 0, 2, 10, 0), 1, 1)->toString(), "(x=12, y=2)");
    // The point being overwritten also supplies the input: 2 * 3 + 10 = 16 and 2 * 4 = 8.
    GeomUtil::transformPoint2D(Matrix(2, 0, 0, 2, 10, 0), result.x, result.y, result);
    EXPECT_EQ(result.toString(), "(x=16, y=8)");
    // Mirroring sends x = 10 to -10, so the box has to be rebuilt from the smallest corner to keep
    // its width positive.
    EXPECT_EQ(GeomUtil::transformBounds2D(Matrix(-1, 0, 0, 1, 0, 0), 0, 0, 10, 5)->toString(),
              "(x=-10, y=0, w=10, h=5)");
    Rectangle2D box;
    // The position is scaled and shifted, 2 * 1 + 1 = 3 and 3 * 1 + 1 = 4, while the size is only
    // scaled, to 4 by 6.
    GeomUtil::transformBounds2D(Matrix(2, 0, 0, 3, 1, 1), 1, 1, 2, 2, box);
    EXPECT_EQ(box.toString(), "(x=3, y=4, w=4, h=6)");
}

}  // namespace
