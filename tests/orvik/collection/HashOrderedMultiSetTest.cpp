/*
 * Pins how an ordered multiset behaves: a distinct element has one position, given when it first
 * arrives, and a count that rises and falls beside it. Sets are built through orderedOf, changed
 * by value, by position, through iterators or in bulk, and then flattened by counted, so that
 * order and counts are compared in one string. Since the order and the counts must name the same
 * elements, the removal cases look at both sides afterwards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CollectionTestSupport.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using namespace collection_test;
using orvik::collection::HashMultiSet;
using orvik::collection::HashOrderedMultiSet;
using orvik::collection::HashOrderedMultiSetPtr;

namespace {

// Adds one value at a time, so a repeated value raises a count instead of taking a second
// position: {"b", "a", "b"} gives two positions, b with 2 and a with 1.
HashOrderedMultiSetPtr orderedOf(std::initializer_list<Value> values) {
    auto set = HashOrderedMultiSet::create();
    for (const Value& v : values) set->add(v);
    return set;
}

// "bx2,ax1": the order with each element's count.
std::string counted(const HashOrderedMultiSet& set) {
    std::string out;
    for (int32_t i = 0; i < set.size(); ++i) {
        // The element and its count are both asked for by position, so an order that has drifted
        // from the counts shows up in the text.
        out += (out.empty() ? "" : ",") + set.get(i).toString() + "x" + std::to_string(set.elementCountAt(i));
    }
    return out;
}

}  // namespace

TEST(HashOrderedMultiSet, ElementsKeepTheirPlaceOfArrival) {
    auto set = orderedOf({"b", "a", "b"});
    EXPECT_EQ(counted(*set), "bx2,ax1");
    EXPECT_EQ(set->size(), 2);
    // One occurrence goes, and b keeps position 0 because its count is still 1; the next removal
    // takes the last one and the position with it.
    EXPECT_TRUE(set->remove("b"));
    EXPECT_EQ(counted(*set), "bx1,ax1");
    EXPECT_TRUE(set->remove("b"));
    EXPECT_EQ(counted(*set), "ax1");
    EXPECT_FALSE(set->remove("b"));
    set->add("b");
    EXPECT_EQ(counted(*set), "ax1,bx1");
    EXPECT_EQ(joined(*set), "a,b");
    EXPECT_EQ(set->toString(), "[a, b]");
    EXPECT_EQ(set->indexOf("b"), 1);
    EXPECT_EQ(set->lastIndexOf("z"), -1);
}

TEST(HashOrderedMultiSet, CountsByValueAndByPosition) {
    auto set = orderedOf({"a"});
    // Adding zero of an absent element must not give it a position; otherwise b would stand in the
    // order with a count of 0.
    EXPECT_FALSE(set->addCount("b", 0));
    EXPECT_TRUE(set->addCount("b", 3));
    EXPECT_TRUE(set->addCountAt(0, 2));
    EXPECT_FALSE(set->addCountAt(0, 0));
    EXPECT_EQ(counted(*set), "ax3,bx3");
    EXPECT_TRUE(set->removeCount("a", 1));
    EXPECT_TRUE(set->removeCountAt(1, 3));
    EXPECT_EQ(counted(*set), "ax2");
    EXPECT_FALSE(set->removeCount("z", 1));
    EXPECT_TRUE(set->setCount("c", 4));
    EXPECT_FALSE(set->setCountAt(1, 4));
    EXPECT_TRUE(set->setCountAt(0, 0));
    EXPECT_EQ(counted(*set), "cx4");
    EXPECT_FALSE(set->setCount("a", 0));
    EXPECT_TRUE(set->setCount("c", 0));
    EXPECT_TRUE(set->isEmpty());
}

TEST(HashOrderedMultiSet, RemovingByPositionTakesEveryOccurrence) {
    auto set = orderedOf({"b", "a", "b"});
    // Unlike remove("b"), which takes a single occurrence, this drops both and returns the element
    // once.
    EXPECT_EQ(set->removeAt(0).string(), "b");
    EXPECT_EQ(counted(*set), "ax1");
    EXPECT_EQ(set->elementCount("b"), 0);
    EXPECT_FALSE(set->contains("b"));

    set = orderedOf({"a", "b", "b", "c"});
    // The range is half-open: positions 0 and 1 go, b with both its occurrences, and c at position
    // 2 stays.
    set->removeRange(0, 2);
    EXPECT_EQ(counted(*set), "cx1");
    EXPECT_FALSE(set->contains("a"));
    EXPECT_EQ(set->elementCount("b"), 0);
    EXPECT_ERROR(set->removeRange(2, 1), runtime::error::RangeError, "fromIndex(2) > toIndex(1)");
    EXPECT_ERROR(set->removeRange(-1, 0), runtime::error::RangeError, "fromIndex = -1");
    EXPECT_ERROR(set->removeRange(0, 2), runtime::error::RangeError, "toIndex = 2");
}

TEST(HashOrderedMultiSet, PositionsOutsideTheOrderAreRangeErrors) {
    auto set = orderedOf({"a", "b"});
    EXPECT_ERROR(set->get(2), runtime::error::RangeError, "Index: 2, Size: 2");
    EXPECT_ERROR(set->get(-1), runtime::error::RangeError, "Index: -1, Size: 2");
    EXPECT_ERROR(set->removeAt(-1), runtime::error::RangeError, "Index: -1, Size: 2");
    EXPECT_ERROR(set->addCountAt(5, 1), runtime::error::RangeError, "Index: 5, Size: 2");
    EXPECT_EQ(counted(*set), "ax1,bx1");
}

TEST(HashOrderedMultiSet, PositionalInsertionIsRefused) {
    auto set = orderedOf({"a"});
    const std::string refused = "operation not supported";
    EXPECT_ERROR(set->addAt(0, "b"), runtime::error::Error, refused);
    EXPECT_ERROR(set->addAllAt(0, *arrayList({"b"})), runtime::error::Error, refused);
    EXPECT_ERROR(set->set(0, "b"), runtime::error::Error, refused);
    EXPECT_ERROR(set->subList(0, 1), runtime::error::Error, refused);
    auto it = set->listIterator();
    it->next();
    EXPECT_ERROR(it->set("b"), runtime::error::Error, refused);
    EXPECT_ERROR(it->add("b"), runtime::error::Error, refused);
    EXPECT_EQ(counted(*set), "ax1");
}

// Removal through an iterator takes the element out of the counts too, so
// that no element stays counted yet out of the order.
TEST(HashOrderedMultiSet, IteratorRemovalRemovesTheElementEntirely) {
    auto set = orderedOf({"a", "b", "b", "c"});
    auto it = set->iterator();
    EXPECT_ERROR(it->remove(), runtime::error::UninitializedError, "");
    it->next();
    EXPECT_EQ(it->next().string(), "b");
    it->remove();
    EXPECT_FALSE(set->contains("b"));
    EXPECT_EQ(set->elementCount("b"), 0);
    // The iterator's own removal does not count as an outside change, so it goes on to c.
    EXPECT_EQ(it->next().string(), "c");
    EXPECT_EQ(counted(*set), "ax1,cx1");

    // Starting at 2, past the last of the two elements left, previous() yields c, and remove()
    // then takes the element just yielded.
    auto list = set->listIterator(2);
    EXPECT_EQ(list->previous().string(), "c");
    list->remove();
    EXPECT_EQ(counted(*set), "ax1");
    EXPECT_FALSE(set->contains("c"));
    // Had c stayed counted, this would only raise its count and the order would not show it again.
    set->add("c");
    EXPECT_EQ(counted(*set), "ax1,cx1");
}

TEST(HashOrderedMultiSet, IteratorsFailFastOnOrderChangesOnly) {
    auto set = orderedOf({"a", "b"});
    auto it = set->iterator();
    it->next();
    // Both elements are already present, so only their counts move, to 2 and 3, and the open
    // iterator stays valid.
    set->add("a");
    set->addCount("b", 2);
    EXPECT_EQ(it->next().string(), "b");
    it = set->iterator();
    it->next();
    set->add("c");
    EXPECT_ERROR(it->next(), orvik::collection::error::ConcurrentModificationError, "");
}

TEST(HashOrderedMultiSet, BulkOperations) {
    auto set = orderedOf({"a"});
    auto counts = HashMultiSet::create();
    counts->addCount("b", 2);
    counts->add("a");
    EXPECT_TRUE(set->addAll(*counts));
    EXPECT_EQ(set->elementCount("a"), 2);
    EXPECT_EQ(set->elementCount("b"), 2);
    EXPECT_TRUE(set->addAll(*arrayList({"c", "c"})));
    EXPECT_EQ(counted(*set), "ax2,bx2,cx2");
    EXPECT_TRUE(set->containsAll(*counts));
    // A list takes away one occurrence per item, c from 2 to 1 and a from 2 to 1; z is absent and
    // ignored.
    EXPECT_TRUE(set->removeAll(*arrayList({"c", "a", "z"})));
    EXPECT_EQ(counted(*set), "ax1,bx2,cx1");
    EXPECT_TRUE(set->removeAll(*counts));
    EXPECT_EQ(counted(*set), "cx1");
    EXPECT_FALSE(set->removeAll(*arrayList({"z"})));
}

TEST(HashOrderedMultiSet, Retaining) {
    auto set = orderedOf({"a", "a", "a", "b"});
    // Given a plain list, one call takes a single occurrence from an element the list lacks: a
    // goes from 3 to 2.
    EXPECT_TRUE(set->retainAll(*arrayList({"b"})));
    EXPECT_EQ(counted(*set), "ax2,bx1");

    set = orderedOf({"a", "b", "a", "c"});
    auto counts = HashMultiSet::create();
    counts->add("a");
    counts->add("c");
    counts->add("c");
    // Against a multiset the smaller count stays: a min(2, 1) = 1, b min(1, 0) = 0 and so out, c
    // min(1, 2) = 1.
    EXPECT_TRUE(set->retainAll(*counts));
    EXPECT_EQ(counted(*set), "ax1,cx1");
    EXPECT_FALSE(set->retainAll(*counts));
}

TEST(HashOrderedMultiSet, EqualityFollowsOrderAndCounts) {
    auto ab = orderedOf({"a", "b"});
    auto abc = orderedOf({"a", "b", "c"});
    auto ba = orderedOf({"b", "a"});
    EXPECT_FALSE(ab->equals(Value(abc)));
    EXPECT_FALSE(abc->equals(Value(ab)));
    EXPECT_FALSE(ab->equals(Value(ba)));
    // The hash leaves the order out, so two sets that differ only in order are unequal with the
    // same hash.
    EXPECT_EQ(ab->hashCode(), ba->hashCode());
    EXPECT_TRUE(ab->equals(Value(orderedOf({"a", "b"}))));
    EXPECT_FALSE(ab->equals(Value(orderedOf({"a", "b", "b"}))));

    auto unordered = HashMultiSet::create();
    unordered->add("a");
    unordered->add("b");
    // The relation is one-sided: the ordered multiset refuses an unordered one, while the
    // unordered one compares elements and counts only.
    EXPECT_FALSE(ab->equals(Value(unordered)));
    EXPECT_TRUE(unordered->equals(Value(ab)));
}

TEST(HashOrderedMultiSet, CloneKeepsOrderAndCounts) {
    auto set = orderedOf({"z", "a", "z", "m"});
    auto copy = std::static_pointer_cast<HashOrderedMultiSet>(set->clone());
    EXPECT_EQ(counted(*copy), "zx2,ax1,mx1");
    EXPECT_TRUE(copy->equals(Value(set)));
    // Removing from the copy must leave both the counts and the order of the source alone.
    copy->remove("a");
    EXPECT_EQ(counted(*set), "zx2,ax1,mx1");
    set->clear();
    EXPECT_TRUE(set->isEmpty());
    EXPECT_EQ(set->size(), 0);
}
