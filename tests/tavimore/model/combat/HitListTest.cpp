/*
 * Checks that a hit list gives each recorded hit the next position, counted from 0, and returns
 * the same hit for that position later. The helpers make hits with chosen die values, by which the
 * tests tell them apart. Hits compare by content, and lists by their hits in order. Input that is
 * refused must leave the list as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "orvik/collection/ArrayList.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using combat::Hit;
using combat::HitList;
using combat::HitPtr;
using orvik::collection::ArrayList;
using runtime::Value;
using ship::shippartability::CannonShipPartAbility;
using ship::shippartability::MissileShipPartAbility;

namespace {

// Each call makes a new design and a new weapon, so two hits from here share no object and can
// only be equal by content. There is no hex.
HitPtr die(int32_t value, int32_t unitId = 1) {
    return std::make_shared<Hit>(std::make_shared<ship::Ship>(), unitId, nullptr,
                                 std::make_shared<CannonShipPartAbility>(1), value);
}

// The values count up from firstValue: hits(3, 4) gives 4, 5 and 6.
std::shared_ptr<ArrayList> hits(int32_t count, int32_t firstValue = 1) {
    auto list = ArrayList::create();
    for (int32_t i = 0; i < count; ++i) list->add(Value(die(firstValue + i)));
    return list;
}

}  // namespace

TEST(Hit, AnUnsetHitHoldsNothing) {
    Hit hit;
    // Unit IDs start at 1, so -1 cannot be mistaken for a real unit.
    EXPECT_EQ(hit.value(), -1);
    EXPECT_EQ(hit.sourceFleetUnitID(), -1);
    EXPECT_EQ(hit.weapon(), nullptr);
    EXPECT_EQ(hit.sourceShip(), nullptr);
    EXPECT_EQ(hit.battlePlaceHexModel(), nullptr);
}

TEST(Hit, EqualityComparesEveryFieldByValue) {
    EXPECT_TRUE(die(6)->equals(Value(die(6))));
    EXPECT_FALSE(die(6)->equals(Value(die(5))));
    EXPECT_FALSE(die(6, 1)->equals(Value(die(6, 2))));
    // Die value, unit and hex are the same as in die(6), so the kind of weapon alone has to make
    // the hits unequal.
    auto missile = std::make_shared<Hit>(std::make_shared<ship::Ship>(), 1, nullptr,
                                         std::make_shared<MissileShipPartAbility>(1), 6);
    EXPECT_FALSE(die(6)->equals(Value(missile)));
    EXPECT_FALSE(die(6)->equals(Value(std::make_shared<HitList>())));
}

TEST(HitList, PositionsAreHandedOutInOrder) {
    HitList list;
    EXPECT_EQ(list.recordHit(die(3)), 0);
    EXPECT_EQ(list.recordHit(die(4)), 1);
    EXPECT_EQ(list.hitForIndex(1)->value(), 4);
    // The null is refused without taking up a position, so the size stays 2.
    EXPECT_ERROR(list.recordHit(nullptr), runtime::error::TypeError, "a hit list records hits, not null");
    EXPECT_EQ(list.hitList()->size(), 2);
}

TEST(HitList, RecordingSeveralHitsGivesTheirPositions) {
    HitList list;
    // These five fill the positions 0 to 4, so the next three hits must get 5, 6 and 7.
    list.recordHits(*hits(5));
    auto more = hits(3, 4);
    auto positions = list.recordHits(*more);
    ASSERT_NE(positions, nullptr);
    ASSERT_EQ(positions->size(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(positions->get(i).number(), 5 + i);
        // Compares addresses: the list keeps the hit objects it was given and does not copy them.
        EXPECT_EQ(list.hitForIndex(5 + i), more->getAs<Hit>(i));
    }
}

TEST(HitList, RecordingNoHitsRecordsNothing) {
    HitList list;
    list.recordHit(die(2));
    // With nothing to record the answer is null, not an empty list of positions, so callers must
    // check it.
    EXPECT_EQ(list.recordHits(*ArrayList::create()), nullptr);
    EXPECT_EQ(list.hitList()->size(), 1);
}

TEST(HitList, AnElementThatIsNoHitRecordsNothing) {
    HitList list;
    auto mixed = hits(2);
    // The list is now hit, 7, hit. The good hit at 0 must not be recorded either: the call takes
    // all elements or none.
    mixed->addAt(1, Value(7));
    EXPECT_ERROR(list.recordHits(*mixed), runtime::error::TypeError, "list element 1 is not a Hit");
    EXPECT_EQ(list.hitList()->size(), 0);
}

TEST(HitList, APositionOutsideTheListIsTheListsRangeError) {
    HitList list;
    list.recordHits(*hits(3));
    // With three hits the valid positions are 0 to 2, so 3 is the first one past the end.
    EXPECT_ERROR(list.hitForIndex(3), runtime::error::RangeError, "Index: 3, Size: 3");
    EXPECT_ERROR(list.hitForIndex(-1), runtime::error::RangeError, "Index: -1, Size: 3");
    list.clearHits();
    EXPECT_EQ(list.hitList()->size(), 0);
    // After clearing, positions start again at 0, unlike the IDs in a fleet, which go on.
    EXPECT_EQ(list.recordHit(die(1)), 0);
}

TEST(HitList, EqualityComparesTheHitsInOrder) {
    HitList a;
    HitList b;
    EXPECT_TRUE(a.equals(Value(std::make_shared<HitList>())));
    a.recordHit(die(1));
    a.recordHit(die(2));
    // The same two values in reverse order, which has to make the lists unequal.
    b.recordHit(die(2));
    b.recordHit(die(1));
    EXPECT_FALSE(a.equals(Value(std::make_shared<HitList>())));
    auto same = std::make_shared<HitList>();
    same->recordHit(die(1));
    same->recordHit(die(2));
    EXPECT_TRUE(a.equals(Value(same)));
    EXPECT_FALSE(b.equals(Value(same)));
}
