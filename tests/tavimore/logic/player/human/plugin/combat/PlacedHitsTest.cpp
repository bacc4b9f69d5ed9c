/*
 * Checks the table that holds, for each target, the hits placed on it: which hits are still
 * unplaced, the reverse map from hit to target, the writing of an answer and the rebuilding from
 * an assignment. The tests fill table() directly and compare order as well as content, with the
 * salvo giving the firing order.
 */
#include "tavimore/logic/player/human/plugin/combat/PlacedHits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"

namespace {

using tavimore::logic::player::human::plugin::combat::PlacedHits;
using Hits = std::vector<int32_t>;

std::shared_ptr<orvik::collection::ArrayList> salvo(const Hits& hitIndexes) {
    auto list = orvik::collection::ArrayList::create();
    for (const int32_t hitIndex : hitIndexes) list->add(runtime::Value(hitIndex));
    return list;
}

// Records what an answer is given, in the order given.
struct Answer {
    std::vector<std::pair<int32_t, int32_t>> assigned;
    void assignHitIndex(int32_t hitIndex, int32_t target) { assigned.emplace_back(hitIndex, target); }
};

TEST(PlacedHits, TheUnplacedHitsAreTheSalvosNotOnAnyTargetInFiringOrder) {
    PlacedHits placed;
    EXPECT_EQ(placed.unplaced(*salvo({4, 2, 7, 9})), (Hits{4, 2, 7, 9}));
    placed.table()[11] = {7};
    placed.table()[3] = {4, 9};
    // Hits 4 and 9 lie on target 3 and hit 7 on target 11, so only 2 is left.
    EXPECT_EQ(placed.unplaced(*salvo({4, 2, 7, 9})), (Hits{2}));
    placed.clear();
    EXPECT_TRUE(placed.table().empty());
    EXPECT_EQ(placed.unplaced(*salvo({4, 2})), (Hits{4, 2}));
}

TEST(PlacedHits, PresetsMapEachPlacedHitToItsTargetAndTheAnswerTakesThemByTarget) {
    PlacedHits placed;
    placed.table()[11] = {7};
    placed.table()[3] = {9, 4};
    auto presets = placed.presets();
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->size(), 3);
    EXPECT_EQ(presets->valueFor(7), 11);
    EXPECT_EQ(presets->valueFor(9), 3);
    EXPECT_EQ(presets->valueFor(4), 3);
    Answer answer;
    placed.writeTo(answer);
    // Target 3 comes before 11 although it was filled later, and its hits keep their placed order,
    // 9 before 4.
    EXPECT_EQ(answer.assigned, (std::vector<std::pair<int32_t, int32_t>>{{9, 3}, {4, 3}, {7, 11}}));
}

TEST(PlacedHits, AnAssignmentReplacesTheTableInFiringOrderAndNoneEmptiesIt) {
    PlacedHits placed;
    placed.table()[3] = {9, 4};
    auto result = orvik::collection::TypedMap<int32_t, int32_t>::create();
    result->set(9, 3);
    result->set(4, 3);
    result->set(2, 11);
    // The salvo has 4 before 9, so target 3 changes from {9, 4} to {4, 9}. Hit 7 has no target in
    // the result and is left out.
    placed.replaceBy(*salvo({4, 2, 7, 9}), result);
    EXPECT_EQ(placed.table(), (PlacedHits::Table{{3, {4, 9}}, {11, {2}}}));
    placed.replaceBy(*salvo({4, 2, 7, 9}), nullptr);
    EXPECT_TRUE(placed.table().empty());
}

}  // namespace
