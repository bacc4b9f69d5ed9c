/*
 * Tests a line segment both as a geometric shape and as a value object. The geometric part covers
 * side tests, segment crossings, distances, bounds and bearings, often through a static form and
 * an instance form that must agree. The value part requires equality to ignore direction, hashes
 * to follow equality, and clones to be shared within one cloning context. Path iteration is a
 * protocol of reading the current segment, calling next, and stopping once isDone is true.
 */
#include "orvik/geom/Line2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "orvik/geom/GeomUtil.h"
#include "orvik/geom/Rectangle2D.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "support/ExpectError.h"
#include "runtime/error/RangeError.h"

namespace {

using orvik::geom::GeomUtil;
using orvik::geom::Line2D;
using orvik::geom::Point2D;
using orvik::geom::Rectangle2D;
using orvik::geom::shapes::enum_::SegmentType;
using orvik::object::ObjectUtil;
using runtime::Value;

TEST(Line2DTest, RelativeCCWTellsTheSideAndThePlaceOnTheLine) {
    struct Case {
        double px, py;
        int32_t side;
    } cases[] = {{5, 0, 0}, {0, 0, 0}, {10, 0, 0}, {-1, 0, -1}, {11, 0, 1}, {5, 1, -1}, {5, -1, 1}};
    // For points on the line, 0 means within the closed segment, -1 before its start and 1 past
    // its end. Off the line the sign gives the side: (5, 1) is -1 and (5, -1) is 1. A zero
    // therefore means more than being collinear.
    for (const Case& c : cases) {
        EXPECT_EQ(Line2D::relativeCCW(0, 0, 10, 0, c.px, c.py), c.side) << c.px << ", " << c.py;
    }
    EXPECT_EQ(Line2D(0, 0, 10, 0).relativeCCW(5, 1), -1);
}

TEST(Line2DTest, ClosedSegmentsMeet) {
    struct Case {
        std::array<double, 8> ends;
        bool meet;
    } cases[] = {
        {{0, 0, 10, 10, 0, 10, 10, 0}, true},  // crossing
        {{0, 0, 5, 5, 5, 5, 9, 0}, true},      // touching at an end
        {{0, 0, 10, 0, 5, 0, 20, 0}, true},    // collinear overlap
        {{0, 0, 10, 0, 0, 1, 10, 1}, false},   // parallel
        {{0, 0, 4, 0, 5, 0, 9, 0}, false},     // collinear apart
        {{0, 0, 10, 10, 6, 4, 20, 4}, false},  // the lines cross, the segments do not
    };
    // In the last case the lines y = x and y = 4 meet at (4, 4), but the second segment starts at
    // x = 6, so there is no hit. Touching ends and collinear overlap do count.
    for (const Case& c : cases) {
        const auto& e = c.ends;
        EXPECT_EQ(Line2D::intersectsLine(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]), c.meet);
        EXPECT_EQ(Line2D(e[0], e[1], e[2], e[3]).intersectsLine2D(Line2D(e[4], e[5], e[6], e[7])), c.meet);
    }
}

TEST(Line2DTest, DistancesToTheSegmentAndToItsLine) {
    Line2D line(0, 0, 10, 0);
    struct Case {
        double px, py, segment, infinite;
    } cases[] = {{-3, 4, 5, 4}, {5, 4, 4, 4}, {13, 4, 5, 4}, {5, 0, 0, 0}};
    // From (-3, 4) the nearest point of the segment is its start, at distance 5 by the 3-4-5
    // triangle, while the infinite line is only 4 away. The two agree when the foot of the
    // perpendicular falls within the segment, as for x = 5.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(line.pointSegmentDistance(c.px, c.py), c.segment) << c.px;
        EXPECT_DOUBLE_EQ(line.pointLineDistance(c.px, c.py), c.infinite) << c.px;
        EXPECT_DOUBLE_EQ(line.point2DSegmentDistanceSq(Point2D(c.px, c.py)), c.segment * c.segment);
    }
    Line2D point(2, 2, 2, 2);
    // A line of zero length acts as a point for the segment distance, here 3 across and 4 down.
    EXPECT_EQ(point.pointSegmentDistance(5, 6), 5);
    // Two equal ends give no direction for an infinite line, and the result is NaN. It has to be
    // tested with isnan because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(point.pointLineDistance(5, 6)));
}

