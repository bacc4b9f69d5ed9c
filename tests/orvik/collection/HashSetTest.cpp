/*
 * Checks two hash-based collections: a set that holds an element once, and a multiset that keeps a
 * count with it. The builders setOf and multiOf fill them through add, and counted turns a
 * multiset into text. Iteration follows the buckets of the underlying table and not arrival, so
 * the expected strings rest on hash values and table length. A new element upsets an open
 * iterator, while a changed count does not.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CollectionTestSupport.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashSet.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"

using namespace collection_test;
using orvik::collection::HashMultiSet;
using orvik::collection::HashMultiSetPtr;
using orvik::collection::HashSet;
using orvik::collection::HashSetPtr;

namespace {

HashSetPtr setOf(std::initializer_list<Value> values) {
    auto set = HashSet::create();
    for (const Value& v : values) set->add(v);
    return set;
}

HashMultiSetPtr multiOf(std::initializer_list<Value> values) {
    auto set = HashMultiSet::create();
    for (const Value& v : values) set->add(v);
    return set;
}

std::string counted(const HashMultiSet& set) {
    std::string out;
    // Comes out in hash order, so the comparisons below use it where a single element is left.
    for (const Value& v : set) out += (out.empty() ? "" : ",") + v.toString() + "x" + std::to_string(set.elementCount(v));
    return out;
}

}  // namespace

TEST(HashSet, AddsEachElementOnceInTheMapsOrder) {
    auto set = HashSet::create();
    EXPECT_TRUE(set->add(1));
    EXPECT_FALSE(set->add(1));
    EXPECT_TRUE(set->add(16));
    EXPECT_EQ(set->size(), 2);
    // 16 hashes to 17, whose low bits share bucket 1 with the key 1, and a new entry goes to the
    // head of its chain, so the later 16 comes first.
    EXPECT_EQ(joined(*set), "16,1");
    EXPECT_TRUE(set->contains(16));
    EXPECT_FALSE(set->remove(2));
    EXPECT_TRUE(set->remove(16));
    EXPECT_EQ(set->toString(), "[1]");
    auto it = set->iterator();
    it->next();
    it->remove();
    EXPECT_TRUE(set->isEmpty());
    EXPECT_ERROR(HashSet::create(-1), runtime::error::ArgumentError, "Illegal initial capacity: -1");
}

TEST(HashSet, EqualityAndHashAreTheSets) {
    auto a = setOf({1, "x", nullptr});
    auto b = setOf({nullptr, "x", 1});
    EXPECT_TRUE(a->equals(Value(b)));
    // The hash is the sum of the element hashes: 1 for the number, 120 (the character code) for
    // "x" and 0 for null.
    EXPECT_EQ(a->hashCode(), 1 + 120);
    EXPECT_FALSE(a->equals(Value(arrayList({1, "x", nullptr}))));
    EXPECT_FALSE(arrayList({1})->equals(Value(setOf({1}))));
    EXPECT_TRUE(a->addAll(*arrayList({2, 1})));
    EXPECT_FALSE(a->addAll(*arrayList({2, 1})));
}

TEST(HashSet, CloneHasTheSameElementsInATableOfItsOwn) {
    auto set = HashSet::create(64);
    for (int k : {40, 8}) set->add(k);
    // With 64 buckets the two keys stand apart, so the bucket number and not the arrival decides:
    // 8 before 40.
    EXPECT_EQ(joined(*set), "8,40");
    auto copy = std::static_pointer_cast<HashSet>(set->clone());
    EXPECT_TRUE(copy->equals(Value(set)));
    // Made for 2 elements: 2 buckets, which grow to 4 with the first insertion.
    EXPECT_EQ(copy->innerMap()->capacity(), 4);
    EXPECT_EQ(joined(*copy), "8,40");
    copy->add(3);
    EXPECT_EQ(set->size(), 2);

    auto inner = arrayList({1});
    auto holder = setOf({inner});
    orvik::object::CloningContext context;
    auto deep = orvik::object::ObjectUtil::clone(Value(holder), &context).cast<HashSet>();
    Value copied = deep->iterator()->next();
    // A clone made with a context copies the elements too: another list object, equal in content.
    EXPECT_NE(copied.get(), inner.get());
    EXPECT_TRUE(orvik::object::ObjectUtil::equals(copied, Value(inner)));
}

TEST(HashMultiSet, CountsAddAndRemove) {
    auto set = multiOf({"a", "a", "b"});
    EXPECT_EQ(set->size(), 2);
    EXPECT_EQ(set->elementCount("a"), 2);
    EXPECT_EQ(set->elementCount("z"), 0);
    EXPECT_TRUE(set->remove("a"));
    // Takes the last occurrence, so the element itself leaves and a third call finds nothing.
    EXPECT_TRUE(set->remove("a"));
    EXPECT_FALSE(set->contains("a"));
    EXPECT_FALSE(set->remove("a"));

    EXPECT_FALSE(set->addCount("b", 0));
    EXPECT_FALSE(set->removeCount("b", 0));
    EXPECT_FALSE(set->removeCount("z", 1));
    EXPECT_TRUE(set->addCount("b", 4));
    EXPECT_EQ(set->elementCount("b"), 5);
    EXPECT_TRUE(set->removeCount("b", 3));
    EXPECT_EQ(set->elementCount("b"), 2);
    EXPECT_TRUE(set->removeCount("b", 2));
    EXPECT_FALSE(set->contains("b"));

    EXPECT_FALSE(set->setCount("o", 0));
    EXPECT_TRUE(set->setCount("o", 3));
    // The result tells whether the count changed, not whether the call was accepted.
    EXPECT_FALSE(set->setCount("o", 3));
    EXPECT_TRUE(set->setCount("o", 2));
    EXPECT_TRUE(set->setCount("o", 0));
    EXPECT_TRUE(set->isEmpty());
}

TEST(HashMultiSet, CountChangesLeaveIteratorsAloneAndRemovalTakesAll) {
    auto set = multiOf({1, 2, 2});
    auto it = set->iterator();
    it->next();
    set->add(1);
    // Leaves 2 with a count of 1, so it still has its entry for the iterator to reach.
    set->removeCount(2, 1);
    EXPECT_EQ(it->next().number(), 2);
    it->remove();
    EXPECT_FALSE(set->contains(2));
    EXPECT_EQ(counted(*set), "1x2");
    it = set->iterator();
    set->add(3);
    EXPECT_ERROR(it->next(), orvik::collection::error::ConcurrentModificationError, "");
}

TEST(HashMultiSet, BulkOperationsKnowOtherMultisets) {
    auto set = multiOf({"a", "a", "b"});
    EXPECT_TRUE(set->containsAll(*multiOf({"a", "a"})));
    // A multiset argument is compared by count, 1 against 2 here, while a list is asked only for
    // membership, so the same two b pass below.
    EXPECT_FALSE(set->containsAll(*multiOf({"b", "b"})));
    EXPECT_TRUE(set->containsAll(*arrayList({"b", "b"})));

    EXPECT_TRUE(set->addAll(*multiOf({"b", "b", "c"})));
    EXPECT_EQ(set->elementCount("b"), 3);
    EXPECT_EQ(set->elementCount("c"), 1);
    EXPECT_FALSE(set->addAll(*multiOf({})));
    EXPECT_TRUE(set->addAll(*arrayList({"c", "c"})));
    EXPECT_EQ(set->elementCount("c"), 3);

    EXPECT_TRUE(set->removeAll(*multiOf({"c", "c", "z"})));
    EXPECT_EQ(set->elementCount("c"), 1);
    EXPECT_FALSE(set->removeAll(*multiOf({"z"})));
    // A list item drops its element altogether, b with all 3 occurrences, where a multiset
    // argument subtracts counts: c went from 3 to 1 above.
    EXPECT_TRUE(set->removeAll(*arrayList({"b"})));
    EXPECT_FALSE(set->contains("b"));
}

TEST(HashMultiSet, RetainKeepsTheSmallerCount) {
    auto set = multiOf({"a", "a", "b"});
    EXPECT_TRUE(set->retainAll(*multiOf({"a"})));
    EXPECT_EQ(counted(*set), "ax1");

    set = multiOf({"a", "a", "b"});
    // The single a of the list limits the count to 1, just as the multiset did.
    EXPECT_TRUE(set->retainAll(*arrayList({"a"})));
    EXPECT_EQ(counted(*set), "ax1");
    EXPECT_FALSE(set->retainAll(*arrayList({"a"})));
}

TEST(HashMultiSet, EqualityWithSetsAndMultisets) {
    auto ones = multiOf({1, 2});
    auto set = setOf({2, 1});
    EXPECT_TRUE(ones->equals(Value(set)));
    EXPECT_TRUE(set->equals(Value(ones)));
    ones->add(1);
    EXPECT_FALSE(ones->equals(Value(set)));
    EXPECT_TRUE(set->equals(Value(ones)));  // the set compares elements only
    EXPECT_EQ(ones->hashCode(), set->hashCode());
    EXPECT_TRUE(ones->equals(Value(multiOf({1, 2, 1}))));
    // Same elements and the same total of 3, but the counts are swapped.
    EXPECT_FALSE(ones->equals(Value(multiOf({1, 2, 2}))));
    EXPECT_FALSE(ones->equals(Value(arrayList({1, 2}))));
}

TEST(HashMultiSet, CloneKeepsTheCounts) {
    auto set = multiOf({"a", "a", "b"});
    auto copy = std::static_pointer_cast<HashMultiSet>(set->clone());
    EXPECT_TRUE(copy->equals(Value(set)));
    EXPECT_EQ(copy->elementCount("a"), 2);
    copy->add("b");
    EXPECT_EQ(set->elementCount("b"), 1);
    // The hashes 100 for b and 103 for a put b in the lower bucket.
    EXPECT_EQ(set->toString(), "[b, a]");
}
