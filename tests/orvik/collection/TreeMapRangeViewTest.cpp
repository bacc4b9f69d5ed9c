/*
 * Checks the range and descending views of a tree map. The tests build a small tree, mostly the
 * nine tens, take a view of it and compare keys, look-ups, bounds and errors with the order that
 * view should show. A view keeps no entries of its own, so many tests write through one side and
 * read through the other. Size, iterators and entry sets are checked against changes of the map
 * behind them. The later tests cover how long views keep the map alive and how the shared base
 * classes behave when used directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TreeTestSupport.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/NavigableSet.h"
#include "orvik/collection/SimpleImmutableMapEntry.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapKeySet.h"
#include "orvik/collection/TreeMapNavigableSubMap.h"
#include "orvik/collection/TreeMapNavigableSubMapIterator.h"
#include "orvik/collection/TreeMapPrivateEntryIterator.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using namespace tree_test_support;
using orvik::collection::NavigableMap;
using orvik::collection::NavigableMapPtr;
using orvik::collection::SortedMap;
using orvik::collection::TreeMap;
using orvik::collection::TreeMapPtr;
using runtime::error::ArgumentError;
using runtime::error::RangeError;

namespace {

// 10, 20, ..., 90 under natural order, inserted from the middle out so that
// the inner keys have two children.
TreeMapPtr tens() {
    // Key k carries the value "v" followed by k, so 40 holds "v40"; many checks below rely on
    // that. Inserted in this order, 50 becomes the root with 30 and 70 below it, and 60 is the key
    // that follows 50.
    return treeMap({50, 30, 70, 20, 40, 60, 80, 10, 90});
}

// A navigable map that is neither a tree map nor one of its views.
class ForeignMap : public orvik::collection::AbstractMap, public virtual NavigableMap {
public:
    using EntryPtr = orvik::collection::MapEntryPtr;
    using SetPtr = orvik::collection::NavigableSetPtr;
    // The methods from here on answer null because nothing calls them for a result. The type only
    // has to be a NavigableMap of another kind, so that the key set in the last test refuses to
    // iterate over it.
    orvik::object::ComparatorPtr comparator() const override { return nullptr; }
    Value firstKey() const override { return nullptr; }
    Value lastKey() const override { return nullptr; }
    orvik::collection::SortedMapPtr headMap(const Value&) const override { return nullptr; }
    orvik::collection::SortedMapPtr tailMap(const Value&) const override { return nullptr; }
    orvik::collection::SortedMapPtr subMap(const Value&, const Value&) const override { return nullptr; }
    EntryPtr lowerEntry(const Value&) const override { return nullptr; }
    Value lowerKey(const Value&) const override { return nullptr; }
    EntryPtr floorEntry(const Value&) const override { return nullptr; }
    Value floorKey(const Value&) const override { return nullptr; }
    EntryPtr ceilingEntry(const Value&) const override { return nullptr; }
    Value ceilingKey(const Value&) const override { return nullptr; }
    EntryPtr higherEntry(const Value&) const override { return nullptr; }
    Value higherKey(const Value&) const override { return nullptr; }
    EntryPtr firstEntry() const override { return nullptr; }
    EntryPtr lastEntry() const override { return nullptr; }
    EntryPtr pollFirstEntry() override { return nullptr; }
    EntryPtr pollLastEntry() override { return nullptr; }
    NavigableMapPtr descendingNavigableMap() const override { return nullptr; }
    SetPtr navigableKeySet() const override { return nullptr; }
    SetPtr descendingNavigableKeySet() const override { return nullptr; }
    NavigableMapPtr subNavigableMap(const Value&, bool, const Value&, bool) const override { return nullptr; }
    NavigableMapPtr headNavigableMap(const Value&, bool) const override { return nullptr; }
    NavigableMapPtr tailNavigableMap(const Value&, bool) const override { return nullptr; }
};

// Takes the pointer itself, so the result of headMap, tailMap or subMap can be passed straight in.
// It must not be null, since it is dereferenced at once.
std::string keys(const std::shared_ptr<SortedMap>& view) {
    return keysOf(*view);
}

}  // namespace

// Without flags, the low bound is included and the high bound is not; the navigable forms choose
// by a flag for each bound. The table runs both kinds, the lines after it probe the single range
// from 30 up to but not including 60.
TEST(TreeMapRangeViews, AscendingViewsOfTens) {
    auto map = tens();
    // A bound need not be a key of the map: 35 to 65 gives 40, 50 and 60. Equal bounds are allowed
    // and give an empty view, because the high one is excluded.
    struct Case {
        const char* name;
        NavigableMapPtr view;
        const char* keys;
    } cases[] = {
        {"headMap(50)", std::dynamic_pointer_cast<NavigableMap>(map->headMap(50)), "10,20,30,40"},
        {"tailMap(50)", std::dynamic_pointer_cast<NavigableMap>(map->tailMap(50)), "50,60,70,80,90"},
        {"subMap(30, 60)", std::dynamic_pointer_cast<NavigableMap>(map->subMap(30, 60)), "30,40,50"},
        {"sub(30, false, 60, true)", map->subNavigableMap(30, false, 60, true), "40,50,60"},
        {"head(50, true)", map->headNavigableMap(50, true), "10,20,30,40,50"},
        {"tail(50, false)", map->tailNavigableMap(50, false), "60,70,80,90"},
        {"subMap(35, 65)", std::dynamic_pointer_cast<NavigableMap>(map->subMap(35, 65)), "40,50,60"},
        {"subMap(40, 40)", std::dynamic_pointer_cast<NavigableMap>(map->subMap(40, 40)), ""},
    };
    for (const auto& c : cases) {
        // A failed dynamic cast leaves a null view, so the test has to stop here before the view
        // is dereferenced below.
        ASSERT_TRUE(c.view) << c.name;
        EXPECT_EQ(keysOf(*c.view), c.keys) << c.name;
        // The expected size comes from the text. Each key has two digits and all but the last are
        // followed by a comma, so n keys take 3n - 1 characters: "10,20,30,40" has 11, and (11 +
        // 1) / 3 is 4. A key with one or three digits in the table would break this sum.
        EXPECT_EQ(c.view->size(), static_cast<int32_t>(std::string(c.keys).empty() ? 0 : (std::string(c.keys).size() + 1) / 3))
            << c.name;
        // Only the length is compared, as the same keys in reverse order give a text of equal
        // length. The order itself is checked in the DescendingView test.
        EXPECT_EQ(joined(*c.view->descendingNavigableKeySet()).size(), std::string(c.keys).size()) << c.name;
    }
    auto sub = map->subNavigableMap(30, true, 60, false);
    EXPECT_EQ(sub->firstKey().number(), 30);
    EXPECT_EQ(sub->lastKey().number(), 50);
    // Look-ups are cut to the range. 5 lies below it, so the ceiling is the lowest key, 30. For 55
    // the map itself would answer 60, but that is past the fence, so the view answers null. In the
    // same way 99 falls back to 50, and nothing in the view is lower than 30.
    EXPECT_EQ(sub->ceilingKey(5).number(), 30);
    EXPECT_TRUE(sub->ceilingKey(55).isNull());
    EXPECT_EQ(sub->floorKey(99).number(), 50);
    EXPECT_EQ(sub->lowerKey(30).isNull(), true);
    EXPECT_EQ(sub->higherKey(40).number(), 50);
    // 60 and 10 are keys of the map but not of the view. Reading them gives null and no error,
    // whereas a put out of range throws, as the next two tests show.
    EXPECT_TRUE(sub->get(60).isNull());
    EXPECT_TRUE(sub->get(10).isNull());
    EXPECT_EQ(sub->get(40).string(), "v40");
    EXPECT_FALSE(sub->containsKey(60));
    EXPECT_TRUE(sub->containsKey(30));
    EXPECT_EQ(textOf(sub), "{30=v30, 40=v40, 50=v50}");
    EXPECT_EQ(joined(*sub->values()), "v30,v40,v50");
    // Null stands for natural order here, as the map was made without a comparator.
    EXPECT_EQ(sub->comparator(), nullptr);
}

// Bounds are tested when the view is made, keys when they are put. A view of a view may narrow the
// range but not widen it.
TEST(TreeMapRangeViews, BoundErrors) {
    auto map = tens();
    EXPECT_ERROR(map->subMap(60, 30), ArgumentError, "fromKey > toKey");
    // From 40 included to 40 excluded holds no key at all, so even 40 itself is out of range for
    // put. The first and last key then throw, while firstEntry answers null.
    auto empty = map->subMap(40, 40);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_ERROR(empty->put(40, "x"), RangeError, "key out of range");
    EXPECT_ERROR(empty->firstKey(), ArgumentError, "e is null");
    EXPECT_ERROR(empty->lastKey(), ArgumentError, "e is null");
    EXPECT_EQ(std::dynamic_pointer_cast<NavigableMap>(empty)->firstEntry(), nullptr);

    auto sub = map->subNavigableMap(30, true, 60, false);
    // 60 may serve as an excluded end, since no key beyond the parent range gets in that way. As
    // an included end it would let 60 in, so it is refused.
    EXPECT_NO_THROW(sub->headNavigableMap(60, false));
    EXPECT_ERROR(sub->headNavigableMap(60, true), RangeError, "toKey out of range");
    EXPECT_ERROR(sub->tailMap(20), RangeError, "fromKey out of range");
    // Both bounds are out of range here and the error names fromKey, so the low bound is tested
    // first. The next line moves it to 30, and then toKey is reported.
    EXPECT_ERROR(sub->subNavigableMap(20, true, 99, true), RangeError, "fromKey out of range");
    EXPECT_ERROR(sub->subNavigableMap(30, true, 99, true), RangeError, "toKey out of range");
    EXPECT_EQ(keysOf(*sub->subMap(40, 60)), "40,50");
    // A bound the ordering cannot compare fails when the view is made.
    EXPECT_THROW(map->tailNavigableMap(Value(std::make_shared<Ranked>()), true), runtime::error::TypeError);
}

// Map and view share one tree: a key put through either side is seen by the other, provided that
// it lies in the range.
TEST(TreeMapRangeViews, ChangesShowBothWays) {
    auto map = tens();
    auto sub = map->subMap(30, 60);
    map->put(35, "new");
    EXPECT_EQ(keys(sub), "30,35,40,50");
    // The refused puts must leave no trace, hence the size of 10 below: nine tens and the 35.
    EXPECT_ERROR(sub->put(60, "x"), RangeError, "key out of range");
    EXPECT_ERROR(sub->put(5, "x"), RangeError, "key out of range");
    EXPECT_EQ(map->size(), 10);
    EXPECT_TRUE(sub->put(45, "through").isNull());
    EXPECT_EQ(map->get(45).string(), "through");
    // Removal of a key out of range changes nothing.
    EXPECT_TRUE(sub->removeKey(70).isNull());
    EXPECT_TRUE(map->containsKey(70));
    EXPECT_EQ(sub->removeKey(40).string(), "v40");
    EXPECT_FALSE(map->containsKey(40));
}

// First and last, ceiling and floor, higher and lower all swap ends in a descending view, and its
// polls remove from the map itself.
TEST(TreeMapRangeViews, DescendingView) {
    auto map = tens();
    auto desc = map->descendingNavigableMap();
    // The view is made once and handed out again, so both calls give the same object.
    EXPECT_EQ(desc.get(), map->descendingNavigableMap().get());
    EXPECT_EQ(desc->firstKey().number(), 90);
    EXPECT_EQ(desc->lastKey().number(), 10);
    EXPECT_EQ(keysOf(*desc), "90,80,70,60,50,40,30,20,10");
    // Ceiling means the first key at or after the given one in the order of the view. Walking down
    // from 55 that is 50, and the floor is the key passed just before, 60.
    EXPECT_EQ(desc->ceilingKey(55).number(), 50);
    EXPECT_EQ(desc->higherKey(50).number(), 40);
    EXPECT_EQ(desc->floorKey(55).number(), 60);
    EXPECT_EQ(desc->lowerKey(50).number(), 60);
    // The map has no comparator of its own, so its descending view reports the shared reverse
    // order instead of null.
    EXPECT_EQ(desc->comparator(), orvik::collection::CollectionUtil::reverseOrder());
    EXPECT_EQ(textOf(desc), "{90=v90, 80=v80, 70=v70, 60=v60, 50=v50, 40=v40, 30=v30, 20=v20, 10=v10}");
    EXPECT_EQ(desc->pollFirstEntry()->getKey().number(), 90);
    EXPECT_EQ(desc->pollLastEntry()->getKey().number(), 10);
    EXPECT_EQ(keysOf(*map), "20,30,40,50,60,70,80");

    // Reversing the descending view gives an ascending view over the same tree, not the map
    // object. It too is made once, shows the tree without the polled 90 and 10, and reports
    // natural order as null again.
    auto ascending = desc->descendingNavigableMap();
    EXPECT_EQ(ascending.get(), desc->descendingNavigableMap().get());
    EXPECT_NE(static_cast<const void*>(ascending.get()), static_cast<const void*>(map.get()));
    EXPECT_EQ(keysOf(*ascending), "20,30,40,50,60,70,80");
    EXPECT_EQ(ascending->comparator(), nullptr);
    EXPECT_EQ(joined(*map->descendingNavigableKeySet()), "80,70,60,50,40,30,20");

    // A reversing comparator gives back the natural order reversed twice.
    auto reversed = treeMap({1, 2, 3}, std::make_shared<ReverseNumbers>());
    // The map runs 3, 2, 1 under its comparator, so the descending view runs 1, 2, 3 and its
    // comparator puts 1 before 2.
    auto back = reversed->descendingNavigableMap();
    EXPECT_EQ(keysOf(*back), "1,2,3");
    EXPECT_EQ(back->comparator()->compare(1, 2), -1);
}

// From and to follow the order of the view, so on a descending view the larger key comes first. 70
// to 30 gives 70, 60, 50 and 40, while 30 to 70 runs against the order and is refused.
TEST(TreeMapRangeViews, RangesOfTheDescendingView) {
    auto map = tens();
    auto desc = map->descendingNavigableMap();
    EXPECT_EQ(keys(desc->subMap(70, 30)), "70,60,50,40");
    EXPECT_ERROR(desc->subMap(30, 70), ArgumentError, "fromKey > toKey");
    EXPECT_EQ(keys(desc->headMap(70)), "90,80");
    EXPECT_EQ(keys(desc->tailMap(70)), "70,60,50,40,30,20,10");
    // 70 is excluded and 30 included, which leaves 60, 50, 40 and 30. The ranges and look-ups
    // below are all tested against these ends.
    auto sub = desc->subNavigableMap(70, false, 30, true);
    EXPECT_EQ(keysOf(*sub), "60,50,40,30");
    EXPECT_EQ(keysOf(*sub->descendingNavigableMap()), "30,40,50,60");
    EXPECT_EQ(keysOf(*sub->headNavigableMap(40, false)), "60,50");
    EXPECT_EQ(keysOf(*sub->tailNavigableMap(40, true)), "40,30");
    // 70 is the excluded start of this view, so it cannot come back as an included end; 20 lies
    // past its last key.
    EXPECT_ERROR(sub->headNavigableMap(70, true), RangeError, "toKey out of range");
    EXPECT_ERROR(sub->tailNavigableMap(20, true), RangeError, "fromKey out of range");
    // 65 and 95 both lie before 60 in descending order, so 60 is the first key at or after them.
    // 25 lies past the end, so there is no ceiling, while the floor of 5 is the last key, 30.
    EXPECT_EQ(sub->ceilingKey(65).number(), 60);
    EXPECT_EQ(sub->ceilingKey(95).number(), 60);
    EXPECT_TRUE(sub->ceilingKey(25).isNull());
    EXPECT_EQ(sub->floorKey(5).number(), 30);
    EXPECT_EQ(joined(*sub->descendingNavigableKeySet()), "30,40,50,60");
    EXPECT_EQ(drained(*sub->navigableKeySet()->descendingIterator()), "30,40,50,60");
}

// A poll on a view takes its own first or last key out of the backing map.
TEST(TreeMapRangeViews, PollsOfAView) {
    auto map = tens();
    auto tail = map->tailNavigableMap(50, true);
    auto first = tail->pollFirstEntry();
    EXPECT_EQ(first->getKey().number(), 50);
    EXPECT_FALSE(map->containsKey(50));
    EXPECT_EQ(tail->pollLastEntry()->getKey().number(), 90);
    // No ten lies between 41 and 49, so the polls give null and remove nothing. The size of 7
    // below is the nine tens less 50 and 90.
    auto empty = map->subNavigableMap(41, true, 49, true);
    EXPECT_EQ(empty->pollFirstEntry(), nullptr);
    EXPECT_EQ(empty->pollLastEntry(), nullptr);
    EXPECT_EQ(empty->firstEntry(), nullptr);
    EXPECT_EQ(map->size(), 7);
}

// Counting the keys of a bounded view needs comparisons against the fence, so the count is kept
// until the map changes. The counting comparator makes a needless recount visible.
TEST(TreeMapRangeViews, SizeIsCountedOncePerChange) {
    auto counting = std::make_shared<CountingComparator>();
    auto map = TreeMap::create(counting);
    for (int k = 10; k <= 90; k += 10) map->put(k, k);
    auto sub = map->subMap(30, 60);
    EXPECT_EQ(sub->size(), 3);
    // Reset after the first size call, so that only the second one is measured; it must answer
    // from the kept count.
    counting->calls = 0;
    EXPECT_EQ(sub->size(), 3);
    EXPECT_EQ(counting->calls, 0);
    // The change is made on the map, not the view, yet the kept count of 3 must be dropped: 30,
    // 35, 40 and 50 now lie in range.
    map->put(35, 35);
    EXPECT_EQ(sub->size(), 4);
    // Clearing a view removes only the keys in its range, so the six keys on either side stay in
    // the map.
    sub->clear();
    EXPECT_EQ(sub->size(), 0);
    EXPECT_EQ(keysOf(*map), "10,20,60,70,80,90");
    // Without bounds the backing map answers.
    counting->calls = 0;
    EXPECT_EQ(map->descendingNavigableMap()->size(), 6);
    EXPECT_FALSE(map->descendingNavigableMap()->isEmpty());
    EXPECT_EQ(counting->calls, 0);
}

TEST(TreeMapRangeViews, IteratorsStopAtTheFence) {
    auto map = tens();
    auto it = map->subMap(30, 60)->keySet()->iterator();
    std::vector<double> seen;
    while (it->hasNext()) seen.push_back(it->next().number());
    EXPECT_EQ(seen, (std::vector<double>{30, 40, 50}));
    // 60 is still in the map, but the iterator is past its fence and throws instead of returning
    // it.
    EXPECT_ERROR(it->next(), RangeError, "");

    // Removing at any one point continues with the next key and stops
    // before 60, also when 60 moves into the removed entry.
    for (int removeAt = 30; removeAt <= 50; removeAt += 10) {
        // Removing 30 moves 40 into the entry of 30, and going up, 40 must still come next.
        // Removing 50 moves 60 into its entry, so an iterator that knew the fence by its entry and
        // not by its key would run on past 60.
        for (bool descending : {false, true}) {
            auto m = tens();
            auto view = m->subMap(30, 60);
            auto keysIt = descending ? std::dynamic_pointer_cast<NavigableMap>(view)->navigableKeySet()->descendingIterator()
                                     : view->keySet()->iterator();
            std::vector<double> got;
            while (keysIt->hasNext()) {
                double k = keysIt->next().number();
                // The key is recorded before it is removed, so all three keys are expected
                // whichever one goes.
                got.push_back(k);
                if (k == removeAt) keysIt->remove();
            }
            auto expected = descending ? std::vector<double>{50, 40, 30} : std::vector<double>{30, 40, 50};
            EXPECT_EQ(got, expected) << removeAt << " " << descending;
            EXPECT_FALSE(m->containsKey(removeAt));
            EXPECT_EQ(m->size(), 8);
            EXPECT_TRUE(isSoundRedBlackTree(*m));
        }
    }
    // The entry iterators hand out live entries.
    auto entries = map->tailMap(80)->entrySet()->iterator();
    entries->next().as<orvik::collection::MapEntry>()->setValue("changed");
    EXPECT_EQ(map->get(80).string(), "changed");
    // Removing forgets the entry last returned, so a second remove has nothing to act on until
    // next is called. The iteration itself goes on with 90.
    entries->remove();
    EXPECT_ERROR(entries->remove(), runtime::error::UninitializedError, "");
    EXPECT_EQ(entries->next().as<orvik::collection::MapEntry>()->getKey().number(), 90);
}

// Iterators watch the change count of the whole map. The 95 put below is far outside the range
// from 30 to 60, yet both next and remove refuse to go on.
TEST(TreeMapRangeViews, IteratorsFailFastOnChangesOutsideTheRange) {
    auto map = tens();
    auto it = map->subMap(30, 60)->keySet()->iterator();
    it->next();
    map->put(95, "far");
    EXPECT_ERROR(it->next(), orvik::collection::error::ConcurrentModificationError, "");
    EXPECT_ERROR(it->remove(), orvik::collection::error::ConcurrentModificationError, "");
}

TEST(TreeMapRangeViews, EntrySetOfAView) {
    auto map = tens();
    auto sub = map->subMap(30, 60);
    auto entries = sub->entrySet();
    // Three probes: one that matches an entry in range, one that matches an entry of the map
    // outside the range, and one with a key in range but another value. Only the first counts as
    // contained.
    auto in = std::make_shared<orvik::collection::SimpleImmutableMapEntry>(40, "v40");
    auto out = std::make_shared<orvik::collection::SimpleImmutableMapEntry>(70, "v70");
    auto wrong = std::make_shared<orvik::collection::SimpleImmutableMapEntry>(40, "other");
    EXPECT_TRUE(entries->contains(Value(in)));
    EXPECT_FALSE(entries->contains(Value(out)));
    EXPECT_FALSE(entries->contains(Value(wrong)));
    // A plain number is not an entry, so the answer is false and no error, even though 40 is a key
    // in range.
    EXPECT_FALSE(entries->contains(40));
    // Refusing an entry out of range must also leave the map alone, so 70 is looked up afterwards.
    EXPECT_FALSE(entries->remove(Value(out)));
    EXPECT_TRUE(map->containsKey(70));
    EXPECT_TRUE(entries->remove(Value(in)));
    EXPECT_FALSE(map->containsKey(40));
    EXPECT_EQ(entries->size(), 2);
    EXPECT_ERROR(entries->add(Value(in)), runtime::error::IllegalOperationError,
                 "This operation is not supported by this Collection");
    EXPECT_EQ(entries.get(), sub->entrySet().get());
}

TEST(TreeMapRangeViews, ViewsAreNotCopiedOrStored) {
    auto map = tens();
    using runtime::error::DefinitionError;
    // The cast gives both list elements one type, which the braced list needs. One view is
    // ascending and the other descending, and both refuse to be cloned.
    for (const auto& view : {map->headMap(50), std::static_pointer_cast<SortedMap>(map->descendingNavigableMap())}) {
        EXPECT_ERROR(view->clone(nullptr), DefinitionError, "This method is not implemented");
    }
    // A view equals a map with the same entries and prints in its order.
    auto head = map->headMap(30);
    // The other map is filled in the opposite order, which must not matter for equality or for the
    // hash.
    EXPECT_TRUE(head->equals(Value(treeMap({20, 10}))));
    EXPECT_EQ(head->hashCode(), treeMap({10, 20})->hashCode());
}

// The views and the iterator below come from temporary views, and each must hold the map by
// itself. The weak pointer watches the map without owning it.
TEST(TreeMapRangeViews, ViewsKeepTheirMapAlive) {
    auto map = tens();
    std::weak_ptr<TreeMap> weak = map;
    auto descendingValues = map->descendingNavigableMap()->values();
    auto descendingKeys = map->descendingNavigableMap()->descendingNavigableMap()->navigableKeySet();
    auto subKeys = map->subMap(30, 60)->keySet();
    auto narrow = map->descendingNavigableMap()->headNavigableMap(50, false);
    auto it = map->tailMap(80)->keySet()->iterator();
    // From here on only the views and the iterator own the map, so the reads below would touch
    // freed entries if one of them kept just a plain pointer.
    map.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(joined(*descendingValues), "v90,v80,v70,v60,v50,v40,v30,v20,v10");
    EXPECT_EQ(joined(*descendingKeys), "10,20,30,40,50,60,70,80,90");
    EXPECT_EQ(joined(*subKeys), "30,40,50");
    EXPECT_EQ(keysOf(*narrow), "90,80,70,60");
    EXPECT_EQ(it->next().number(), 80);
    descendingValues.reset();
    descendingKeys.reset();
    subKeys.reset();
    narrow.reset();
    // The iterator is now the last owner, though the view and key set it came from are long gone.
    EXPECT_FALSE(weak.expired());
    it.reset();
    // The map hands out the same view twice, so it remembers its views. If it also owned them
    // while they own it, the cycle would keep the map alive here.
    EXPECT_TRUE(weak.expired());
}

// The ranges of a key set follow the same bound rules as those of the map, and its polls and
// removals act on the map.
TEST(TreeMapRangeViews, KeySetRangesAndPolls) {
    auto map = tens();
    auto keySet = map->navigableKeySet();
    EXPECT_EQ(joined(*keySet->headSet(30)), "10,20");
    EXPECT_EQ(joined(*keySet->tailSet(80)), "80,90");
    EXPECT_EQ(joined(*keySet->subSet(30, 50)), "30,40");
    EXPECT_EQ(joined(*keySet->subNavigableSet(30, false, 50, true)), "40,50");
    EXPECT_EQ(joined(*keySet->headNavigableSet(30, true)), "10,20,30");
    EXPECT_EQ(joined(*keySet->tailNavigableSet(80, false)), "90");
    EXPECT_EQ(joined(*keySet->descendingNavigableSet()), "90,80,70,60,50,40,30,20,10");
    EXPECT_EQ(keySet->first().number(), 10);
    EXPECT_EQ(keySet->last().number(), 90);
    EXPECT_EQ(keySet->lower(10).isNull(), true);
    EXPECT_EQ(keySet->floor(15).number(), 10);
    EXPECT_EQ(keySet->ceiling(15).number(), 20);
    EXPECT_EQ(keySet->higher(90).isNull(), true);
    EXPECT_EQ(keySet->pollFirst().number(), 10);
    EXPECT_EQ(keySet->pollLast().number(), 90);
    auto emptyKeys = map->subMap(41, 49)->keySet();
    auto navigable = std::dynamic_pointer_cast<orvik::collection::NavigableSet>(emptyKeys);
    ASSERT_TRUE(navigable);
    // An empty key set answers a poll with null but throws when asked for its first key, as the
    // map does.
    EXPECT_TRUE(navigable->pollFirst().isNull());
    EXPECT_ERROR(navigable->first(), ArgumentError, "e is null");
    EXPECT_TRUE(keySet->contains(50));
    EXPECT_FALSE(keySet->contains(55));
    EXPECT_TRUE(keySet->remove(50));
    EXPECT_FALSE(keySet->remove(50));
    // Nine keys less the polled 10 and 90 and the removed 50; the second remove of 50 changed
    // nothing.
    EXPECT_EQ(keySet->size(), 6);
}

TEST(TreeMapRangeViews, BaseClassesAreAbstractAndKeySetsNeedATreeMap) {
    auto map = tens();
    // Both bounds are null, which leaves the range open at both ends: there is no high fence and 5
    // is in range without being a key. Methods that depend on a direction are left to the derived
    // views and throw here.
    auto bare = std::make_shared<orvik::collection::TreeMapNavigableSubMap>(map.get(), map, true, nullptr, true, true,
                                                                          nullptr, true);
    using runtime::error::DefinitionError;
    EXPECT_ERROR(bare->subLowest(), DefinitionError, "abstract method");
    EXPECT_ERROR(bare->comparator(), DefinitionError, "abstract method");
    EXPECT_ERROR(bare->entrySet(), DefinitionError, "abstract method");
    EXPECT_ERROR(bare->keyIterator(), DefinitionError, "abstract method");
    EXPECT_ERROR(bare->descendingNavigableMap(), DefinitionError, "abstract method");
    // The range tests and the direction-free look-ups work on the base.
    EXPECT_EQ(bare->absLowest()->getKey().number(), 10);
    EXPECT_EQ(bare->absHighFence(), nullptr);
    EXPECT_TRUE(bare->inRange(5));

    // A null fence means that the iterator runs to the end of the map. The base can tell whether
    // an entry is left, but which way to step is up to derived iterators.
    orvik::collection::TreeMapNavigableSubMapIterator it(map, map->getFirstEntry(), nullptr);
    EXPECT_TRUE(it.hasNext());
    EXPECT_ERROR(it.next(), DefinitionError, "abstract method");
    EXPECT_ERROR(it.remove(), DefinitionError, "abstract method");
    orvik::collection::TreeMapPrivateEntryIterator plain(map, map->getFirstEntry());
    EXPECT_ERROR(plain.next(), DefinitionError, "this method needs to be implemented");

    // A key set over a map of another kind cannot iterate.
    auto foreign = std::make_shared<ForeignMap>();
    // The key set takes the foreign map without complaint; the kind of map is only tested when an
    // iterator is asked for.
    orvik::collection::TreeMapKeySet keySet(foreign.get());
    const char* message = "this TreeMapKeySet must be created using TreeMap or TreeMapNavigableSubMap instance";
    EXPECT_ERROR(keySet.iterator(), ArgumentError, message);
    EXPECT_ERROR(keySet.descendingIterator(), ArgumentError, message);
}
