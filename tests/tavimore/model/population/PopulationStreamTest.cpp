// Stored form of population patterns and tracks.
#include <gtest/gtest.h>

#include "tavimore/model/population/PopulationPattern.h"
#include "tavimore/model/population/PopulationPatternFactory.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using namespace tavimore::model::population;
using runtime::Value;

// The pattern is written once to inspect the raw record and then sent through a full round trip to
// see that its values survive.
TEST(PopulationStream, PatternKeys) {
    auto pattern = PopulationPatternFactory().standardPopulationPattern();
    auto doc = written(Value(pattern));
    const Json& rec = topRecord(doc);
    // The stored class name is part of the format and differs from the C++ namespace, so moving or
    // renaming the C++ class must leave it alone.
    EXPECT_EQ(className(rec), "com.veltrane.model.population::PopulationPattern");
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"moneyPattern", "sciencePattern", "materialsPattern"}));
    auto back = roundTripAs<PopulationPattern>(Value(pattern));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(pattern)));
}

TEST(PopulationStream, TrackKeysAndRoundTrip) {
    auto track = std::make_shared<PopulationTrack>(PopulationPatternFactory().standardPopulationPattern());
    // The three indexes differ, so a value stored under the wrong key would show; -1 also covers a
    // negative index.
    track->setMoneyIncomeIndex(3);
    track->setScienceIncomeIndex(-1);
    track->setMaterialsIncomeIndex(11);
    auto doc = written(Value(track));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.population::PopulationTrack");
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"populationPattern", "moneyIncomeIndex", "scienceIncomeIndex",
                                                         "materialsIncomeIndex"}));
    // The record holds the indexes, not the incomes: materials is stored as 11, although its
    // income is 28.
    EXPECT_EQ(text(member(rec, "moneyIncomeIndex")), "3");
    EXPECT_EQ(text(member(rec, "scienceIncomeIndex")), "-1");
    EXPECT_EQ(text(member(rec, "materialsIncomeIndex")), "11");
    auto back = roundTripAs<PopulationTrack>(Value(track));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(track)));
    // Income is looked up through the restored pattern, where index 11 is the last of 12 entries,
    // 28.
    EXPECT_EQ(back->materialsIncome(), 28);
}

// The list reaches the pattern twice, directly at 0 and through the track at 1. Comparing pointers
// after the round trip shows that the second occurrence is restored as a reference to the first
// and not as a copy.
TEST(PopulationStream, SharedPatternIsStoredOnce) {
    auto pattern = PopulationPatternFactory().standardPopulationPattern();
    auto both = orvik::collection::ArrayList::create();
    both->add(Value(pattern));
    both->add(Value(std::make_shared<PopulationTrack>(pattern)));
    auto back = roundTripAs<orvik::collection::ArrayList>(Value(both));
    EXPECT_EQ(back->getAs<PopulationTrack>(1)->populationPattern(), back->getAs<PopulationPattern>(0));
}
