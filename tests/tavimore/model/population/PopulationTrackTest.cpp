/*
 * Checks the income tables and the three per-resource indexes that select from them. A pattern
 * holds the money, science and materials lists, and a track combines a pattern with one index per
 * resource, so an income is the list entry at that index. Negative indexes give 0, while indexes
 * past the end raise an error at the moment of reading. Clones share the pattern but keep their
 * own indexes, and once a track is disposed its incomes can no longer be read.
 */
#include <gtest/gtest.h>

#include "tavimore/model/ResourceType.h"
#include "tavimore/model/population/PopulationPattern.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model::population;
using tavimore::model::ResourceType;
using orvik::collection::ArrayList;
using runtime::Value;

namespace {

// Every call builds a new pattern, so two results are equal in value but are different objects;
// several tests below depend on that.
PopulationPatternPtr standard() {
    return PopulationPatternFactory().standardPopulationPattern();
}

}  // namespace

TEST(PopulationPattern, StandardTables) {
    EXPECT_EQ(PopulationPatternFactory::STANDARD_POPULATION_PATTERN_COUNT, 12);
    // The position is the income index: index 3 gives 6 and index 11, the last, gives 28.
    const int32_t expected[] = {2, 3, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28};
    auto pattern = standard();
    for (const auto& list : {pattern->moneyPattern(), pattern->sciencePattern(), pattern->materialsPattern()}) {
        ASSERT_EQ(list->size(), 12);
        for (int32_t i = 0; i < 12; ++i) EXPECT_EQ(list->get(i).number(), expected[i]) << i;
    }
    // The lists hold equal numbers but must be separate objects, within one pattern and between
    // two patterns from the factory, so that changing one table leaves the others alone.
    EXPECT_NE(pattern->moneyPattern(), pattern->sciencePattern());
    EXPECT_NE(pattern->sciencePattern(), pattern->materialsPattern());
    EXPECT_NE(standard()->moneyPattern(), pattern->moneyPattern());
}

TEST(PopulationPattern, CopiesTheGivenListsAndComparesByValue) {
    auto list = ArrayList::create();
    list->add(Value(1));
    list->add(Value(2));
    // One list is passed for two resources and null for the third; null becomes an empty list.
    PopulationPattern pattern(list, nullptr, list);
    // Adding to the source after construction must not reach the pattern, which keeps its two
    // entries.
    list->add(Value(3));
    EXPECT_EQ(pattern.moneyPattern()->size(), 2);
    EXPECT_EQ(pattern.sciencePattern()->size(), 0);
    EXPECT_NE(pattern.moneyPattern(), pattern.materialsPattern());
    EXPECT_TRUE(standard()->equals(Value(standard())));
    // The source list has three entries by now, so the new pattern's materials are 1, 2, 3 against
    // 1, 2 in the first one, and the two are unequal.
    auto other = std::make_shared<PopulationPattern>(pattern.moneyPattern(), nullptr, list);
    EXPECT_FALSE(pattern.equals(Value(other)));
    EXPECT_FALSE(pattern.equals(Value(list)));
}

TEST(PopulationTrack, StandardIncomes) {
    struct Case {
        int32_t index;
        int32_t income;
    };
    // Below zero the income is 0 without a table lookup; from 0 on it is the table entry, so index
    // 4 gives 8.
    const Case cases[] = {{-5, 0}, {-1, 0}, {0, 2}, {1, 3}, {4, 8}, {10, 24}, {11, 28}};
    PopulationTrack track(standard());
    for (const Case& c : cases) {
        EXPECT_EQ(track.moneyIncomeForIndex(c.index), c.income) << c.index;
        EXPECT_EQ(track.scienceIncomeForIndex(c.index), c.income) << c.index;
        EXPECT_EQ(track.materialsIncomeForIndex(c.index), c.income) << c.index;
        // The lookup by resource type has to agree with the three named methods for the same
        // index.
        for (const auto& type : ResourceType::all()) {
            EXPECT_EQ(track.incomeForIndexAndResourceType(c.index, type), c.income) << type->toString();
        }
    }
    EXPECT_EQ(track.moneyIncomeSize(), 12);
    EXPECT_EQ(track.scienceIncomeSize(), 12);
    EXPECT_EQ(track.materialsIncomeSize(), 12);
    for (const auto& type : ResourceType::all()) EXPECT_EQ(track.incomeSizeForResourceType(type), 12);
}

// With 12 entries the last valid index is 11, so 12 is the first that fails.
TEST(PopulationTrack, PastTheTableIsARangeError) {
    PopulationTrack track(standard());
    EXPECT_ERROR(track.moneyIncomeForIndex(12), runtime::error::RangeError, "Index: 12, Size: 12");
    // The setter accepts an index past the table; the error appears only when the income is read.
    track.setScienceIncomeIndex(12);
    EXPECT_ERROR(track.scienceIncome(), runtime::error::RangeError, "Index: 12, Size: 12");
}

