/*
 * Checks how a reputation track places, replaces, moves and copies its tiles. The pattern gives
 * one mask per slot, and a tile may enter a slot only if the bit of its kind is set there.
 * Searches return a slot index or -1 and change nothing; the caller then passes the index to
 * setReputationTile, which checks the kind again and reports refusal by returning false. Exact
 * slots are preferred over shared ones, so that the shared ones stay open for either kind.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationPattern.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model::reputation;
using tavimore::model::PlayerColor;
using orvik::collection::ArrayList;
using runtime::Value;

namespace {

// The masks are listed in slot order: {1, 3, 2} gives an ambassador slot, a shared slot and a
// reputation slot.
ReputationPatternPtr pattern(std::initializer_list<int32_t> masks) {
    auto list = ArrayList::create();
    for (int32_t m : masks) list->add(Value(m));
    return std::make_shared<ReputationPattern>(list);
}

std::shared_ptr<ReputationTrack> track(std::initializer_list<int32_t> masks) {
    return std::make_shared<ReputationTrack>(pattern(masks));
}

ReputationTilePtr reputation(int32_t points) {
    return std::make_shared<ReputationTile>(points);
}

// Ambassadors made here are worth 1 point, as little as the poorest reputation tile, so a
// replacement search that looked at points alone would pick them too.
AmbassadorTilePtr ambassador(const std::shared_ptr<PlayerColor>& owner = PlayerColor::Second()) {
    return std::make_shared<AmbassadorTile>(1, owner);
}

const ReputationTypePtr& Ambassador() {
    return ReputationType::Ambassador();
}
const ReputationTypePtr& Reputation() {
    return ReputationType::Reputation();
}

}  // namespace

// The masks are single bits, 1 and 2, so that 1 + 2 = 3 can describe a slot for both kinds. The
// index is only the position and must not be used as the mask.
TEST(ReputationType, MasksInOrder) {
    ASSERT_EQ(ReputationType::all().size(), 2u);
    EXPECT_EQ(Ambassador()->index(), 0);
    EXPECT_EQ(Ambassador()->mask, 1u);
    EXPECT_EQ(Reputation()->index(), 1);
    EXPECT_EQ(Reputation()->mask, 2u);
    EXPECT_EQ(ReputationType::staticClass().qualifiedName(), "com.veltrane.model.reputation::ReputationType");
}

TEST(ReputationTrack, NewTrackHasOneEmptySlotPerMask) {
    auto p = pattern({1, 3, 3, 2});
    ReputationTrack t(p);
    // The track hands out the list inside the pattern, not the pattern object that it was built
    // with.
    EXPECT_EQ(t.reputationPattern(), p->pattern());
    ASSERT_EQ(t.reputationTrack()->size(), 4);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(t.reputationTrack()->at(i), nullptr) << i;
    // Without a pattern given, the track has no slots at all.
    EXPECT_EQ(ReputationTrack().reputationTrack()->size(), 0);
}

TEST(ReputationTrack, FreeSlotPrefersAnExactFit) {
    auto a = track({1, 3, 3, 3});
    EXPECT_EQ(a->optimalFreeIndexForReputationType(Ambassador()), 0);
    // No slot has mask 2 alone, so the search falls back to the first shared slot, 1.
    EXPECT_EQ(a->optimalFreeIndexForReputationType(Reputation()), 1);
    auto b = track({3, 3, 3, 3, 2});
    // The exact slot wins although four shared slots come before it.
    EXPECT_EQ(b->optimalFreeIndexForReputationType(Reputation()), 4);
    EXPECT_EQ(b->optimalFreeIndexForReputationType(Ambassador()), 0);
    EXPECT_TRUE(b->isFreePlaceForReputationType(Ambassador()));
    // Filling the only exact slot makes the same search fall back to the first shared slot, 0.
    EXPECT_TRUE(b->setReputationTile(reputation(1), 4));
    EXPECT_EQ(b->optimalFreeIndexForReputationType(Reputation()), 0);
}

TEST(ReputationTrack, NoFreeSlot) {
    auto t = track({1, 2});
    t->setReputationTile(ambassador(), 0);
    // Slot 1 is still empty, but its mask 2 does not contain the ambassador bit, so it does not
    // count as free for that kind.
    EXPECT_FALSE(t->isFreePlaceForReputationType(Ambassador()));
    EXPECT_EQ(t->optimalFreeIndexForReputationType(Ambassador()), -1);
    EXPECT_TRUE(t->isFreePlaceForReputationType(Reputation()));
    t->setReputationTile(reputation(3), 1);
    EXPECT_FALSE(t->isFreePlaceForReputationType(Reputation()));
}

// With no slot free, the search looks for the reputation tile with the fewest points among the
// slots that accept the new kind. On a tie the lowest index wins.
TEST(ReputationTrack, ReplacementTakesTheFirstPoorestReputationTile) {
    auto t = track({1, 3, 3, 3});
    auto amb = ambassador();
    auto two = reputation(2);
    auto oneA = reputation(1);
    auto oneB = reputation(1);
    t->setReputationTile(amb, 0);
    t->setReputationTile(two, 1);
    t->setReputationTile(oneA, 2);
    t->setReputationTile(oneB, 3);
    // The points by slot are 1 (ambassador), 2, 1, 1. The ambassador is passed over, slots 2 and 3
    // tie at 1 point, and 2 comes first. The same slot results for both kinds because it is
    // shared.
    EXPECT_EQ(t->optimalIndexToReplaceForReputationType(Ambassador()), 2);
    EXPECT_EQ(t->optimalIndexToReplaceForReputationType(Reputation()), 2);
    // Only tiles worth strictly less than the value are replaced.
    EXPECT_EQ(t->optimalIndexToReplaceForReputationTypeAndValue(Reputation(), 1), -1);
    EXPECT_EQ(t->optimalIndexToReplaceForReputationTypeAndValue(Reputation(), 2), 2);
    // Slots 1 and 2 are both worth less than 3, yet the poorest one is chosen, not the first one
    // that would do.
    EXPECT_EQ(t->optimalIndexToReplaceForReputationTypeAndValue(Reputation(), 3), 2);
    // The reputation tiles are now worth 2, 4 and 4. A value of 3 beats only slot 1, and a value
    // of 2 beats none, because equal points are not less.
    t->setReputationTile(reputation(4), 2);
    t->setReputationTile(reputation(4), 3);
    EXPECT_EQ(t->optimalIndexToReplaceForReputationTypeAndValue(Reputation(), 3), 1);
    EXPECT_EQ(t->optimalIndexToReplaceForReputationTypeAndValue(Reputation(), 2), -1);
}

TEST(ReputationTrack, ReplacementUsesAFreeSlotFirst) {
    auto t = track({3, 3, 2});
    t->setReputationTile(reputation(1), 0);
    // The value 1 could not displace the tile in slot 0, but it does not matter while a slot is
    // free. Slot 2 is chosen over slot 1 because it is the exact fit.
    EXPECT_EQ(t->optimalIndexToReplaceForReputationTypeAndValue(Reputation(), 1), 2);
    // Slot 2 does not accept ambassadors and slot 0 is occupied, which leaves the free shared slot
    // 1.
    EXPECT_EQ(t->optimalIndexToReplaceForReputationType(Ambassador()), 1);
}

TEST(ReputationTrack, AmbassadorsAreNeverReplaced) {
    auto t = track({1, 3, 3, 2});
    t->setReputationTile(ambassador(PlayerColor::First()), 0);
    t->setReputationTile(ambassador(PlayerColor::Third()), 1);
    t->setReputationTile(ambassador(PlayerColor::Fourth()), 2);
    t->setReputationTile(reputation(1), 3);
    EXPECT_EQ(t->optimalIndexToReplaceForReputationType(Ambassador()), -1);
    // Even the largest possible value displaces no ambassador, so the refusal does not come from
    // the comparison of points.
    EXPECT_EQ(t->optimalIndexToReplaceForReputationTypeAndValue(Ambassador(), std::numeric_limits<int32_t>::max()), -1);
    // The reputation-only slot does not accept ambassadors, but reputation tiles.
    EXPECT_EQ(t->optimalIndexToReplaceForReputationType(Reputation()), 3);
}

TEST(ReputationTrack, TilesGoOnlyWhereTheirKindIsAccepted) {
    auto t = track({1, 3, 2});
    auto amb = ambassador();
    auto rep = reputation(2);
    // The ambassador bit 1 is absent from mask 2. The call returns false and leaves the slot as it
    // was, so callers must look at the result before treating the tile as placed.
    EXPECT_FALSE(t->setReputationTile(amb, 2));
    EXPECT_EQ(t->reputationTrack()->at(2), nullptr);
    EXPECT_FALSE(t->setReputationTile(rep, 0));
    EXPECT_EQ(t->reputationTrack()->at(0), nullptr);
    EXPECT_TRUE(t->setReputationTile(amb, 1));
    EXPECT_EQ(t->reputationTrack()->at(1).get(), amb.get());
    // Replacing: whatever the slot held is gone; callers read it first.
    EXPECT_TRUE(t->setReputationTile(rep, 1));
    EXPECT_EQ(t->reputationTrack()->at(1).get(), rep.get());
    // Indexes outside the track, on either side, are refused with false and raise no error.
    EXPECT_FALSE(t->setReputationTile(rep, 3));
    EXPECT_FALSE(t->setReputationTile(rep, -1));
    // A tile of the base class has neither kind, so even a slot that accepts both refuses it.
    EXPECT_FALSE(t->setReputationTile(std::make_shared<ReputationTileAbstract>(2), 1));
    EXPECT_EQ(t->reputationTrack()->size(), 3);
}

TEST(ReputationTrack, AbsentTileEmptiesAnySlot) {
    auto t = track({1, 2});
    t->setReputationTile(ambassador(), 0);
    t->setReputationTile(reputation(3), 1);
    // Null stands for "no tile" and is accepted whatever the mask of the slot.
    EXPECT_TRUE(t->setReputationTile(nullptr, 0));
    EXPECT_TRUE(t->setReputationTile(nullptr, 1));
    EXPECT_EQ(t->reputationTrack()->at(0), nullptr);
    EXPECT_EQ(t->reputationTrack()->at(1), nullptr);
    // The index is still checked for null: with two slots, 2 is out of range.
    EXPECT_FALSE(t->setReputationTile(nullptr, 2));
}

TEST(ReputationTrack, OptimizeMovesAmbassadorsOutOfSharedSlots) {
    auto t = track({1, 3, 3, 3});
    auto amb = ambassador();
    // The ambassador starts in shared slot 2 while slot 0, which accepts ambassadors alone, is
    // free.
    t->setReputationTile(amb, 2);
    t->setReputationTile(reputation(2), 1);
    t->optimizeReputationTilesOnReputationTrack();
    // The ambassador moves to slot 0 as the same object and its old slot becomes empty, so no tile
    // is doubled. The reputation tile in slot 1 is not moved.
    EXPECT_EQ(t->reputationTrack()->at(0).get(), amb.get());
    EXPECT_EQ(t->reputationTrack()->at(2), nullptr);
    EXPECT_NE(t->reputationTrack()->at(1), nullptr);
}

TEST(ReputationTrack, OptimizeLeavesAmbassadorsWhenNoAmbassadorSlotIsFree) {
    auto t = track({1, 3, 3});
    auto first = ambassador(PlayerColor::First());
    auto second = ambassador(PlayerColor::Second());
    t->setReputationTile(first, 0);
    t->setReputationTile(second, 2);
    t->optimizeReputationTilesOnReputationTrack();
    EXPECT_EQ(t->reputationTrack()->at(0).get(), first.get());
    // Slot 1 is free but shared, so moving the second ambassador there from shared slot 2 would
    // gain nothing; both tiles stay in place.
    EXPECT_EQ(t->reputationTrack()->at(1), nullptr);
    EXPECT_EQ(t->reputationTrack()->at(2).get(), second.get());
}

// The search has to get past the empty slot 0 to find the ambassador in slot 1, and the reputation
// tile in slot 2, which has no owner, must not count as a match.
TEST(ReputationTrack, AmbassadorByOwner) {
    auto t = track({1, 3, 2});
    t->setReputationTile(ambassador(PlayerColor::Third()), 1);
    t->setReputationTile(reputation(1), 2);
    EXPECT_TRUE(t->doesExistAmbassadorFromPlayerColor(PlayerColor::Third()));
    EXPECT_FALSE(t->doesExistAmbassadorFromPlayerColor(PlayerColor::Second()));
}

TEST(ReputationTrack, CloneHoldsTheSameTiles) {
    auto t = track({1, 3, 2});
    auto amb = ambassador();
    auto rep = reputation(4);
    t->setReputationTile(amb, 0);
    t->setReputationTile(rep, 2);
    // The clone has a slot list of its own, but the list points to the same tile objects, and the
    // pattern's list is shared as well.
    auto copy = std::static_pointer_cast<ReputationTrack>(t->clone(nullptr));
    EXPECT_TRUE(copy->equals(Value(t)));
    EXPECT_EQ(copy->reputationPattern(), t->reputationPattern());
    EXPECT_NE(copy->reputationTrack(), t->reputationTrack());
    EXPECT_EQ(copy->reputationTrack()->at(0).get(), amb.get());
    EXPECT_EQ(copy->reputationTrack()->at(1), nullptr);
    EXPECT_EQ(copy->reputationTrack()->at(2).get(), rep.get());
    // Emptying a slot in the copy leaves the original's slot filled, which is why the slot list
    // itself must not be shared.
    copy->setReputationTile(nullptr, 0);
    EXPECT_EQ(t->reputationTrack()->at(0).get(), amb.get());
    EXPECT_FALSE(copy->equals(Value(t)));
}

TEST(ReputationTrack, Equality) {
    auto a = track({1, 3});
    auto b = track({1, 3});
    EXPECT_TRUE(a->equals(Value(b)));
    // Two separate tile objects with 2 points keep the tracks equal: slots are compared by the
    // value of their tiles, not by pointer.
    a->setReputationTile(reputation(2), 1);
    b->setReputationTile(reputation(2), 1);
    EXPECT_TRUE(a->equals(Value(b)));
    b->setReputationTile(reputation(3), 1);
    EXPECT_FALSE(a->equals(Value(b)));
    // The same masks in another order make different tracks, even when both are empty.
    EXPECT_FALSE(track({1, 3})->equals(Value(track({3, 1}))));
    EXPECT_FALSE(a->equals(Value(pattern({1, 3}))));
}

TEST(ReputationTrack, ScansNeedAPatternAndAKind) {
    auto t = track({1, 3});
    EXPECT_ERROR(t->optimalFreeIndexForReputationType(nullptr), runtime::error::TypeError,
                 "a reputation slot kind is required, not null");
    // After disposal even asking for the pattern raises an error, so a disposed track must not be
    // searched or read for its pattern.
    t->dispose();
    EXPECT_ERROR(t->reputationPattern(), runtime::error::TypeError, "the reputation track has no pattern");
    EXPECT_ERROR(t->isFreePlaceForReputationType(Ambassador()), runtime::error::TypeError,
                 "the reputation track has no pattern");
}

TEST(ReputationPattern, CopiesTheGivenList) {
    auto list = ArrayList::create();
    list->add(Value(1));
    // The constructor copies the list, so the entry added afterwards does not lengthen the
    // pattern.
    ReputationPattern p(list);
    list->add(Value(2));
    EXPECT_EQ(p.pattern()->size(), 1);
    EXPECT_EQ(ReputationPattern().pattern()->size(), 0);
    EXPECT_TRUE(pattern({1, 3, 3, 3})->equals(Value(pattern({1, 3, 3, 3}))));
    // A shorter pattern is unequal even though its masks match the start of the longer one.
    EXPECT_FALSE(pattern({1, 3, 3, 3})->equals(Value(pattern({1, 3, 3}))));
}
