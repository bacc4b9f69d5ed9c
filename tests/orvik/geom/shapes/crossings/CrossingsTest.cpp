/*
 * Checks how the two crossing counters turn path edges into intervals of y. accumulateLine answers
 * true when an edge reaches into the rectangle; otherwise an edge on the left is clipped to the
 * band between ylo and yhi and its span recorded. EvenOdd toggles spans and NonZero sums their
 * directions, and both keep the intervals sorted. covers then tells whether a y range is filled.
 * Some tests feed edges, others call record directly, and the stored arrays are compared as text.
 */
#include "orvik/geom/shapes/crossings/Crossings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "orvik/geom/shapes/crossings/EvenOdd.h"
#include "orvik/geom/shapes/crossings/NonZero.h"
#include "support/ExpectError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"

namespace {

using orvik::geom::shapes::crossings::Crossings;
using orvik::geom::shapes::crossings::EvenOdd;
using orvik::geom::shapes::crossings::NonZero;

// "[lo, hi)" per interval, with ":count" for a non-zero counter.
std::string intervals(const Crossings& c) {
    // yranges holds a lo and a hi per interval, limit counts the entries in use, and crosscounts
    // has one counter per pair, hence i / 2. The casts drop fractions, so the expected texts work
    // for whole numbers.
    std::string out;
    auto* nz = dynamic_cast<const NonZero*>(&c);
    for (int32_t i = 0; i < c.limit(); i += 2) {
        out += "[" + std::to_string(static_cast<int>(c.yranges()[i])) + "," +
               std::to_string(static_cast<int>(c.yranges()[i + 1])) + ")";
        if (nz) out += ":" + std::to_string(nz->crosscounts()[i / 2]);
    }
    return out;
}

// Feeds a closed outline, the closing edge first.
template <size_t N>
bool feed(Crossings& c, const std::array<std::pair<double, double>, N>& points) {
    auto last = points[N - 1];
    for (const auto& p : points) {
        if (c.accumulateLine(last.first, last.second, p.first, p.second)) return true;
        last = p;
    }
    return false;
}

TEST(CrossingsTest, AnOutlineAroundTheRectangleRecordsItsLeftEdge) {
    EvenOdd even(0, 0, 10, 10);
    std::array<std::pair<double, double>, 4> square{{{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}};
    EXPECT_FALSE(feed(even, square));
    EXPECT_EQ(intervals(even), "[0,10)");
    EXPECT_FALSE(even.isEmpty());
    EXPECT_TRUE(even.covers(0, 10));
    NonZero nonZero(0, 0, 10, 10);
    EXPECT_FALSE(feed(nonZero, square));
    // The left edge runs from y = 15 up to y = -5, so its direction is -1, and its span is clipped
    // to the band 0 to 10.
    EXPECT_EQ(intervals(nonZero), "[0,10):-1");
}

TEST(CrossingsTest, AnOutlineLeftOfTheRectangleCancelsOut) {
    EvenOdd even(10, 0, 20, 5);
    // The edges at x = 5 and x = 0 both lie left of the rectangle and span its band, one running
    // down and one up. Even-odd toggles [0, 5) away again, and the non-zero sum is 1 - 1 = 0.
    std::array<std::pair<double, double>, 4> square{{{0, -1}, {5, -1}, {5, 6}, {0, 6}}};
    EXPECT_FALSE(feed(even, square));
    EXPECT_TRUE(even.isEmpty());
    NonZero nonZero(10, 0, 20, 5);
    EXPECT_FALSE(feed(nonZero, square));
    EXPECT_TRUE(nonZero.isEmpty());
}

TEST(CrossingsTest, StraightEdgesAgainstTheRectangle) {
    // An edge lying on x = xlo counts as left and one on x = xhi as right, but a horizontal one
    // ending at xlo counts as reaching in. The diagonal from (-20, 0) is still at x = -10 when it
    // leaves the band at y = 10.
    struct Case {
        double x0, y0, x1, y1;
        bool reaches;
        const char* recorded;
    } cases[] = {
        {5, -5, 5, 15, true, ""},     // through the middle
        {-3, 5, 0, 5, true, ""},      // horizontal, reaching x = xlo
        {-3, 5, -1, 5, false, ""},    // horizontal, left of it
        {0, -5, 0, 15, false, "[0,10)"},  // on the left side
        {10, -5, 10, 15, false, ""},  // on the right side
        {-1, -5, -1, 0, false, ""},   // ends at y = ylo
        {-1, 10, -1, 20, false, ""},  // starts at y = yhi
        {-1, 15, -1, 5, false, "[5,10)"},
        {-5, 0, 5, 10, true, ""},     // diagonal into it
        {-20, 0, 0, 20, false, "[0,10)"},  // diagonal left of it
        {30, 0, 40, 10, false, ""},
    };
    for (const Case& c : cases) {
        EvenOdd counter(0, 0, 10, 10);
        EXPECT_EQ(counter.accumulateLine(c.x0, c.y0, c.x1, c.y1), c.reaches) << c.x0 << ", " << c.y0;
        if (!c.reaches) {
            EXPECT_EQ(intervals(counter), c.recorded) << c.x0 << ", " << c.y0;
        }
    }
}

struct Span {
    double lo, hi;
    int32_t dir;
};

TEST(CrossingsTest, EvenOddKeepsTheSymmetricDifference) {
    // Shared parts drop out and the rest stays: [0, 1), [2, 3) and [4, 5) against [0, 5) leave the
    // two gaps. The direction plays no part, and empty, reversed or NaN spans are ignored.
    struct Case {
        std::vector<Span> spans;
        const char* result;
    } cases[] = {
        {{{0, 1, 1}, {0, 1, 1}}, ""},
        {{{0, 1, 1}, {1, 2, -1}}, "[0,2)"},
        {{{0, 3, 1}, {1, 2, 1}}, "[0,1)[2,3)"},
        {{{1, 2, 1}, {0, 3, 1}}, "[0,1)[2,3)"},
        {{{4, 5, 1}, {0, 1, 1}, {2, 3, 1}}, "[0,1)[2,3)[4,5)"},
        {{{0, 1, 1}, {2, 3, 1}, {1, 2, 1}}, "[0,3)"},
        {{{0, 1, 1}, {2, 3, 1}, {4, 5, 1}, {0, 5, 1}}, "[1,2)[3,4)"},
        {{{3, 3, 1}, {5, 2, 1}, {NAN, 4, 1}}, ""},
    };
    for (const Case& c : cases) {
        EvenOdd counter(0, 0, 10, 10);
        for (const Span& s : c.spans) counter.record(s.lo, s.hi, s.dir);
        EXPECT_EQ(intervals(counter), c.result);
    }
    EvenOdd split(0, 0, 10, 10);
    split.record(0, 3, 1);
    split.record(1, 2, 1);
    EXPECT_FALSE(split.covers(0, 3));
    EXPECT_FALSE(split.covers(0, 1));  // only ever one interval covers
    EXPECT_FALSE(EvenOdd(0, 0, 1, 1).covers(0, 0));
}

TEST(CrossingsTest, NonZeroSumsTheDirections) {
    // Touching intervals merge if their counters are equal and stay apart otherwise; a part whose
    // sum falls to 0 is removed, as [5, 6) with -1 + 1. The sign does not matter to covers, so 1
    // and -1 side by side still fill [0, 3).
    struct Case {
        std::vector<Span> spans;
        const char* result;
        bool covers03;
    } cases[] = {
        {{{0, 2, 1}, {0, 2, -1}}, "", false},
        {{{0, 1, 1}, {1, 2, 1}}, "[0,2):1", false},
        {{{0, 2, 1}, {1, 3, 1}}, "[0,1):1[1,2):2[2,3):1", true},
        {{{0, 1, 1}, {2, 3, 1}, {0, 4, 1}}, "[0,1):2[1,2):1[2,3):2[3,4):1", true},
        {{{0, 1, 1}, {2, 3, 1}, {0, 4, 1}, {0, 4, -1}}, "[0,1):1[2,3):1", false},
        {{{0, 2, 1}, {2, 3, -1}}, "[0,2):1[2,3):-1", true},
        {{{2, 3, 1}, {0, 2, 1}}, "[0,3):1", true},
        {{{0, 1, 1}, {1, 2, 1}, {2, 3, 1}}, "[0,3):1", true},
        {{{0, 1, 1}, {3, 4, 1}, {1, 2, 1}}, "[0,2):1[3,4):1", false},
        {{{5, 6, -1}, {0, 10, 1}}, "[0,5):1[6,10):1", true},
        {{{3, 3, 1}, {4, NAN, 1}}, "", false},
    };
    for (const Case& c : cases) {
        NonZero counter(0, 0, 10, 10);
        for (const Span& s : c.spans) counter.record(s.lo, s.hi, s.dir);
        EXPECT_EQ(intervals(counter), c.result);
        EXPECT_EQ(counter.covers(0, 3), c.covers03) << c.result;
    }
    NonZero empty(0, 0, 1, 1);
    EXPECT_FALSE(empty.covers(0, 1));
    // An empty or reversed range counts as covered even with nothing recorded, unlike the empty
    // range asked of EvenOdd above.
    EXPECT_TRUE(empty.covers(1, 1));
    EXPECT_TRUE(empty.covers(2, 1));
}

TEST(CrossingsTest, VectorsGrowByTenEntriesAndKeepEveryInterval) {
    EvenOdd even(0, 0, 100, 100);
    NonZero nonZero(0, 0, 100, 100);
    std::string expectedEven;
    std::string expectedNonZero;
    for (int i = 0; i < 12; ++i) {
        even.record(2 * i, 2 * i + 1, 1);
        nonZero.record(2 * i, 2 * i + 1, i % 2 == 0 ? 1 : -1);
        expectedEven += "[" + std::to_string(2 * i) + "," + std::to_string(2 * i + 1) + ")";
        expectedNonZero += "[" + std::to_string(2 * i) + "," + std::to_string(2 * i + 1) + "):" +
                           (i % 2 == 0 ? "1" : "-1");
        // Five intervals fill ten entries, so the sixth, at i = 5, grows the arrays to 20 and the
        // eleventh to 30. The size is the allocated length, not the part in use.
        size_t expectedLength = i < 5 ? 10 : (i < 10 ? 20 : 30);
        EXPECT_EQ(even.yranges().size(), expectedLength) << i;
        EXPECT_EQ(nonZero.yranges().size(), expectedLength) << i;
        EXPECT_EQ(nonZero.crosscounts().size(), expectedLength / 2) << i;
    }
    EXPECT_EQ(intervals(even), expectedEven);
    EXPECT_EQ(intervals(nonZero), expectedNonZero);
}

TEST(CrossingsTest, NonZeroRefusesEntriesThatStartNoInterval) {
    NonZero counter(0, 0, 10, 10);
    counter.record(0, 1, 1);
    // An index must point at the lo of an interval, so it is even; insert also takes the end of
    // the list, here 2, while remove does not.
    EXPECT_ERROR(counter.remove(2), runtime::error::RangeError, "Index: 2, Size: 2");
    EXPECT_ERROR(counter.insert(1, 3, 4, 1), runtime::error::RangeError, "Index: 1, Size: 2");
    counter.insert(2, 3, 4, -1);
    counter.remove(0);
    EXPECT_EQ(intervals(counter), "[3,4):-1");
}

// A counter that supplies neither rule.
class Bare : public Crossings {
public:
    // With neither method overridden, calls reach the base, which throws; the bounds of the
    // rectangle still work.
    Bare() : Crossings(0, 0, 1, 1) {}
};

TEST(CrossingsTest, TheBaseHasNoRule) {
    Bare bare;
    EXPECT_ERROR(bare.record(0, 1, 1), runtime::error::Error, "abstract method");
    EXPECT_ERROR(bare.covers(0, 1), runtime::error::Error, "abstract method");
    EXPECT_EQ(bare.getXLo(), 0);
    EXPECT_EQ(bare.getYHi(), 1);
}

}  // namespace
