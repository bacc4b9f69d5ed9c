// Player colours by points, and the ranking of the technology weights that
// sorts with it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "orvik/collection/TypedMap.h"
#include "runtime/Value.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/ai/strategies/comparator/PlayerColorByVictoryPointsComparator.h"
#include "tavimore/logic/ai/strategies/research/TechnologyWeightsTestSupport.h"

using namespace technology_weights_test_support;
using runtime::Value;
using tavimore::logic::ai::strategies::comparator::PlayerColorByVictoryPointsComparator;

namespace {

using Points = orvik::collection::TypedMap<std::shared_ptr<PlayerColor>, int32_t>;

// Victory-point ranges as told, per colour.
class ScriptedRangeRules : public tavimore::logic::StandardGameRules {
public:
    // Answers from the table in place of the real calculation. A colour without an entry makes
    // `at` throw, so a test has to script every colour its game asks about.
    std::array<int32_t, 2> victoryPointsRangeForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                            const Ptr<GameModel>&) override {
        return ranges.at(playerColor.get());
    }
    // Keyed by address, which works because each colour is one shared object handed out by
    // `PlayerColor`.
    std::map<const PlayerColor*, std::array<int32_t, 2>> ranges;
};

}  // namespace

// The sign follows the sorting convention: 1 puts the first argument later. First with 3 points
// against Second with 7 gives 1, the swapped call gives -1, and equal points give 0.
TEST(PlayerColorByVictoryPointsComparator, PutsMorePointsFirstAndIsNeverEqualToAnother) {
    auto points = Points::create();
    points->set(PlayerColor::First(), 3);
    points->set(PlayerColor::Second(), 7);
    points->set(PlayerColor::Third(), 7);
    auto comparator = std::make_shared<PlayerColorByVictoryPointsComparator>(points);
    Value first(PlayerColor::First()), second(PlayerColor::Second()), third(PlayerColor::Third()),
        fourth(PlayerColor::Fourth());
    EXPECT_EQ(comparator->compare(first, second), 1);
    EXPECT_EQ(comparator->compare(second, first), -1);
    EXPECT_EQ(comparator->compare(second, third), 0);
    // A colour without points orders nothing.
    EXPECT_EQ(comparator->compare(first, fourth), 0);
    // The map is read at each comparison.
    points->set(PlayerColor::First(), 9);
    // First now has 9 points against 7, so the sign turns without a new comparator being built.
    // Changing the map during a sort would therefore change the order halfway through.
    EXPECT_EQ(comparator->compare(first, second), -1);
    // Not even the comparator itself counts as equal, so it cannot be recognised again by
    // comparison.
    EXPECT_FALSE(comparator->equals(Value(comparator)));
    EXPECT_EQ(comparator->hashCode(), 0);
    EXPECT_ERROR(comparator->compare(first, Value(3)), runtime::error::TypeError, "not a player colour: 3");
}

// The midpoint is (low + high) / 2 in whole numbers: 5 and 8 give 6, 5 and 9 give 7, 6 and 6 give
// 6, and 2 and 3 give 2.
TEST(PlayerColorByVictoryPointsComparator, RankingTakesTheRangesMidpointRoundedDown) {
    auto rules = quandrel::core::Node::create<ScriptedRangeRules>();
    rules->ranges = {{PlayerColor::First().get(), {5, 8}},
                     {PlayerColor::Second().get(), {5, 9}},
                     {PlayerColor::Third().get(), {6, 6}},
                     {PlayerColor::Fourth().get(), {2, 3}}};
    WeightGame game(4, rules);
    auto strategy = strategyOf(Kind::Base, game.config);
    auto points = Points::create();
    // Fifth does not play in this game of four. Its entry has to be gone afterwards, or its 99
    // points would put it at the top of the ranking.
    points->set(PlayerColor::Fifth(), 99);
    auto ranking = strategy->playersRanking(points);
    std::vector<std::shared_ptr<PlayerColor>> colors;
    for (const auto& color : *ranking) colors.push_back(color);
    ASSERT_EQ(colors.size(), 4u);
    EXPECT_EQ(colors[0], PlayerColor::Second());
    EXPECT_EQ(colors[3], PlayerColor::Fourth());
    // First (6) and Third (6) tie in some order between them.
    EXPECT_EQ(points->size(), 4);
    EXPECT_EQ(points->valueFor(PlayerColor::First()), 6);
    EXPECT_EQ(points->valueFor(PlayerColor::Second()), 7);
    EXPECT_EQ(points->valueFor(PlayerColor::Third()), 6);
    EXPECT_EQ(points->valueFor(PlayerColor::Fourth()), 2);
}