TEST(PopulationTrack, IndexesPerResource) {
    PopulationTrack track(standard());
    EXPECT_EQ(track.moneyIncomeIndex(), 0);
    EXPECT_EQ(track.scienceIncomeIndex(), 0);
    EXPECT_EQ(track.materialsIncomeIndex(), 0);
    // A change adds to the current index while a set replaces it. From 0 the indexes become 3, 5
    // and 11, which the table turns into incomes 6, 10 and 28.
    track.changeIncomeIndexForResourceType(ResourceType::Money(), 3);
    track.setIncomeIndex(ResourceType::Science(), 5);
    track.changeIncomeIndexForResourceType(ResourceType::Materials(), 11);
    EXPECT_EQ(track.moneyIncomeIndex(), 3);
    EXPECT_EQ(track.moneyIncome(), 6);
    EXPECT_EQ(track.scienceIncome(), 10);
    EXPECT_EQ(track.materialsIncome(), 28);
    EXPECT_EQ(track.incomeIndexForResourceType(ResourceType::Science()), 5);
    EXPECT_EQ(track.incomeForResourceType(ResourceType::Money()), 6);
    // Lowering may go below 0, where the income is 0.
    track.changeIncomeIndexForResourceType(ResourceType::Money(), -4);
    // 3 - 4 = -1: the index is stored as it is and not held at 0, so a later increase starts from
    // -1.
    EXPECT_EQ(track.moneyIncomeIndex(), -1);
    EXPECT_EQ(track.moneyIncome(), 0);
    EXPECT_EQ(track.incomeForResourceType(ResourceType::Money()), 0);
}

TEST(PopulationTrack, UnknownResourceType) {
    PopulationTrack track(standard());
    track.setMoneyIncomeIndex(2);
    // Zero here means that no resource matched: the money index is 2, and a lookup at index 0
    // would have given income 2.
    EXPECT_EQ(track.incomeIndexForResourceType(nullptr), 0);
    EXPECT_EQ(track.incomeSizeForResourceType(nullptr), 0);
    EXPECT_EQ(track.incomeForResourceType(nullptr), 0);
    // Both writes are ignored for a null type, which the three unchanged indexes below confirm.
    track.changeIncomeIndexForResourceType(nullptr, 4);
    track.setIncomeIndex(nullptr, 7);
    EXPECT_EQ(track.moneyIncomeIndex(), 2);
    EXPECT_EQ(track.scienceIncomeIndex(), 0);
    EXPECT_EQ(track.materialsIncomeIndex(), 0);
    // This is the one lookup by type that raises an error for null instead of answering 0; callers
    // may see either behaviour depending on the method.
    EXPECT_ERROR(track.incomeForIndexAndResourceType(0, nullptr), runtime::error::Error,
                 "unhandled resourceType: null");
}

TEST(PopulationTrack, CloneSharesThePattern) {
    auto track = std::make_shared<PopulationTrack>(standard());
    track->setMaterialsIncomeIndex(4);
    // clone returns a more general pointer, hence the cast before the track's own methods can be
    // used.
    auto copy = std::static_pointer_cast<PopulationTrack>(track->clone(nullptr));
    EXPECT_EQ(copy->populationPattern(), track->populationPattern());
    EXPECT_EQ(copy->materialsIncomeIndex(), 4);
    EXPECT_TRUE(copy->equals(Value(track)));
    // Only the copy moves, from 4 to 5. The original keeps 4, so the indexes are not shared
    // although the pattern is.
    copy->changeIncomeIndexForResourceType(ResourceType::Materials(), 1);
    EXPECT_EQ(track->materialsIncomeIndex(), 4);
    EXPECT_FALSE(copy->equals(Value(track)));
}

TEST(PopulationTrack, EqualityComparesPatternsByValue) {
    // Each track gets a pattern object of its own, so equality can hold only if patterns are
    // compared by content.
    auto a = std::make_shared<PopulationTrack>(standard());
    auto b = std::make_shared<PopulationTrack>(standard());
    EXPECT_TRUE(a->equals(Value(b)));
    b->setScienceIncomeIndex(1);
    EXPECT_FALSE(a->equals(Value(b)));
    // This pattern has a single money entry and no lists for the other resources, so the tracks
    // differ although their indexes are equal.
    auto shorter = ArrayList::create();
    shorter->add(Value(2));
    EXPECT_FALSE(a->equals(Value(std::make_shared<PopulationTrack>(std::make_shared<PopulationPattern>(shorter)))));
    EXPECT_FALSE(a->equals(Value(std::make_shared<PopulationTrack>())));
    EXPECT_FALSE(a->equals(Value(standard())));
}

TEST(PopulationTrack, WithoutAPattern) {
    PopulationTrack track(standard());
    // Disposing drops the pattern. Asking for the pattern then gives null, but the income and size
    // lookups that need it raise an error with the track's own message.
    track.dispose();
    EXPECT_EQ(track.populationPattern(), nullptr);
    EXPECT_ERROR(track.moneyIncome(), runtime::error::TypeError, "the population track has no pattern");
    EXPECT_ERROR(track.incomeSizeForResourceType(ResourceType::Science()), runtime::error::TypeError,
                 "the population track has no pattern");
}
