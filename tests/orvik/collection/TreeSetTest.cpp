/*
 * Checks the ordered set through its public calls: order and neighbour lookups, null and empty
 * cases, live range and descending views, bulk addition and cloning. The cases build small sets
 * with setOf or TreeSet::create and often compare the whole content as joined text, so a wrong
 * order fails as plainly as a wrong element. Views share their elements with the set they came
 * from, and later steps of a case rely on what earlier steps added or removed. Two cases also look
 * at the tree map underneath.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CollectionTestSupport.h"
#include "TreeTestSupport.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeSet.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/CloningContext.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/Array.h"
#include "support/ExpectError.h"

using namespace tree_test_support;
using orvik::collection::NavigableSetPtr;
using orvik::collection::TreeSet;
using orvik::collection::TreeSetPtr;
using runtime::error::ArgumentError;
using runtime::error::RangeError;

namespace {

TreeSetPtr setOf(std::initializer_list<Value> elements, orvik::object::ComparatorPtr cmp = nullptr) {
    auto set = TreeSet::create(std::move(cmp));
    for (const Value& e : elements) set->add(e);
    return set;
}

}  // namespace

TEST(TreeSet, OrderAndDescendingIterator) {
    auto set = setOf({3, 1, 2});
    EXPECT_EQ(joined(*set), "1,2,3");
    EXPECT_EQ(drained(*set->descendingIterator()), "3,2,1");
    EXPECT_EQ(set->first().number(), 1);
    EXPECT_EQ(set->last().number(), 3);
    EXPECT_EQ(set->lower(2).number(), 1);
    EXPECT_EQ(set->floor(2).number(), 2);
    // The lookup takes 2.5 and 2 as equal, so ceiling stops at 2 and does not go on to 3.
    EXPECT_EQ(set->ceiling(2.5).number(), 2);  // 2.5 compares 0 with 2
    EXPECT_TRUE(set->higher(3).isNull());
    EXPECT_TRUE(set->contains(2));
    EXPECT_FALSE(set->add(2));
    EXPECT_EQ(textOf(set), "[1, 2, 3]");
    auto it = set->iterator();
    it->next();
    // The iterator removes the element that next returned last, here 1.
    it->remove();
    EXPECT_EQ(joined(*set), "2,3");
}

TEST(TreeSet, ElementsOfOneRankCollapseIntoTheFirst) {
    auto set = TreeSet::create(std::make_shared<ByRank>());
    auto first = ranked(2, "first");
    EXPECT_TRUE(set->add(Value(first)));
    EXPECT_TRUE(set->add(Value(ranked(1, "low"))));
    EXPECT_FALSE(set->add(Value(ranked(2, "second"))));
    EXPECT_TRUE(set->contains(Value(ranked(2, "anything"))));
    EXPECT_EQ(joined(*set), "low,first");
    // Compared by address: the refused add of "second" must not replace the stored object of the
    // same rank.
    EXPECT_EQ(set->last().get(), first.get());
    EXPECT_TRUE(set->remove(Value(ranked(2, "lookalike"))));
    EXPECT_FALSE(set->remove(Value(ranked(2, "lookalike"))));
    EXPECT_EQ(joined(*set), "low");
    // Cleared and filled from two lists, the ranks come out in order.
    set->clear();
    set->addAll(*collection_test::arrayList({Value(ranked(3, "c")), Value(ranked(1, "a"))}));
    // Rank 1 is already taken by "a", so "a2" is dropped, while "b" lands between the two stored
    // elements.
    set->addAll(*collection_test::arrayList({Value(ranked(2, "b")), Value(ranked(1, "a2"))}));
    EXPECT_EQ(joined(*set), "a,b,c");
}

TEST(TreeSet, EmptySet) {
    auto set = TreeSet::create();
    EXPECT_ERROR(set->first(), ArgumentError, "e is null");
    EXPECT_ERROR(set->last(), ArgumentError, "e is null");
    // Unlike first and last, which throw on an empty set, the poll calls answer null.
    EXPECT_TRUE(set->pollFirst().isNull());
    EXPECT_TRUE(set->pollLast().isNull());
    EXPECT_FALSE(set->addAll(*collection_test::arrayList({})));
    EXPECT_ERROR(set->contains(nullptr), ArgumentError, "key must not be null");
    EXPECT_ERROR(set->remove(nullptr), ArgumentError, "key must not be null");
    // The first null goes into a set that holds nothing to compare it with; the second add meets a
    // stored key and fails.
    EXPECT_TRUE(set->add(nullptr));
    EXPECT_ERROR(set->add(nullptr), ArgumentError, "key must not be null");
}

TEST(TreeSet, RangeViewsShareTheElements) {
    auto set = TreeSet::create();
    for (int k = 1; k <= 9; ++k) set->add(k);
    // The view covers keys below 5 and has no lower bound, so 7 is refused while 0 is accepted and
    // appears in set too.
    auto head = set->headSet(5);
    EXPECT_EQ(joined(*head), "1,2,3,4");
    EXPECT_ERROR(head->add(7), RangeError, "key out of range");
    EXPECT_TRUE(head->add(0));
    EXPECT_TRUE(set->contains(0));
    EXPECT_EQ(joined(*set->tailSet(8)), "8,9");
    EXPECT_EQ(joined(*set->subSet(3, 5)), "3,4");
    // The flags say whether each bound belongs to the range: 3 is left out and 5 is kept.
    EXPECT_EQ(joined(*set->subNavigableSet(3, false, 5, true)), "4,5");
    EXPECT_EQ(joined(*set->headNavigableSet(2, true)), "0,1,2");
    EXPECT_EQ(joined(*set->tailNavigableSet(8, false)), "9");
    EXPECT_ERROR(set->subSet(5, 3), ArgumentError, "fromKey > toKey");
    EXPECT_ERROR(head->tailSet(6), RangeError, "fromKey out of range");

    NavigableSetPtr desc = set->descendingNavigableSet();
    EXPECT_EQ(joined(*desc), "9,8,7,6,5,4,3,2,1,0");
    EXPECT_TRUE(desc->add(10));
    EXPECT_EQ(set->last().number(), 10);
    EXPECT_EQ(desc->first().number(), 10);
    // Head means what comes first in the view's own order, so headSet(8) of a descending view
    // holds the keys above 8.
    EXPECT_EQ(joined(*desc->headSet(8)), "10,9");
    EXPECT_EQ(drained(*desc->descendingIterator()), "0,1,2,3,4,5,6,7,8,9,10");
    EXPECT_EQ(desc->pollFirst().number(), 10);
    EXPECT_EQ(desc->comparator(), orvik::collection::CollectionUtil::reverseOrder());
    // Iterators of a view fail fast on changes made through the set.
    auto it = head->iterator();
    it->next();
    // 100 lies outside head's range, yet the change still invalidates the view's iterator.
    set->add(100);
    EXPECT_ERROR(it->next(), orvik::collection::error::ConcurrentModificationError, "");
}

TEST(TreeSet, AddAllBulkBuildsFromASortedSetWithTheSameComparator) {
    auto counting = std::make_shared<CountingComparator>();
    auto source = setOf({5, 1, 4, 2, 3}, counting);
    // Filling source has already used the comparator, so the count restarts here to measure addAll
    // alone.
    counting->calls = 0;
    auto target = TreeSet::create(counting);
    EXPECT_TRUE(target->addAll(*source));
    EXPECT_EQ(counting->calls, 0);
    EXPECT_EQ(joined(*target), "1,2,3,4,5");
    auto map = std::dynamic_pointer_cast<orvik::collection::TreeMap>(target->navigableMap());
    ASSERT_TRUE(map);
    // A dash is a missing child and a star a red entry. The middle element 3 becomes the root; of
    // 1 and 2 the lower heads the left subtree with 2 as its red right child, and 4 and 5 are laid
    // out alike.
    EXPECT_EQ(shapeOf(*map), "((- 1 2*) 3 (- 4 5*))");
    // The elements are the keys of the underlying map, each stored with the value true.
    EXPECT_TRUE(map->get(3).boolean());
    // Into a non-empty set, or a view, element by element.
    EXPECT_FALSE(target->addAll(*source));
    EXPECT_GT(counting->calls, 0);
    auto view = TreeSet::create(counting)->headSet(100);
    EXPECT_TRUE(view->addAll(*source));
    EXPECT_EQ(joined(*view), "1,2,3,4,5");
}

TEST(TreeSet, CloneIsASetOfItsOwn) {
    auto set = setOf({1, 2, 3});
    auto desc = set->descendingNavigableSet();
    // Cloning a view gives a full TreeSet over a TreeMap of its own, which is why the static cast
    // holds and why adding 4 to the copy leaves set alone.
    auto copy = std::static_pointer_cast<TreeSet>(desc->clone(nullptr));
    EXPECT_EQ(joined(*copy), "3,2,1");
    EXPECT_EQ(copy->comparator(), orvik::collection::CollectionUtil::reverseOrder());
    EXPECT_TRUE(std::dynamic_pointer_cast<orvik::collection::TreeMap>(copy->navigableMap()));
    copy->add(4);
    EXPECT_EQ(joined(*set), "1,2,3");
    EXPECT_EQ(joined(*copy), "4,3,2,1");

    // Arrays compare element by element in natural order.
    auto lists = setOf({Value(std::make_shared<runtime::Array>(std::initializer_list<Value>{2})),
                        Value(std::make_shared<runtime::Array>(std::initializer_list<Value>{1}))});
    orvik::object::CloningContext context;
    auto deep = std::static_pointer_cast<TreeSet>(lists->clone(&context));
    EXPECT_TRUE(deep->equals(Value(lists)));
    // With a context the elements are cloned as well: the content is equal, but the objects
    // differ.
    EXPECT_NE(deep->first().get(), lists->first().get());
}
