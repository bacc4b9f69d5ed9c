/*
 * Tests a mutable point that extends a plain base point with hashing, projection, spatial axes,
 * cloning and storage. Operations taking another point accept the base type as well, and equality
 * does too. The expected hashes pin exact bit patterns, so changing the formula breaks them even
 * if equal points would still hash alike.
 */
#include "orvik/geom/Point2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orvik/object/ObjectUtil.h"
#include "support/StreamTestSupport.h"

namespace {

using orvik::geom::Point2D;
using orvik::object::ObjectUtil;
using runtime::Value;

TEST(Point2DTest, HashesTheIntegerPartsWithTheLowerPartCoveringTheHigher) {
    struct Case {
        double x, y;
        int32_t hash;
    } cases[] = {
        {1, 2, 131073},
        {2.9, -1.5, -65534},  // (-1 << 16) | 2
        {-1, 7, -1},          // a negative x covers y
        {-1, -300, -1},
        {NAN, INFINITY, 0},
        {4294967297.0, 0, 1},  // wrapped modulo 2^32
        {0, 65536, 0},         // shifted out
    };
    // The hash is (int(y) << 16) | int(x), with fractions cut toward zero: (1, 2) gives 131072 + 1
    // = 131073. NaN and infinity count as 0, and 4294967297 is 2^32 + 1, which wraps to 1.
    for (const Case& c : cases) EXPECT_EQ(Point2D(c.x, c.y).hashCode(), c.hash) << c.x << ", " << c.y;
}

TEST(Point2DTest, ProjectsAlongABearing) {
    Point2D p(3, 4);
    auto right = p.project(M_PI / 2, 2);
    EXPECT_DOUBLE_EQ(right->x, 5);
    // The cosine of the rounded π/2 is not exactly zero, so y needs a tolerance; at bearing 0 both
    // coordinates are exact, and up means 4 - 2 = 2.
    EXPECT_NEAR(right->y, 4, 1e-15);
    auto up = p.project(0, 2);
    EXPECT_EQ(up->x, 3);
    EXPECT_EQ(up->y, 2);
}

TEST(Point2DTest, DistancesToAnyPlainPoint) {
    Point2D p(0, 0);
    runtime::geom::Point q(3, 4);
    EXPECT_EQ(p.distance(q), 5);
    EXPECT_EQ(p.distanceSq(q), 25);
    p.setLocation(Point2D(7, 8));
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8);
}

TEST(Point2DTest, EqualsByValueAndCopiesStayPoint2Ds) {
    auto p = std::make_shared<Point2D>(1.5, -2);
    EXPECT_TRUE(ObjectUtil::equals(Value(p), Value(std::make_shared<Point2D>(1.5, -2))));
    // A plain point with the same coordinates is equal too, so the subclass alone does not make a
    // difference.
    EXPECT_TRUE(ObjectUtil::equals(Value(p), Value(std::make_shared<runtime::geom::Point>(1.5, -2))));
    EXPECT_FALSE(ObjectUtil::equals(Value(p), Value(std::make_shared<Point2D>(1.5, 2))));
    Value copy = ObjectUtil::clone(Value(p));
    // The clone must keep the derived type, not fall back to the base point.
    ASSERT_TRUE(copy.is<Point2D>());
    EXPECT_NE(copy.get(), p.get());
    EXPECT_TRUE(ObjectUtil::equals(copy, Value(p)));
}

TEST(Point2DTest, SpatialAxes) {
    Point2D p(3, 4);
    EXPECT_EQ(p.indexCount(), 2);
    EXPECT_EQ(p.minValue(0), 3);
    // A point has no extent, so minimum and maximum coincide on each axis. Any index tried other
    // than 0, even 7, reads y.
    EXPECT_EQ(p.maxValue(0), 3);
    EXPECT_EQ(p.minValue(1), 4);
    EXPECT_EQ(p.maxValue(7), 4);
}

TEST(Point2DTest, StoresItsCoordinates) {
    auto p = std::make_shared<Point2D>(2.5, -1e-7);
    auto document = stream_test_support::written(Value(p));
    const auto& record = stream_test_support::topRecord(document);
    EXPECT_EQ(stream_test_support::text(stream_test_support::member(record, "x")), "2.5");
    // The exponent is written without padding, unlike printf, which would give -1e-07.
    EXPECT_EQ(stream_test_support::text(stream_test_support::member(record, "y")), "-1e-7");
    // Reading back must restore the exact doubles, so the shortened text may not lose precision.
    auto back = stream_test_support::roundTripAs<Point2D>(Value(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 2.5);
    EXPECT_EQ(back->y, -1e-7);
}

}  // namespace