TEST(Line2DTest, AReversedLineIsEqualAndHashesAlike) {
    struct Case {
        Line2D a, b;
        bool equal;
    } cases[] = {
        {Line2D(1, 2, 3, 4), Line2D(3, 4, 1, 2), true},
        {Line2D(1, 2, 3, 4), Line2D(1, 2, 3, 4), true},
        {Line2D(1, 2, 3, 4), Line2D(1, 4, 3, 2), false},
        {Line2D(-1.5, 2e9, 7e10, -3), Line2D(7e10, -3, -1.5, 2e9), true},
        {Line2D(0, 0, 0, 0), Line2D(0, 0, 0, 0), true},
    };
    // The unequal pair consists of the two diagonals of one box, so matching bounds are not
    // enough; the ends must pair up as whole points.
    for (const Case& c : cases) {
        auto a = std::make_shared<Line2D>(c.a);
        auto b = std::make_shared<Line2D>(c.b);
        EXPECT_EQ(ObjectUtil::equals(Value(a), Value(b)), c.equal) << a->toString() << " " << b->toString();
        // Equal lines must share a hash, or hashed lookups would miss a reversed line. Nothing is
        // demanded of unequal lines, which may collide.
        if (c.equal) {
            EXPECT_EQ(a->hashCode(), b->hashCode()) << a->toString();
        }
    }
    EXPECT_FALSE(Line2D(1, 2, 3, 4).equals(Value(std::make_shared<Point2D>(1, 2))));
}

TEST(Line2DTest, EnclosesNothingAndMeetsRectanglesByTheSegmentTest) {
    Line2D line(0, 0, 10, 0);
    // A line has no area, so even a point lying on it is not contained.
    EXPECT_FALSE(line.containsPoint2D(Point2D(5, 0)));
    EXPECT_FALSE(line.containsRectangle2D(Rectangle2D(0, -1, 1, 1)));
    EXPECT_TRUE(line.intersectsRectangle2D(Rectangle2D(5, -1, 2, 2)));
    // The rectangle only touches the line's end at (10, 0), and that is enough; a plain base
    // rectangle is accepted too.
    EXPECT_TRUE(line.intersectsRectangle2D(runtime::geom::Rectangle(10, 0, 2, 2)));
    EXPECT_FALSE(line.intersectsRectangle2D(Rectangle2D(11, -1, 2, 2)));
}

TEST(Line2DTest, BoundsAnglesAndAxes) {
    // Both axes run in opposite directions, so the bounds have to sort the ends instead of
    // subtracting start from end.
    Line2D line(4, 1, 1, 5);
    auto bounds = line.getBounds();
    EXPECT_EQ(bounds->toString(), "(x=1, y=1, w=3, h=4)");
    EXPECT_EQ(line.minValue(0), 1);
    EXPECT_EQ(line.maxValue(0), 4);
    EXPECT_EQ(line.minValue(1), 1);
    // Axis 0 is x; index 2 reads y just as index 1 does, without a range error.
    EXPECT_EQ(line.maxValue(2), 5);
    // The bearing is taken from the first end to the second, so pointing right gives PI / 2, and
    // swapping the ends adds half a turn.
    EXPECT_DOUBLE_EQ(Line2D(0, 0, 1, 0).angle(), GeomUtil::PI / 2);
    EXPECT_DOUBLE_EQ(Line2D(0, 0, 1, 0).reversedAngle(), 3 * GeomUtil::PI / 2);
}

TEST(Line2DTest, IteratesMoveToThenLineTo) {
    auto line = std::make_shared<Line2D>(1, 2, 3, 4);
    runtime::geom::Matrix shift(1, 0, 0, 1, 10, 20);
    // The matrix is applied to the coordinates handed out, (1 + 10, 2 + 20) for the first, and the
    // line itself stays as it was.
    auto it = line->getPathIterator(&shift);
    std::array<Point2D, 3> coords;
    EXPECT_EQ(it->getWindingRule(), orvik::geom::shapes::enum_::WindingRule::NonZero());
    ASSERT_FALSE(it->isDone());
    // Reading fills coords[0] and does not advance; only next moves on.
    EXPECT_EQ(it->currentSegment(coords), SegmentType::MoveTo());
    EXPECT_EQ(coords[0].toString(), "(x=11, y=22)");
    it->next();
    EXPECT_EQ(it->currentSegment(coords), SegmentType::LineTo());
    EXPECT_EQ(coords[0].toString(), "(x=13, y=24)");
    it->next();
    EXPECT_TRUE(it->isDone());
    // Reading after the end throws, so callers must check isDone first.
    EXPECT_ERROR(it->currentSegment(coords), runtime::error::RangeError, "rect iterator out of bounds");
}

TEST(Line2DTest, ClonesThroughAContextOnce) {
    auto line = std::make_shared<Line2D>(1, 2, 3, 4);
    orvik::object::CloningContext context;
    Value copy = ObjectUtil::clone(Value(line), &context);
    ASSERT_TRUE(copy.is<Line2D>());
    EXPECT_NE(copy.get(), line.get());
    EXPECT_TRUE(ObjectUtil::equals(copy, Value(line)));
    // The context remembers what it has cloned, so a second request yields the same copy and
    // shared references stay shared in the cloned graph.
    EXPECT_EQ(ObjectUtil::clone(Value(line), &context).get(), copy.get());
    // A null context is allowed and simply produces a separate copy.
    auto plain = std::dynamic_pointer_cast<Line2D>(line->clone(nullptr));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->x2, 3);
}

}  // namespace
