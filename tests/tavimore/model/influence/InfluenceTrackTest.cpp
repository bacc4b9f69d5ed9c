/*
 * Checks the standard table of influence costs and the track that reads it. A track holds a shared
 * pattern and two positions of its own, the current index and the start index. The cost comes from
 * looking up the current index in the table, and the shown size from the table length less the
 * start index. The last tests cover cloning, equality and a track whose pattern is gone.
 */
#include <gtest/gtest.h>

#include "tavimore/model/influence/InfluencePattern.h"
#include "tavimore/model/influence/InfluencePatternFactory.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model::influence;
using orvik::collection::ArrayList;
using runtime::Value;

namespace {

// Builds a new pattern on each call, so tracks made from separate calls share no table.
InfluencePatternPtr standard() {
    return InfluencePatternFactory().standardInfluencePattern();
}

}  // namespace

TEST(InfluencePattern, StandardTable) {
    EXPECT_EQ(InfluencePatternFactory::STANDARD_INFLUENCE_PATTERN_COUNT, 13);
    const int32_t expected[] = {0, 0, -1, -2, -3, -5, -7, -10, -13, -17, -21, -25, -30};
    auto pattern = standard();
    ASSERT_EQ(pattern->pattern()->size(), 13);
    for (int32_t i = 0; i < 13; ++i) EXPECT_EQ(pattern->pattern()->get(i).number(), expected[i]) << i;
    // Two patterns from the factory have lists of their own, so changing one table cannot alter
    // the other.
    EXPECT_NE(standard()->pattern(), pattern->pattern());
    EXPECT_TRUE(standard()->equals(Value(pattern)));
    EXPECT_EQ(InfluencePattern().pattern()->size(), 0);
}

TEST(InfluenceTrack, StandardCosts) {
    struct Case {
        int32_t index;
        int32_t cost;
    };
    // Indices below 0 cost nothing and do not reach the table, so -3 gives 0. From 0 upwards the
    // table is read directly: 2 gives -1, and 12, the last entry, gives -30.
    const Case cases[] = {{-3, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, -1}, {5, -5}, {12, -30}};
    InfluenceTrack track(standard());
    for (const Case& c : cases) EXPECT_EQ(track.influenceCostForIndex(c.index), c.cost) << c.index;
    EXPECT_EQ(track.influenceMaxIndex(), 12);
    // Just the lower side is forgiving. One step past the last entry is a range error.
    EXPECT_ERROR(track.influenceCostForIndex(13), runtime::error::RangeError, "Index: 13, Size: 13");
}

TEST(InfluenceTrack, PositionsAndShownSize) {
    InfluenceTrack track(standard());
    EXPECT_EQ(track.influenceIndex(), 0);
    EXPECT_EQ(track.influenceStartIndex(), 0);
    EXPECT_EQ(track.influenceSize(), 13);
    track.setInfluenceIndex(7);
    EXPECT_EQ(track.influenceCost(), -10);
    // Extra discs from technologies lower both positions.
    track.setInfluenceStartIndex(-3);
    track.setInfluenceIndex(4);
    // With the start at -3 the size is 13 - (-3) = 16. The highest index stays 12, as it depends
    // on the table length alone.
    EXPECT_EQ(track.influenceSize(), 16);
    EXPECT_EQ(track.influenceMaxIndex(), 12);
    EXPECT_EQ(track.influenceCost(), -3);
}

TEST(InfluenceTrack, CloneSharesThePattern) {
    auto track = std::make_shared<InfluenceTrack>(standard());
    track->setInfluenceIndex(3);
    track->setInfluenceStartIndex(-1);
    auto copy = std::static_pointer_cast<InfluenceTrack>(track->clone(nullptr));
    // The clone points to the same pattern object, while its positions are its own, as the change
    // to 4 below shows.
    EXPECT_EQ(copy->influencePattern(), track->influencePattern());
    EXPECT_TRUE(copy->equals(Value(track)));
    copy->setInfluenceIndex(4);
    EXPECT_EQ(track->influenceIndex(), 3);
    EXPECT_FALSE(copy->equals(Value(track)));
}

TEST(InfluenceTrack, EqualityComparesPatternsByValue) {
    auto a = std::make_shared<InfluenceTrack>(standard());
    auto b = std::make_shared<InfluenceTrack>(standard());
    EXPECT_TRUE(a->equals(Value(b)));
    b->setInfluenceStartIndex(-2);
    EXPECT_FALSE(a->equals(Value(b)));
    // A table with the single cost 0 differs from the standard one, so the tracks differ although
    // both positions are equal.
    auto costs = ArrayList::create();
    costs->add(Value(0));
    EXPECT_FALSE(a->equals(Value(std::make_shared<InfluenceTrack>(std::make_shared<InfluencePattern>(costs)))));
    EXPECT_FALSE(a->equals(Value(standard())));
}

TEST(InfluenceTrack, WithoutAPattern) {
    InfluenceTrack track(standard());
    // dispose() drops the pattern. Cost and size both need the table, so from then on they raise
    // an error instead of returning 0.
    track.dispose();
    EXPECT_EQ(track.influencePattern(), nullptr);
    EXPECT_ERROR(track.influenceCost(), runtime::error::TypeError, "the influence track has no pattern");
    EXPECT_ERROR(track.influenceSize(), runtime::error::TypeError, "the influence track has no pattern");
}
