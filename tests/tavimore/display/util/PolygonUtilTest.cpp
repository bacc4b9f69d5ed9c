/*
 * Checks the polygon helpers from text to stretched outline. SVG paths become point lists, the
 * lists become polygons moved to the origin, and polygons are stretched in a middle band along one
 * axis or both. Small helpers print a polygon as text and supply a common outline with points on
 * the band edges, so that a whole shape can be compared in one line. Refused sizes are told apart
 * by their messages, which also reveal the order of the checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/util/PolygonUtil.h"

using orvik::geom::Polygon2D;
using tavimore::display::util::PolygonUtil;

namespace {

// "x,y" of every point, blank-separated.
std::string points(const Polygon2D& p) {
    std::string out;
    for (int32_t i = 0; i < p.pointCount(); ++i) {
        char text[64];
        // The %g format prints six significant digits, so 10.0 appears as "10" and tiny rounding
        // errors stay hidden. Tests that need exact values read the points directly. The blank
        // comes before each point but the first, so the text has no trailing blank, unlike the
        // lists from parseSVGPath().
        std::snprintf(text, sizeof text, "%s%g,%g", i ? " " : "", p.getPoint2D(i)->x, p.getPoint2D(i)->y);
        out += text;
    }
    return out;
}

// A 100 × 40 outline with points on the band edges: x 0, 20, 25, 30, 100; y 0, 10, 40.
std::shared_ptr<Polygon2D> outline() {
    auto p = std::make_shared<Polygon2D>();
    for (auto [x, y] : std::vector<std::pair<double, double>>{
             {0, 0}, {20, 0}, {25, 0}, {30, 0}, {100, 0}, {100, 10}, {100, 40}, {0, 40}}) {
        p->add(x, y);
    }
    return p;
}

}  // namespace

TEST(PolygonUtil, PathsBecomePointLists) {
    struct Case {
        const char* path;
        const char* points;
    };
    // Lower-case commands add to the current point and upper-case ones set it. In the second row
    // h10 leads to 10,0, v5 to 10,5 and H0 to 0,5. Each point in the result is followed by a
    // blank. The long decimals are sums such as 410.929 + 16.582, written with enough digits to
    // give the same double when read back.
    const Case cases[] = {
        {"M10,20L30,40Z", "10,20 30,40 "},
        {"M0,0h10v5H0Z", "0,0 10,0 10,5 0,5 "},
        {"m5,5l10,0Z", "5,5 15,5 "},  // a leading m is absolute
        {"M1.5-2l-0.5,4Z", "1.5,-2 1,2 "},  // the minus sign ends one number and starts the next
        {"M410.928,427.451H374.083L357.5,413.166V392.834l16.584-14.285h36.845l16.582,14.285v20.332Z",
         "410.928,427.451 374.083,427.451 357.5,413.166 357.5,392.834 374.084,378.549 410.929,378.549 "
         "427.51099999999997,392.834 427.51099999999997,413.166 "},
        {"M0,0z", "0,0 "},
        {"", ""},
        // Beyond the subset: separators are skipped, a further coordinate set
        // repeats the command (a move as a line), other letters or missing
        // numbers end the path, and so does the end of the text.
        {"M0,0 10,10 L5,5 Z", "0,0 10,10 5,5 "},
        {"M0,0h5 5Z", "0,0 5,0 10,0 "},
        {"M0,0C1,1,2,2Z", "0,0 "},
        {"M0,0L5", "0,0 "},
        {"M3,4", "3,4 "},
        {"Q1,2", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolygonUtil::parseSVGPath(c.path), c.points) << c.path;
    }
}

TEST(PolygonUtil, PointListsBecomePolygonsWhoseBoundsStartAtTheOrigin) {
    struct Case {
        const char* list;
        const char* points;
    };
    // The smallest x and y are subtracted from all points: 5,5 15,5 15,10 loses 5 on both axes,
    // while -1,-2 3,4 moves by 1 and 2 to become 0,0 4,6.
    const Case cases[] = {
        {"5,5 15,5 15,10 ", "0,0 10,0 10,5"},
        {"5,5 15,5 15,10", "0,0 10,0 10,5"},  // without the trailing blank
        {"  -1,-2   3,4 ", "0,0 4,6"},
        {"0,0 1e1,5", "0,0 10,5"},
        {"0,0,7 4,4", "0,0 4,4"},  // only the first two parts count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(points(*PolygonUtil::parse(c.list)), c.points) << c.list;
    }
    // What does not read as a number is NaN, never an error.
    for (std::string bad : {"a,2", "5", "1.5.3,0", "+1,0", "0x10,1", ",3", "inf,1", "1,", "1,2e"}) {
        // A good point follows the bad one, so the count of 2 shows that the bad point is kept and
        // not dropped. The assertion on the count comes first because point 0 is dereferenced
        // after it.
        auto p = PolygonUtil::parse(bad + " 3,4");
        ASSERT_EQ(p->pointCount(), 2) << bad << ": " << points(*p);
        const auto& first = *p->getPoint2D(0);
        EXPECT_TRUE(std::isnan(first.x) || std::isnan(first.y)) << bad;
    }
    // A path's point list reads back to its points.
    auto round = PolygonUtil::parse(PolygonUtil::parseSVGPath("M0,0h0.1v0.2l-0.1-0.2Z"));
    EXPECT_EQ(round->pointCount(), 4);
    EXPECT_EQ(round->getPoint2D(1)->x, 0.1);
    EXPECT_EQ(round->getPoint2D(2)->y, 0.2);
}

TEST(PolygonUtil, ThreeSliceStretchingKeepsTheOuterBands) {
    auto original = outline();
    // The extra 90 all goes into the band from 20 to 30, which grows from 10 to 100. So x 25
    // becomes 20 + 5 × 10 = 70, x 30 becomes 120, and x 100 just shifts by 90 to 190.
    auto wide = PolygonUtil::scale3Horizontal(*original, 190, 20, 10);  // k = 10
    EXPECT_EQ(points(*wide), "0,0 20,0 70,0 120,0 190,0 190,10 190,40 0,40");
    EXPECT_EQ(wide->getBounds()->width, 190);
    EXPECT_EQ(points(*original), "0,0 20,0 25,0 30,0 100,0 100,10 100,40 0,40");  // never changed

    auto tall = PolygonUtil::scale3Vertical(*original, 70, 0, 10);  // the band 0 … 10 grows to 0 … 40
    EXPECT_EQ(points(*tall), "0,0 20,0 25,0 30,0 100,0 100,40 100,70 0,70");
    // The band shrinks from 10 to 5, and the outer 90 keep their size.
    auto narrow = PolygonUtil::scale3Horizontal(*original, 95, 20, 10);  // shrinking works too
    EXPECT_EQ(narrow->getBounds()->width, 95);
}

TEST(PolygonUtil, StretchingRefusesBadSizesBeforeCopying) {
    auto p = outline();
    EXPECT_ERROR(PolygonUtil::scale3Horizontal(*p, 190, 20, 0), runtime::error::ArgumentError, "invalid region sizes");
    // The band would end at 95 + 10 = 105, beyond the outline's width of 100.
    EXPECT_ERROR(PolygonUtil::scale3Horizontal(*p, 190, 95, 10), runtime::error::ArgumentError, "invalid region sizes");
    EXPECT_ERROR(PolygonUtil::scale3Horizontal(*p, 190, -1, 10), runtime::error::ArgumentError, "invalid region sizes");
    // The outer bands take 100 - 10 = 90, so a new width of 90 would leave nothing for the middle.
    // The new size has to be larger than the outer bands together, not merely equal.
    EXPECT_ERROR(PolygonUtil::scale3Horizontal(*p, 90, 20, 10), runtime::error::ArgumentError,
                 "invalid newWidth or region sizes");
    EXPECT_ERROR(PolygonUtil::scale3Horizontal(*p, 0, 20, 10), runtime::error::ArgumentError, "invalid newWidth");
    EXPECT_ERROR(PolygonUtil::scale3Horizontal(*p, NAN, 20, 10), runtime::error::ArgumentError, "invalid newWidth");
    EXPECT_ERROR(PolygonUtil::scale3Vertical(*p, -5, 10, 10), runtime::error::ArgumentError, "invalid newHeight");
    EXPECT_ERROR(PolygonUtil::scale3Vertical(*p, 50, 10, 40), runtime::error::ArgumentError, "invalid region sizes");
    // The same limit in height: the outer bands take 40 - 10 = 30, which is all of the new height.
    EXPECT_ERROR(PolygonUtil::scale3Vertical(*p, 30, 10, 10), runtime::error::ArgumentError,
                 "invalid newHeight or region sizes");
}

TEST(PolygonUtil, NineSliceStretchingMovesBothAxesAndChecksInOrder) {
    auto p = outline();
    // The first pair, 20 and 10, is the horizontal band and the second, 0 and 10, the vertical
    // one. The result joins the two single stretches above: the point 100,10 goes to 190,40.
    auto both = PolygonUtil::scale9Both(*p, 190, 70, 20, 10, 0, 10);
    EXPECT_EQ(points(*both), "0,0 20,0 70,0 120,0 190,0 190,40 190,70 0,70");
    struct Case {
        double w, h, f1, s1, f2, s2;
        const char* message;
    };
    // Several rows are wrong in more than one way, and the message shows which check comes first.
    // With 90 by 10, both sizes are too small for their outer bands of 90 and 30, and the width is
    // the one reported.
    const Case cases[] = {
        {0, 0, 20, 10, 0, 10, "invalid newWidth"},  // the width first
        {190, 0, 20, 10, 0, 10, "invalid newHeight"},
        {190, 70, 20, 0, 0, 0, "invalid horizontal region sizes"},
        {190, 70, 20, 10, 0, 0, "invalid vertical region sizes"},
        {90, 10, 20, 10, 0, 10, "invalid newWidth or horizontal region sizes"},
        {190, 30, 20, 10, 0, 10, "invalid newHeight or vertical region sizes"},
    };
    for (const Case& c : cases) {
        EXPECT_ERROR(PolygonUtil::scale9Both(*p, c.w, c.h, c.f1, c.s1, c.f2, c.s2), runtime::error::ArgumentError,
                     c.message);
    }
}
