/*
 * Checks the cutting of trapezoid holes out of a rectangle, whose remainder comes back as a list
 * of trapezoids. Hexagons are given as two trapezoids each, and a grid of sample points is tested
 * against both the holes and the resulting pieces. Point counts catch gaps and double cover, while
 * the summed area catches pieces of the wrong size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/geom/Rectangle.h"
#include "tavimore/display/game/board/base/OverlayTrapezoids.h"

using tavimore::display::game::board::base::OverlayTrapezoids;
using Trapezoid = OverlayTrapezoids::Trapezoid;

namespace {

// A flat-topped hexagon of edge e whose box starts at (x, y): its two halves.
std::vector<Trapezoid> hexagon(double x, double y, double e) {
    // The height is √3·e and the width grows from e at the flat top to 2e in the middle, where the
    // two halves meet.
    const double h = std::sqrt(3.0) * e;
    return {Trapezoid{y, y + h / 2, x + e / 2, x + 1.5 * e, x, x + 2 * e},
            Trapezoid{y + h / 2, y + h, x, x + 2 * e, x + e / 2, x + 1.5 * e}};
}

// Half-open on purpose of counting: top and left belong to the piece, bottom and right do not. A
// point on an edge shared by two pieces is therefore counted once, not twice or never.
bool inside(const Trapezoid& t, double x, double y) {
    return y >= t.top && y < t.bottom && x >= OverlayTrapezoids::sideX(t, true, y) &&
           x < OverlayTrapezoids::sideX(t, false, y);
}

int covering(const std::vector<Trapezoid>& pieces, double x, double y) {
    int n = 0;
    for (const Trapezoid& t : pieces) n += inside(t, x, y) ? 1 : 0;
    return n;
}

// Height times mean width for each piece. For a hexagon of edge 60 each half gives 51.96 × (60 +
// 120) / 2, about 4676.5.
double areaOf(const std::vector<Trapezoid>& pieces) {
    double sum = 0;
    for (const Trapezoid& t : pieces) {
        sum += (t.bottom - t.top) * ((t.topRight - t.topLeft) + (t.bottomRight - t.bottomLeft)) / 2;
    }
    return sum;
}

struct Case {
    std::string name;
    std::vector<Trapezoid> holes;
};

std::vector<Trapezoid> join(std::vector<Trapezoid> a, const std::vector<Trapezoid>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// Every point of the rectangle lies in exactly one piece unless a hole
// holds it, in none then; outside the rectangle in none.
TEST(OverlayTrapezoids, ThePiecesCoverTheRectangleOnceOutsideTheHoles) {
    const runtime::geom::Rectangle area(-100, -50, 700, 400);
    const double e = 60, h = std::sqrt(3.0) * e;
    const std::vector<Case> cases{
        {"no hole", {}},
        {"one hexagon", hexagon(100, 40, e)},
        // Neighbours share a slanted side, as on the board.
        {"two neighbours", join(hexagon(100, 40, e), hexagon(100 + 1.5 * e, 40 + h / 2, e))},
        // Cells placed on whole units leave a sliver between them.
        {"a sliver between", join(hexagon(100, 40, e), hexagon(101 + 1.5 * e, 40 + h / 2, e))},
        {"overlapping", join(hexagon(100, 40, e), hexagon(130, 60, e))},
        {"across the left edge", hexagon(-130, 100, e)},
        {"across the corner", hexagon(560, 300, e)},
        {"beyond the rectangle", hexagon(900, 100, e)},
    };
    for (const Case& c : cases) {
        std::vector<Trapezoid> pieces;
        OverlayTrapezoids::subtract(area, c.holes, pieces);
        // A double although it counts points, so that the share taken below is not an integer
        // division.
        double outside = 0;
        int samples = 0;
        // The grid starts outside the rectangle and runs past its far sides, so pieces that stick
        // out are caught too.
        for (double y = -80.37; y < 400; y += 3.1) {
            for (double x = -150.71; x < 700; x += 2.9) {
                bool inHole = false;
                for (const Trapezoid& t : c.holes) inHole = inHole || inside(t, x, y);
                const bool inArea = x >= area.x && x < area.right() && y >= area.y && y < area.bottom();
                // An ASSERT, so the first wrong point ends the test instead of reporting thousands
                // of neighbours; the message names the case and the point.
                ASSERT_EQ(covering(pieces, x, y), inArea && !inHole ? 1 : 0) << c.name << " at " << x << ", " << y;
                if (inArea && !inHole) ++outside;
                if (inArea) ++samples;
            }
        }
        // The pieces' area is the share of the samples they hold.
        EXPECT_NEAR(areaOf(pieces) / (area.width * area.height), outside / samples, 0.01) << c.name;
    }
}

TEST(OverlayTrapezoids, WithoutHolesTheRectangleIsOnePiece) {
    // Starts with two stale entries: subtract has to replace what the vector holds, not append to
    // it.
    std::vector<Trapezoid> pieces{Trapezoid{}, Trapezoid{}};
    OverlayTrapezoids::subtract(runtime::geom::Rectangle(1, 2, 30, 40), {}, pieces);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].top, 2);
    EXPECT_EQ(pieces[0].bottom, 42);
    EXPECT_EQ(pieces[0].topLeft, 1);
    EXPECT_EQ(pieces[0].bottomLeft, 1);
    EXPECT_EQ(pieces[0].topRight, 31);
    EXPECT_EQ(pieces[0].bottomRight, 31);
    // A rectangle without width yields no piece at all, and the piece from the call before must be
    // gone.
    OverlayTrapezoids::subtract(runtime::geom::Rectangle(1, 2, 0, 40), {}, pieces);
    EXPECT_TRUE(pieces.empty());
}
