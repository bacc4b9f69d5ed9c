// The achievement identifiers: their list is what the back-end layer walks
// and maps to the game services' identifiers, so its order is fixed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tavimore/logic/achievements/AchievementID.h"

using tavimore::logic::achievements::AchievementID;

namespace {

// Whole vectors are compared, so a moved, added or missing name fails the test just as a misspelt
// one does.
TEST(AchievementIDTest, AllHoldsTheTwentyInTheirOrder) {
    const auto& all = AchievementID::all();
    const std::vector<std::string> expected{
        "AI_EASY_DEFEATED",     "AI_MEDIUM_DEFEATED",   "AI_HARD_DEFEATED",     "TERRAN_CONQUEROR",
        "ZADUR_CONQUEROR",      "VEDEVIZ_CONQUEROR",    "RERUDO_CONQUEROR",     "DAZERO_CONQUEROR",
        "DUDUZ_CONQUEROR",      "ZIDEVARAD_CONQUEROR",  "THE_BEST_OF_3",        "THE_BEST_OF_4",
        "THE_BEST_OF_5",        "THE_BEST_OF_6",        "THE_BEST_OF_2_ONLINE", "THE_BEST_OF_3_ONLINE",
        "THE_BEST_OF_4_ONLINE", "THE_BEST_OF_5_ONLINE", "THE_BEST_OF_6_ONLINE", "ALL_ONLINE_ACHIEVEMENTS"};
    EXPECT_EQ(all, expected);
    // Ties a named constant to its position: counted from zero, index 9 is the tenth entry of the
    // list above.
    EXPECT_EQ(all[9], AchievementID::ACH_ZIDEVARAD_CONQUEROR);
    // Compares addresses, not contents: a second call must hand out the very same vector, so a
    // reference to it can be kept between calls.
    EXPECT_EQ(&AchievementID::all(), &all);
}

TEST(AchievementIDTest, IdentifiersAreDistinctUpperCaseWords) {
    std::set<std::string> seen;
    for (const std::string& id : AchievementID::all()) {
        // The second part of the result is false when the set already holds the name, which is how
        // a duplicate shows up.
        EXPECT_TRUE(seen.insert(id).second) << id;
        for (char c : id) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') << id;
    }
}

TEST(AchievementIDTest, CountsOutsideTheirRangeHaveNoIdentifier) {
    EXPECT_EQ(AchievementID::theBestOf(3), AchievementID::ACH_THE_BEST_OF_3);
    EXPECT_EQ(AchievementID::theBestOf(6), AchievementID::ACH_THE_BEST_OF_6);
    // The offline counts run from 3 to 6 and the online ones from 2 to 6, so the tests probe both
    // ends of each range and one step beyond.
    EXPECT_EQ(AchievementID::theBestOf(2), "");
    EXPECT_EQ(AchievementID::theBestOf(7), "");
    EXPECT_EQ(AchievementID::theBestOfOnline(2), AchievementID::ACH_THE_BEST_OF_2_ONLINE);
    EXPECT_EQ(AchievementID::theBestOfOnline(6), AchievementID::ACH_THE_BEST_OF_6_ONLINE);
    EXPECT_EQ(AchievementID::theBestOfOnline(1), "");
    EXPECT_EQ(AchievementID::theBestOfOnline(7), "");
}

}  // namespace
