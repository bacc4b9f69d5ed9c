/*
 * Pins down the edge rules of Rectangle2D, which differ by question. Outcodes and the segment test
 * take the rectangle as closed, while the point and overlap tests leave out the far edges. A
 * rectangle of zero size meets no segment and no other rectangle here, yet add still treats it as
 * a point to grow from. Many checks compare exact numbers or the toString text, so a change of
 * formatting breaks them too.
 */
#include "orvik/geom/Rectangle2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "orvik/geom/Line2D.h"
#include "orvik/object/ObjectUtil.h"
#include "support/ExpectError.h"
#include "runtime/error/RangeError.h"

namespace {

using orvik::geom::Line2D;
using orvik::geom::Point2D;
using orvik::geom::Rectangle2D;
using orvik::geom::shapes::enum_::SegmentType;
using orvik::object::ObjectUtil;
using runtime::Value;

TEST(Rectangle2DTest, OutcodesCountEdgesAsInside) {
    Rectangle2D r(0, 0, 10, 10);
    // A code adds one bit per side the point lies beyond: 1 left, 2 top, 4 right, 8 bottom. (11,
    // 11) is past both far edges, giving 4 + 8 = 12; (10, 10) lies on them and gives 0.
    struct Case {
        double x, y;
        int32_t code;
    } cases[] = {{-1, 5, 1}, {11, 11, 12}, {10, 10, 0}, {0, 0, 0}, {5, -1, 2}, {-1, -1, 3}, {5, 11, 8}};
    for (const Case& c : cases) EXPECT_EQ(r.outCode(c.x, c.y), c.code) << c.x << ", " << c.y;
    // Without width both horizontal bits are set, 1 + 4 = 5, and with negative height both
    // vertical ones, 2 + 8 = 10.
    EXPECT_EQ(Rectangle2D(0, 0, 0, 10).outCode(0, 5), 5);
    EXPECT_EQ(Rectangle2D(0, 0, 10, -1).outCode(5, 0), 10);
}

TEST(Rectangle2DTest, SegmentsMeetTheClosedRectangle) {
    Rectangle2D r(0, 0, 10, 10);
    struct Case {
        double x1, y1, x2, y2;
        bool meets;
    } cases[] = {
        {-5, 5, 15, 5, true},     // straight across
        {-5, -1, -1, 20, false},  // passes left of it
        {-5, 5, 0, 5, true},      // ends on the left edge
        {5, 5, 50, 50, true},     // starts inside
        {-5, 6, 6, -5, true},     // cuts the top-left corner
        {-5, 4, 4, -5, false},    // misses the corner
        {-5, 5, 5, -5, true},     // touches the corner (0, 0)
        {20, -10, 20, 30, false},
    };
    // Both directions are tried because the answer must not depend on which end comes first.
    for (const Case& c : cases) {
        EXPECT_EQ(r.intersectsLine(c.x1, c.y1, c.x2, c.y2), c.meets) << c.x1 << ", " << c.y1;
        EXPECT_EQ(r.intersectsLine(c.x2, c.y2, c.x1, c.y1), c.meets) << c.x2 << ", " << c.y2;
    }
    EXPECT_TRUE(r.intersectsLine2D(Line2D(-5, 5, 15, 5)));
    EXPECT_FALSE(Rectangle2D(0, 0, 0, 0).intersectsLine(-5, 0, 5, 0));
    EXPECT_FALSE(Rectangle2D(5, 5, 0, 0).intersectsLine(5, 5, 5, 5));
}

TEST(Rectangle2DTest, SegmentTestEndsOnNonFiniteInput) {
    Rectangle2D r(0, 0, 10, 10);
    // The results are not checked; the calls just have to return.
    for (double v : {NAN, INFINITY, -INFINITY}) {
        r.intersectsLine(v, v, -v, 5);
        r.intersectsLine(-INFINITY, v, INFINITY, -v);
        r.intersectsLine(v, 1e308, -1e308, v);
    }
    EXPECT_TRUE(r.intersectsLine(-INFINITY, 5, INFINITY, 5));
}

TEST(Rectangle2DTest, HashesTheIntegerPartsOfItsFourValues) {
    // The integer parts are shifted by 0, 8, 16 and 24 bits and joined: 1 + 512 + 196608 +
    // 67108864 = 67305985. Of 300 = 0x12c just the low byte 0x2c fits at the top, and -1 already
    // fills every bit.
    EXPECT_EQ(Rectangle2D(1, 2, 3, 4).hashCode(), 67305985);
    EXPECT_EQ(Rectangle2D(1, 2, 3, 300).hashCode(), static_cast<int32_t>(0x2c030201u));
    EXPECT_EQ(Rectangle2D(-1, 2, 3, 4).hashCode(), -1);
    EXPECT_EQ(Rectangle2D(1.9, 2.9, 3.9, 4.9).hashCode(), 67305985);
    EXPECT_EQ(Rectangle2D(NAN, 0, 0, 0).hashCode(), 0);
}

TEST(Rectangle2DTest, AddGrowsToHoldThePointAndAnEmptyRectangleIsNotSpecial) {
    Rectangle2D r(0, 0, 10, 10);
    r.add(12, -3);
    EXPECT_EQ(r.toString(), "(x=0, y=-3, w=12, h=13)");
    // The default rectangle counts as the point (0, 0), so the result reaches from there to (5,
    // 7).
    Rectangle2D empty;
    empty.addPoint2D(Point2D(5, 7));
    EXPECT_EQ(empty.toString(), "(x=0, y=0, w=5, h=7)");
    Rectangle2D inside(0, 0, 10, 10);
    inside.add(5, 5);
    EXPECT_EQ(inside.toString(), "(x=0, y=0, w=10, h=10)");
}

TEST(Rectangle2DTest, IteratesItsCornersClockwiseThenCloses) {
    auto r = std::make_shared<Rectangle2D>(1, 2, 3, 4);
    auto it = r->getPathIterator();
    std::array<Point2D, 3> coords;
    const char* corners[] = {"(x=1, y=2)", "(x=4, y=2)", "(x=4, y=6)", "(x=1, y=6)"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_FALSE(it->isDone());
        EXPECT_EQ(it->currentSegment(coords), i == 0 ? SegmentType::MoveTo() : SegmentType::LineTo());
        EXPECT_EQ(coords[0].toString(), corners[i]);
        it->next();
    }
    ASSERT_FALSE(it->isDone());
    EXPECT_EQ(it->currentSegment(coords), SegmentType::Close());
    it->next();
    EXPECT_TRUE(it->isDone());
    // Asking twice shows that a failed call leaves the iterator at its end.
    EXPECT_ERROR(it->currentSegment(coords), runtime::error::RangeError, "rect iterator out of bounds");
    EXPECT_ERROR(it->currentSegment(coords), runtime::error::RangeError, "rect iterator out of bounds");

    // The matrix maps (x, y) to (-x, 2y), so the second corner (4, 2) arrives as (-4, 4).
    runtime::geom::Matrix flip(-1, 0, 0, 2, 0, 0);
    auto mapped = r->getPathIterator(&flip);
    mapped->next();
    mapped->currentSegment(coords);
    EXPECT_EQ(coords[0].toString(), "(x=-4, y=4)");
    std::array<Point2D, 0> none;
    EXPECT_ERROR(mapped->currentSegment(none), runtime::error::RangeError, "coords holds 0 points, 1 needed");
}

TEST(Rectangle2DTest, PlainTestsAndCopies) {
    auto r = std::make_shared<Rectangle2D>(0, 0, 10, 10);
    EXPECT_TRUE(r->containsPoint2D(Point2D(0, 0)));
    EXPECT_FALSE(r->containsPoint2D(Point2D(10, 5)));
    // The inner rectangle ends at (10, 10), on the far corner, and still counts as held.
    EXPECT_TRUE(r->containsRectangle2D(Rectangle2D(1, 1, 9, 9)));
    EXPECT_TRUE(r->intersectsRect(9, 9, 5, 5));
    EXPECT_FALSE(r->intersectsRect(10, 0, 5, 5));
    EXPECT_FALSE(r->intersectsRectangle2D(Rectangle2D(3, 3, 0, 0)));
    EXPECT_EQ(r->maxValue(0), 10);
    EXPECT_EQ(r->minValue(5), 0);
    Value copy = ObjectUtil::clone(Value(r));
    ASSERT_TRUE(copy.is<Rectangle2D>());
    EXPECT_NE(copy.get(), r.get());
    EXPECT_TRUE(ObjectUtil::equals(copy, Value(r)));
    EXPECT_TRUE(ObjectUtil::equals(Value(r), Value(std::make_shared<runtime::geom::Rectangle>(0, 0, 10, 10))));
    Rectangle2D bounds;
    EXPECT_EQ(&r->getBounds(bounds), &bounds);
    EXPECT_EQ(bounds.toString(), "(x=0, y=0, w=10, h=10)");
}

}  // namespace
