/*
 * Tests a growable polygon whose last vertex joins the first without being repeated. Vertices sit
 * in storage that doubles when full, and the bounds are cached beside them. Adding, translating
 * and resetting keep that cache right, whereas changing a vertex directly requires a call to
 * invalidate. Hashing relies on the bounds, and equality on the cyclic order of the vertices.
 * Containment follows the even-odd rule, which the path iterator also reports as its winding rule.
 */
#include "orvik/geom/Polygon2D.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "support/ExpectError.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace {

using orvik::geom::Point2D;
using orvik::geom::Polygon2D;
using orvik::geom::Rectangle2D;
using orvik::geom::shapes::enum_::SegmentType;
using orvik::object::ObjectUtil;
using runtime::Value;

// Builds a polygon through add, in the order given, so the order of the list decides the direction
// of the outline.
std::shared_ptr<Polygon2D> polygon(std::initializer_list<std::pair<double, double>> points) {
    auto p = std::make_shared<Polygon2D>();
    for (const auto& [x, y] : points) p->add(x, y);
    return p;
}

TEST(Polygon2DTest, ContainsItsLeftAndTopEdgesButNotItsRightAndBottomOnes) {
    auto square = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {{5, 5, true}, {0, 5, true}, {5, 0, true}, {0, 0, true}, {10, 5, false},
                 {5, 10, false}, {10, 10, false}, {-1, 5, false}, {5, 11, false}};
    // Left and top edges belong to the square and right and bottom ones do not, so (0, 5) is
    // inside while (10, 5) is outside. Squares laid side by side thus never both claim a point on
    // their shared edge.
    for (const Case& c : cases) EXPECT_EQ(square->contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
    auto triangle = polygon({{0, 0}, {10, 0}, {0, 10}});
    // The slanted side is x + y = 10, so (4, 4) with sum 8 is inside and (6, 6) with sum 12 is
    // outside, though both lie within the bounds.
    EXPECT_TRUE(triangle->containsPoint2D(Point2D(4, 4)));
    EXPECT_FALSE(triangle->containsPoint2D(Point2D(6, 6)));
    // Outlines of two vertices or one enclose nothing, not even points lying on them.
    EXPECT_FALSE(polygon({{0, 0}, {10, 10}})->contains(5, 5));
    EXPECT_FALSE(polygon({{0, 0}})->contains(0, 0));
}

TEST(Polygon2DTest, EvenOddRuleLeavesTheCoreOfAPentagramOutside) {
    auto star = polygon({{0, -10}, {6, 8}, {-9.5, -3}, {9.5, -3}, {-6, 8}});
    // The outline winds twice around the centre, an even count, hence outside; the tip at (0, -7)
    // is enclosed once. A nonzero rule would accept both.
    EXPECT_FALSE(star->contains(0, 0));
    EXPECT_TRUE(star->contains(0, -7));
}

TEST(Polygon2DTest, BoundsAreCachedAndKeptUpToDate) {
    // With only negative coordinates, bounds that wrongly started from the origin would show up
    // here.
    EXPECT_EQ(polygon({{-20, -20}, {-10, -20}, {-10, -10}})->getBounds()->toString(),
              "(x=-20, y=-20, w=10, h=10)");
    Polygon2D p;
    EXPECT_EQ(p.getBounds()->toString(), "(x=0, y=0, w=0, h=0)");
    p.add(5, 7);
    // The first vertex sets the bounds by itself, giving a box of zero size at (5, 7) rather than
    // one stretched from (0, 0).
    EXPECT_EQ(p.getBounds()->toString(), "(x=5, y=7, w=0, h=0)");
    p.add(1, 9);
    p.add(8, 2);
    EXPECT_EQ(p.getBounds()->toString(), "(x=1, y=2, w=7, h=7)");
    p.translate(10, -2);
    EXPECT_EQ(p.getBounds()->toString(), "(x=11, y=0, w=7, h=7)");
    // The returned vertex is the live one, and writing to it bypasses the cache, so the old bounds
    // remain until invalidate is called.
    p.getPoint2D(0)->setTo(100, 100);
    EXPECT_EQ(p.getBounds()->toString(), "(x=11, y=0, w=7, h=7)");
    p.invalidate();
    // The vertices are now (100, 100), (11, 7) and (18, 0), so the width is 100 - 11 = 89 and the
    // height 100.
    EXPECT_EQ(p.getBounds()->toString(), "(x=11, y=0, w=89, h=100)");
    EXPECT_EQ(p.minValue(0), 11);
    EXPECT_EQ(p.maxValue(1), 100);
    Rectangle2D out;
    // This form fills the caller's rectangle, so altering it must not leak into the cached bounds.
    p.getBounds(out).x = -1;
    EXPECT_EQ(p.getBounds()->x, 11);
}

TEST(Polygon2DTest, StorageDoublesWhenFullAndResetKeepsIt) {
    Polygon2D p;
    EXPECT_EQ(p.storageLength(), 4);
    // Four slots hold the first four vertices and the fifth add doubles them to 8; the ninth
    // vertex below doubles them again to 16.
    for (int i = 0; i < 5; ++i) p.add(i, i);
    EXPECT_EQ(p.storageLength(), 8);
    for (int i = 5; i < 9; ++i) p.add(i, i);
    EXPECT_EQ(p.storageLength(), 16);
    // Reset drops the vertices and the bounds but keeps the 16 slots for reuse.
    p.reset();
    EXPECT_EQ(p.pointCount(), 0);
    EXPECT_EQ(p.storageLength(), 16);
    EXPECT_EQ(p.getBounds()->toString(), "(x=0, y=0, w=0, h=0)");
    // The index is checked against the number of vertices, not against the storage, which still
    // has room.
    EXPECT_ERROR(p.getPoint2D(0), runtime::error::RangeError, "Index: 0, Size: 0");
}

TEST(Polygon2DTest, AppendsCopiesOrTheGivenPoint) {
    auto shared = std::make_shared<Point2D>(1, 2);
    Polygon2D p;
    p.addPoint2D(shared);
    // Passing false stores the caller's own object, so later changes to it alter the polygon; the
    // default stores a copy.
    p.addPoint2D(shared, false);
    EXPECT_NE(p.getPoint2D(0).get(), shared.get());
    EXPECT_EQ(p.getPoint2D(1).get(), shared.get());
    // Null is rejected before anything is stored, which the unchanged count of 2 confirms.
    EXPECT_ERROR(p.addPoint2D(nullptr), runtime::error::ArgumentError, "point must not be null");
    EXPECT_EQ(p.pointCount(), 2);
}

TEST(Polygon2DTest, EqualsTheSameCycleFromAnyStartInTheSameDirection) {
    auto p = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Case {
        std::shared_ptr<Polygon2D> other;
        bool equal;
    } cases[] = {
        {polygon({{10, 0}, {10, 10}, {0, 10}, {0, 0}}), true},
        {polygon({{0, 10}, {10, 10}, {10, 0}, {0, 0}}), false},
        {polygon({{0, 0}, {10, 0}, {10, 10}}), false},
        {polygon({{1, 1}, {10, 0}, {10, 10}, {0, 10}}), false},
    };
    // The first pair is the same square begun one corner later. The others are the reversed
    // direction, a missing vertex and one vertex that differs.
    for (const Case& c : cases) EXPECT_EQ(ObjectUtil::equals(Value(p), Value(c.other)), c.equal);
    EXPECT_TRUE(ObjectUtil::equals(Value(std::make_shared<Polygon2D>()), Value(std::make_shared<Polygon2D>())));
    // Only the first match is tried as the start.
    auto repeated = polygon({{0, 0}, {5, 5}, {0, 0}, {9, 9}});
    // The vertex (0, 0) matches at index 0, then (5, 5) meets (9, 9) and the comparison ends
    // without trying index 2.
    EXPECT_FALSE(ObjectUtil::equals(Value(repeated), Value(polygon({{0, 0}, {9, 9}, {0, 0}, {5, 5}}))));
}

TEST(Polygon2DTest, EqualPolygonsHashAlikeWhetherOrNotTheirBoundsWereComputed) {
    auto a = polygon({{0.5, 3}, {10, 0}, {10, 10}});
    auto b = polygon({{10, 0}, {10, 10}, {0.5, 3}});
    // One polygon has its cache dropped and the other has it filled, so the hash must compute
    // missing bounds itself.
    b->invalidate();
    a->getBounds();
    EXPECT_EQ(a->hashCode(), b->hashCode());
    // The hash is that of the bounding box, which does not depend on the starting vertex.
    // Different polygons with the same box therefore collide, and only equals tells them apart.
    EXPECT_EQ(a->hashCode(), Rectangle2D(0.5, 0, 9.5, 10).hashCode());
}

TEST(Polygon2DTest, ClonesAreIndependent) {
    auto p = polygon({{0, 0}, {10, 0}, {10, 10}});
    orvik::object::CloningContext context;
    // Both ways of cloning, without and with a context, have to give an independent polygon.
    for (Value copyValue : {ObjectUtil::clone(Value(p)), ObjectUtil::clone(Value(p), &context)}) {
        auto copy = copyValue.cast<Polygon2D>();
        ASSERT_TRUE(copy);
        EXPECT_TRUE(ObjectUtil::equals(Value(p), copyValue));
        // The vertices are copied as well; sharing them would let the translate below move the
        // original.
        EXPECT_NE(copy->getPoint2D(0).get(), p->getPoint2D(0).get());
        copy->add(0, 10);
        copy->translate(5, 5);
        EXPECT_EQ(p->pointCount(), 3);
        EXPECT_EQ(p->getPoint2D(0)->x, 0);
        EXPECT_EQ(p->getBounds()->toString(), "(x=0, y=0, w=10, h=10)");
        copy->reset();
        EXPECT_EQ(p->pointCount(), 3);
    }
    // Only identity is compared here: repeated requests through one context yield one object.
    EXPECT_EQ(ObjectUtil::clone(Value(p), &context).get(), ObjectUtil::clone(Value(p), &context).get());
}

TEST(Polygon2DTest, RectangleTestsAgainstConvexAndConcaveOutlines) {
    auto hexagon = polygon({{-5, -9}, {5, -9}, {10, 0}, {5, 9}, {-5, 9}, {-10, 0}});
    auto notched = polygon({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {6, 4}, {4, 4}, {4, 10}, {0, 10}});
    struct Case {
        std::shared_ptr<Polygon2D> shape;
        Rectangle2D rect;
        bool intersects, contains;
    } cases[] = {
        {hexagon, Rectangle2D(-2, -2, 4, 4), true, true},      // well inside
        {hexagon, Rectangle2D(-5, -9, 10, 18), true, true},    // on the flat edges
        {hexagon, Rectangle2D(6, -2, 10, 4), true, false},     // across an edge
        {hexagon, Rectangle2D(8, -9, 2, 2), false, false},     // in the bounds, outside a corner
        {hexagon, Rectangle2D(20, 0, 2, 2), false, false},     // apart
        {hexagon, Rectangle2D(-20, -20, 40, 40), true, false}, // around it
        {notched, Rectangle2D(4.5, 6, 1, 2), false, false},    // in the notch
        {notched, Rectangle2D(1, 1, 2, 8), true, true},
        {notched, Rectangle2D(3, 5, 4, 1), true, false},
        {hexagon, Rectangle2D(0, 0, 0, 3), false, false},      // empty
    };
    // The strip (3, 5, 4, 1) has all four corners inside the arms of the notched shape but spans
    // the notch from x = 4 to 6, so testing corners alone would wrongly report it as contained.
    // Beside the hexagon's corner, the edge has only reached x ≈ 6.1 at y = -7, left of the
    // rectangle at x = 8. Zero width makes both tests false even in the middle of the shape.
    for (const Case& c : cases) {
        EXPECT_EQ(c.shape->intersectsRectangle2D(c.rect), c.intersects) << c.rect.toString();
        EXPECT_EQ(c.shape->containsRectangle2D(c.rect), c.contains) << c.rect.toString();
    }
    Polygon2D none;
    EXPECT_FALSE(none.intersectsRect(-1, -1, 2, 2));
    EXPECT_FALSE(none.containsRect(-1, -1, 2, 2));
}

TEST(Polygon2DTest, IteratesTheVerticesAndClosesAgainPastTheEnd) {
    auto p = polygon({{1, 2}, {3, 4}, {5, 0}});
    runtime::geom::Matrix scale(2, 0, 0, 2, 0, 1);
    // Each vertex is doubled and then moved down by 1, so (1, 2) comes out as (2, 5).
    auto it = p->getPathIterator(&scale);
    EXPECT_EQ(it->getWindingRule(), orvik::geom::shapes::enum_::WindingRule::EvenOdd());
    std::array<Point2D, 3> coords;
    std::vector<std::string> seen;
    while (!it->isDone()) {
        const auto& type = it->currentSegment(coords);
        // The text for Close leaves out the coordinates, since that segment brings no point of its
        // own.
        seen.push_back(type->value() + (type == SegmentType::Close() ? "" : " " + coords[0].toString()));
        it->next();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"MoveTo (x=2, y=5)", "LineTo (x=6, y=9)", "LineTo (x=10, y=1)",
                                              "Close"}));
    // Past the end, Close is returned again instead of an error.
    EXPECT_EQ(it->currentSegment(coords), SegmentType::Close());
    auto empty = std::make_shared<Polygon2D>()->getPathIterator();
    // Without vertices there is nothing to emit, not even a Close.
    EXPECT_TRUE(empty->isDone());
    // An iterator keeps the storage it was made over.
    auto before = p->getPathIterator();
    // The first add fills the fourth slot and the second forces larger storage. The iterator made
    // earlier sees neither vertex and still gives one MoveTo, two LineTo and one Close.
    p->add(7, 7);
    p->add(8, 8);
    int segments = 0;
    for (; !before->isDone(); before->next()) ++segments;
    EXPECT_EQ(segments, 4);
}

}  // namespace
