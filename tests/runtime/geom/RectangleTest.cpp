/*
 * Fixes the edge rules of Rectangle: what counts as inside, overlapping or empty, and how its
 * edges follow from position and size. The half-open edges and the treatment of NaN are the parts
 * that callers are likeliest to depend on.
 */
#include "runtime/geom/Rectangle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using runtime::geom::Rectangle;

TEST(RectangleTest, ContainsTheLeftAndTopEdgesButNotTheRightAndBottomOnes) {
    Rectangle r(0, 0, 10, 10);
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {{0, 0, true}, {5, 0, true}, {0, 5, true}, {9.999, 9.999, true},
                 {10, 5, false}, {5, 10, false}, {-0.001, 5, false}, {NAN, 5, false}};
    for (const Case& c : cases) EXPECT_EQ(r.contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
    // With zero width the left and right edges coincide, so even a point on the left edge is
    // outside.
    EXPECT_FALSE(Rectangle(0, 0, 0, 10).contains(0, 5));
}

TEST(RectangleTest, OverlapNeedsAPositiveAreaAndEmptyRectanglesOverlapNothing) {
    Rectangle r(0, 0, 10, 10);
    EXPECT_TRUE(r.intersects(Rectangle(5, 5, 10, 10)));
    EXPECT_TRUE(r.intersects(Rectangle(2, 2, 1, 1)));
    EXPECT_FALSE(r.intersects(Rectangle(10, 0, 5, 5)));  // touching
    EXPECT_FALSE(r.intersects(Rectangle(20, 0, 5, 5)));
    EXPECT_FALSE(r.intersects(Rectangle(5, 5, 0, 0)));
    EXPECT_FALSE(Rectangle().intersects(Rectangle()));
    EXPECT_TRUE(Rectangle(0, 0, 0, 5).isEmpty());
    // A NaN size counts as empty.
    EXPECT_TRUE(Rectangle(0, 0, NAN, 5).isEmpty());
    EXPECT_FALSE(Rectangle(0, 0, 1, 1).isEmpty());
}

TEST(RectangleTest, ContainsARectangleWithinItsEdges) {
    Rectangle r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsRect(Rectangle(0, 0, 10, 10)));
    EXPECT_TRUE(r.containsRect(Rectangle(2, 2, 3, 3)));
    // The right edge would be 5 + 6 = 11, beyond 10.
    EXPECT_FALSE(r.containsRect(Rectangle(5, 5, 6, 1)));
    // An empty rectangle does not even contain its equal.
    EXPECT_FALSE(Rectangle(0, 0, 0, 0).containsRect(Rectangle(0, 0, 0, 0)));
}

TEST(RectangleTest, SettersAndOffset) {
    Rectangle r(1, 2, 3, 4);
    // Edges are position plus size: 1 + 3 = 4 and 2 + 4 = 6.
    EXPECT_EQ(r.right(), 4);
    EXPECT_EQ(r.bottom(), 6);
    // Moves the position only: left 1 + 1 = 2, top 2 - 1 = 1.
    r.offset(1, -1);
    EXPECT_EQ(r.left(), 2);
    EXPECT_EQ(r.top(), 1);
    r.setEmpty();
    EXPECT_EQ(r.x + r.y + r.width + r.height, 0);
}

}  // namespace
