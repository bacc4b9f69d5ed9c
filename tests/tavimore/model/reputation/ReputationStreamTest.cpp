// Stored form of reputation tiles, patterns and tracks.
#include <gtest/gtest.h>

#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationPattern.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using namespace tavimore::model::reputation;
using tavimore::model::PlayerColor;
using orvik::collection::ArrayList;
using runtime::Value;

namespace {

// A mask is a set of bits: 1 accepts ambassadors, 2 accepts reputation tiles, and 3 accepts both.
// One number is added per slot, in slot order.
ReputationPatternPtr pattern(std::initializer_list<int32_t> masks) {
    auto list = ArrayList::create();
    for (int32_t m : masks) list->add(Value(m));
    return std::make_shared<ReputationPattern>(list);
}

}  // namespace

TEST(ReputationStream, TileKeys) {
    auto rep = std::make_shared<ReputationTile>(3);
    auto doc = written(Value(rep));
    EXPECT_EQ(className(topRecord(doc)), "com.veltrane.model.reputation::ReputationTile");
    EXPECT_EQ(memberKeys(topRecord(doc)), (std::vector<std::string>{"victoryPoints"}));
    EXPECT_EQ(text(member(topRecord(doc), "victoryPoints")), "3");
    EXPECT_TRUE(roundTripAs<ReputationTile>(Value(rep))->equals(Value(rep)));

    auto amb = std::make_shared<AmbassadorTile>(1, PlayerColor::Fifth());
    doc = written(Value(amb));
    EXPECT_EQ(className(topRecord(doc)), "com.veltrane.model.reputation::AmbassadorTile");
    // The key inherited from the base tile comes before the ambassador's own key, and the
    // comparison is sensitive to that order.
    EXPECT_EQ(memberKeys(topRecord(doc)), (std::vector<std::string>{"victoryPoints", "ownerColor"}));
    // The colour is stored as a marker naming the constant and its class, not as a record. The
    // package in the marker is part of the format and is not the C++ namespace.
    EXPECT_EQ(text(member(topRecord(doc), "ownerColor")),
              enumMarker("Fifth", "com.veltrane.model.player::PlayerColor"));
    auto back = roundTripAs<AmbassadorTile>(Value(amb));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(amb)));
    // Colours are compared by pointer, so reading has to return the existing constant and not a
    // new object.
    EXPECT_EQ(back->ownerColor(), PlayerColor::Fifth());
}

// The pattern is stored under a single key, and the repeated mask 3 must survive the round trip
// along with the order.
TEST(ReputationStream, PatternKey) {
    auto p = pattern({1, 3, 3, 2});
    auto doc = written(Value(p));
    EXPECT_EQ(className(topRecord(doc)), "com.veltrane.model.reputation::ReputationPattern");
    EXPECT_EQ(memberKeys(topRecord(doc)), (std::vector<std::string>{"pattern"}));
    EXPECT_TRUE(roundTripAs<ReputationPattern>(Value(p))->equals(Value(p)));
}

TEST(ReputationStream, TrackWithEmptySlots) {
    auto track = std::make_shared<ReputationTrack>(pattern({1, 3, 2}));
    auto amb = std::make_shared<AmbassadorTile>(1, PlayerColor::First());
    // Slot 1 has mask 3 and so accepts the ambassador; slots 0 and 2 stay empty for the checks
    // below.
    track->setReputationTile(amb, 1);
    auto doc = written(Value(track));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.reputation::ReputationTrack");
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"reputationPattern", "reputationTrack"}));
    EXPECT_EQ(className(record(doc, member(rec, "reputationPattern"))),
              "com.veltrane.model.reputation::ReputationPattern");
    // Two references are followed: the track's key leads to the list's record, and that record's
    // "elementData" leads to the record whose keys are the slot numbers.
    const Json& slots = record(doc, member(record(doc, member(rec, "reputationTrack")), "elementData"));
    // Empty slots are written as explicit nulls, so the occupied slot keeps its position when the
    // track is read back.
    EXPECT_EQ(text(member(slots, "0")), nullMarker());
    EXPECT_EQ(text(member(slots, "2")), nullMarker());
    auto back = roundTripAs<ReputationTrack>(Value(track));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(track)));
    EXPECT_EQ(back->reputationTrack()->at(0), nullptr);
    // Slot 0 is free but takes only ambassadors and slot 1 is occupied, so 2 is the answer. This
    // needs both the masks and the slots to be restored.
    EXPECT_EQ(back->optimalFreeIndexForReputationType(ReputationType::Reputation()), 2);
}

// Both tracks hold the same tile and the same pattern. They are written inside one list, since
// references can be shared only within a single document.
TEST(ReputationStream, TileSharedByTwoTracksStaysShared) {
    auto p = pattern({3});
    auto a = std::make_shared<ReputationTrack>(p);
    auto b = std::make_shared<ReputationTrack>(p);
    auto tile = std::make_shared<ReputationTile>(2);
    a->setReputationTile(tile, 0);
    b->setReputationTile(tile, 0);
    auto both = ArrayList::create();
    both->add(Value(a));
    both->add(Value(b));
    auto back = roundTripAs<ArrayList>(Value(both));
    // Raw pointers are compared, because two equal tiles would pass a comparison by value even if
    // the sharing had been lost.
    EXPECT_EQ(back->getAs<ReputationTrack>(0)->reputationTrack()->at(0).get(),
              back->getAs<ReputationTrack>(1)->reputationTrack()->at(0).get());
    EXPECT_EQ(back->getAs<ReputationTrack>(0)->reputationPattern(),
              back->getAs<ReputationTrack>(1)->reputationPattern());
}
