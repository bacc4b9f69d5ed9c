/*
 * Exercises a ring-linked list from both ends, by position, through list iterators and by cloning,
 * then the abstract skeleton that derives positional operations from a list iterator. Each test
 * builds its own lists, so no state passes from one test to another. Within a test the steps build
 * on each other, and an expected string depends on the edits above it. The modification counter
 * links many of the cases: a structural change raises it, and an iterator made before that change
 * must then fail instead of walking on through the ring.
 */
#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "orvik/collection/AbstractSequentialList.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

using namespace collection_test;
using orvik::collection::LinkedList;
using orvik::collection::error::ConcurrentModificationError;
using orvik::object::CloningContext;
using orvik::object::ObjectUtil;
using runtime::error::DefinitionError;
using runtime::error::RangeError;
using runtime::error::UninitializedError;

// Reading or removing at either end of an empty list has no element to return, so it raises a
// RangeError with an empty text instead of yielding a null value.
TEST(LinkedList, EmptyList) {
    auto list = LinkedList::create();
    EXPECT_EQ(list->size(), 0);
    EXPECT_TRUE(list->isEmpty());
    expectError<RangeError>([&] { list->getFirst(); }, "");
    expectError<RangeError>([&] { list->getLast(); }, "");
    expectError<RangeError>([&] { list->removeFirst(); }, "");
    expectError<RangeError>([&] { list->removeLast(); }, "");
    EXPECT_EQ(list->toString(), "[]");
    EXPECT_EQ(list->toArray()->length(), 0u);
}

// Removing at one end must leave the other end's link intact. After 1 and 2 are taken from the
// front, 3 is the sole element, and additions on both sides of it give 0,3,9.
TEST(LinkedList, QueueOperations) {
    auto list = linkedList({1, 2, 3});
    EXPECT_EQ(list->removeFirst().number(), 1);
    EXPECT_EQ(joined(*list), "2,3");
    EXPECT_EQ(list->removeAt(0).number(), 2);
    list->addFirst(0);
    list->addLast(9);
    EXPECT_EQ(joined(*list), "0,3,9");
    EXPECT_EQ(list->getFirst().number(), 0);
    EXPECT_EQ(list->getLast().number(), 9);
    EXPECT_EQ(list->removeLast().number(), 9);
    EXPECT_TRUE(list->addAll(*arrayList({4, 5})));
    EXPECT_EQ(joined(*list), "0,3,4,5");
    // The argument is a value, not an index: the element 4 is removed once, and the second call
    // finds none and returns false.
    EXPECT_TRUE(list->remove(4));
    EXPECT_FALSE(list->remove(4));
    list->clear();
    EXPECT_TRUE(list->isEmpty());
    // Adding after clear shows that the emptied ring is still usable.
    list->add("again");
    EXPECT_EQ(joined(*list), "again");
}

TEST(LinkedList, PositionalOperations) {
    // With five elements size >> 1 is 2, so the loop reaches 0 and 1 from the front and 2, 3 and 4
    // from the back.
    auto list = linkedList({"a", "b", "c", "d", "e"});
    // Indices below size >> 1 are reached from the front, the others from the back.
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(list->get(i).string(), std::string(1, char('a' + i)));
    // Two upper bounds apply. get, set and removeAt need an existing element, so 5 already fails
    // at size 5. addAt, addAllAt and listIterator name a gap between elements, so 5 is allowed and
    // 6 is the first index to fail.
    expectError<RangeError>([&] { list->get(5); }, "Index: 5, Size: 5");
    expectError<RangeError>([&] { list->get(-1); }, "Index: -1, Size: 5");
    expectError<RangeError>([&] { list->set(5, "x"); }, "Index: 5, Size: 5");
    expectError<RangeError>([&] { list->removeAt(5); }, "Index: 5, Size: 5");
    expectError<RangeError>([&] { list->addAt(6, "x"); }, "Index: 6, Size: 5");
    expectError<RangeError>([&] { list->addAt(-1, "x"); }, "Index: -1, Size: 5");
    expectError<RangeError>([&] { list->listIterator(6); }, "Index: 6, Size: 5");
    expectError<RangeError>([&] { list->listIterator(-1); }, "Index: -1, Size: 5");
    expectError<RangeError>([&] { list->addAllAt(6, *arrayList({1})); }, "Index: 6, Size: 5");

    // set returns the replaced element. The insertions then shift later positions: f goes to 5, 0
    // to the front, and x to index 3 of 0,a,b,c,D,e,f, just before c.
    EXPECT_EQ(list->set(3, "D").string(), "d");
    list->addAt(5, "f");  // at the size: appends
    list->addAt(0, "0");
    list->addAt(3, "x");
    EXPECT_EQ(joined(*list), "0,a,b,x,c,D,e,f");
    EXPECT_EQ(list->removeAt(3).string(), "x");
    EXPECT_EQ(list->removeAt(6).string(), "f");
    EXPECT_EQ(joined(*list), "0,a,b,c,D,e");
    EXPECT_EQ(list->size(), 6);
}

TEST(LinkedList, Searches) {
    auto a = std::make_shared<Base>("a");
    // The duplicate "x" and null entries make the two search directions give different answers,
    // and null is searched for like an ordinary value. Base occurs once, so both class searches
    // must pass over the nulls and strings and agree on 2.
    auto list = linkedList({"x", nullptr, a, "x", nullptr});
    EXPECT_EQ(list->indexOf("x"), 0);
    EXPECT_EQ(list->lastIndexOf("x"), 3);
    EXPECT_EQ(list->indexOf(nullptr), 1);
    EXPECT_EQ(list->lastIndexOf(nullptr), 4);
    EXPECT_EQ(list->indexOf("z"), -1);
    EXPECT_EQ(list->lastIndexOf("z"), -1);
    EXPECT_TRUE(list->contains(a));
    EXPECT_FALSE(list->contains("z"));
    EXPECT_EQ(list->indexOfClass(&Base::staticClass()), 2);
    EXPECT_EQ(list->lastIndexOfClass(&Base::staticClass()), 2);
}

// Pins how far each operation moves the modification counter, which iterators and views rely on to
// notice structural changes. A bulk insertion counts once however many elements it links, while
// removeAll and removeRange count once for each element removed.
TEST(LinkedList, CounterRules) {
    auto list = linkedList({1, 2, 3});
    auto empty = arrayList({});
    struct Step {
        const char* what;
        std::function<void()> run;
        int32_t rise;
    };
    // The steps share one list and must stay in this order. Before removeAll the list is
    // 1,7,8,9,5,3,4,7,8, so dropping every 7 and 8 removes four elements and raises the counter by
    // 4. That leaves 1,9,5,3,4, from which removeRange(0, 2) takes two more.
    std::vector<Step> steps{
        {"get", [&] { list->get(1); }, 0},
        {"set", [&] { list->set(1, 5); }, 0},
        {"add", [&] { list->add(4); }, 1},
        {"addFirst", [&] { list->addFirst(0); }, 1},
        {"addAllAt empty", [&] { list->addAllAt(0, *empty); }, 0},
        {"addAllAt", [&] { list->addAllAt(2, *arrayList({7, 8, 9})); }, 1},
        {"addAll", [&] { list->addAll(*arrayList({7, 8})); }, 1},
        {"remove absent", [&] { list->remove(99); }, 0},
        {"remove", [&] { list->remove(0); }, 1},
        {"removeAll", [&] { list->removeAll(*arrayList({7, 8})); }, 4},
        {"removeRange", [&] { list->removeRange(0, 2); }, 2},
        {"removeFirst", [&] { list->removeFirst(); }, 1},
        {"clear", [&] { list->clear(); }, 1},
        {"clear empty", [&] { list->clear(); }, 1},
    };
    // Only the difference is compared, because building the list and the earlier steps have
    // already moved the counter.
    for (const Step& step : steps) {
        int32_t before = list->modificationCount();
        step.run();
        EXPECT_EQ(list->modificationCount() - before, step.rise) << step.what << " " << list->toString();
    }
}

// clear raises the counter even with nothing to remove. The older iterator therefore reports a
// concurrent modification, not the RangeError that running past the end would give, so the counter
// test comes before the end test.
TEST(LinkedList, ClearOfAnEmptyListBreaksIterators) {
    auto list = LinkedList::create();
    auto it = list->iterator();
    list->clear();
    expectError<ConcurrentModificationError>([&] { it->next(); }, "");
}

TEST(LinkedList, ListIteratorBothWays) {
    auto list = linkedList({0, 1, 2, 3, 4});
    // An iterator made at index 2 stands between elements 1 and 2: next returns 2 first, while
    // previous on such an iterator returns 1 first.
    auto forward = list->listIterator(2);
    EXPECT_EQ(forward->nextIndex(), 2);
    EXPECT_EQ(forward->next().number(), 2);
    EXPECT_EQ(forward->next().number(), 3);
    EXPECT_EQ(forward->next().number(), 4);
    EXPECT_FALSE(forward->hasNext());
    expectError<RangeError>([&] { forward->next(); }, "");

    auto backward = list->listIterator(2);
    EXPECT_EQ(backward->previousIndex(), 1);
    EXPECT_EQ(backward->previous().number(), 1);
    EXPECT_EQ(backward->previous().number(), 0);
    EXPECT_FALSE(backward->hasPrevious());
    expectError<RangeError>([&] { backward->previous(); }, "");

    // Starts from the back half too.
    auto late = list->listIterator(4);
    EXPECT_EQ(late->next().number(), 4);
    // An index equal to the size is a valid start behind the last element, from which previous
    // returns 4.
    auto end = list->listIterator(5);
    EXPECT_EQ(end->previous().number(), 4);
}

// remove and set act on the element last returned by next or previous, so they fail before the
// first move. remove and add both forget that element, and another move is needed before the next
// remove or set.
TEST(LinkedList, ListIteratorEdits) {
    auto list = linkedList({0, 1, 2, 3, 4});
    auto it = list->listIterator(2);
    expectError<UninitializedError>([&] { it->remove(); }, "");
    expectError<UninitializedError>([&] { it->set(9); }, "");
    EXPECT_EQ(it->previous().number(), 1);
    it->remove();  // after previous: nextIndex unchanged
    EXPECT_EQ(it->nextIndex(), 1);
    expectError<UninitializedError>([&] { it->remove(); }, "");
    EXPECT_EQ(it->next().number(), 2);
    it->remove();  // after next: nextIndex one lower
    EXPECT_EQ(it->nextIndex(), 1);
    EXPECT_EQ(joined(*list), "0,3,4");
    // add inserts before the cursor and steps over the new element. From index 1 in 0,3,4, adding
    // a and b moves nextIndex to 3, so the following next returns 3 and not an inserted element.
    it->add("a");
    it->add("b");
    expectError<UninitializedError>([&] { it->set(9); }, "");
    EXPECT_EQ(it->nextIndex(), 3);
    EXPECT_EQ(it->next().number(), 3);
    it->set("three");
    EXPECT_EQ(joined(*list), "0,a,b,three,4");
    EXPECT_EQ(list->size(), 5);
    EXPECT_EQ(list->getFirst().number(), 0);
    EXPECT_EQ(list->getLast().number(), 4);
}

TEST(LinkedList, ListIteratorFailsFast) {
    auto list = linkedList({0, 1, 2, 3, 4});
    auto it = list->listIterator(2);
    auto other = list->listIterator(2);
    it->next();
    list->removeAt(2);  // the element `it` returned and `other` stands before
    // hasNext compares positions without raising an error: the cursor is at 3 and four elements
    // remain. The change is reported by the calls that follow.
    EXPECT_TRUE(it->hasNext());
    expectError<ConcurrentModificationError>([&] { it->next(); }, "");
    expectError<ConcurrentModificationError>([&] { it->remove(); }, "");
    expectError<ConcurrentModificationError>([&] { it->set(1); }, "");
    expectError<ConcurrentModificationError>([&] { it->add(1); }, "");
    // previous moves first and tests afterwards: it fails, moved back, and
    // keeps failing (the stepped-over entries were unlinked) without harm.
    EXPECT_EQ(other->nextIndex(), 2);
    expectError<ConcurrentModificationError>([&] { other->previous(); }, "");
    EXPECT_EQ(other->nextIndex(), 1);
    expectError<ConcurrentModificationError>([&] { other->previous(); }, "");
    expectError<ConcurrentModificationError>([&] { other->next(); }, "");
    EXPECT_EQ(joined(*list), "0,1,3,4");
}

// The iterator stood behind the last of three entries that clear has since unlinked. Its calls
// must keep reporting the modification without reaching or altering the new entries 5 and 6, even
// when previous is repeated after a failure.
TEST(LinkedList, StaleIteratorAfterClearIsHarmless) {
    auto list = linkedList({0, 1, 2});
    auto it = list->listIterator(3);
    list->clear();
    list->add(5);
    list->add(6);
    expectError<ConcurrentModificationError>([&] { it->previous(); }, "");
    expectError<ConcurrentModificationError>([&] { it->previous(); }, "");
    expectError<ConcurrentModificationError>([&] { it->next(); }, "");
    expectError<ConcurrentModificationError>([&] { it->remove(); }, "");
    EXPECT_EQ(joined(*list), "5,6");
}

// Covers a batch linked in the middle, at the end and at the front. An empty batch returns false
// since the list did not change.
TEST(LinkedList, AddAllAtLinksTheBatchInOrder) {
    auto list = linkedList({1, 5});
    EXPECT_FALSE(list->addAllAt(0, *arrayList({})));
    EXPECT_TRUE(list->addAllAt(1, *linkedList({2, 3, 4})));
    EXPECT_TRUE(list->addAllAt(5, *arrayList({6})));
    EXPECT_TRUE(list->addAllAt(0, *arrayList({0})));
    EXPECT_EQ(joined(*list), "0,1,2,3,4,5,6");
    // Walk the ring both ways.
    std::string backwards;
    // joined gives the forward order. Walking back from the end also checks the previous links,
    // which a faulty insertion could leave wrong while the forward order still looked right.
    for (auto it = list->listIterator(list->size()); it->hasPrevious();) backwards += it->previous().toString();
    EXPECT_EQ(backwards, "6543210");
    // A list added to itself, in the middle too.
    auto twice = linkedList({1, 2});
    // The source is the list being changed, so its elements must be fixed before linking starts.
    // Inserting 1,2 between 1 and 2 gives 1,1,2,2; reading the source while it grows could pick up
    // inserted elements.
    EXPECT_TRUE(twice->addAllAt(1, *twice));
    EXPECT_EQ(joined(*twice), "1,1,2,2");
    EXPECT_EQ(twice->size(), 4);
}

TEST(LinkedList, AddAllAtKeepsTheRingWholeWhenTheSourceFails) {
    auto list = linkedList({"a", "b"});
    // Delivers index 0 normally and throws from index 1 on, so the failure comes after part of the
    // batch has been read.
    struct FailingAfterOne : VectorList {
        using VectorList::VectorList;
        Value get(int32_t index) const override {
            if (index > 0) throw runtime::error::ArgumentError("broken source");
            return VectorList::get(index);
        }
    };
    // make_shared cannot deduce a type for a bare braced list, so the initializer_list is spelled
    // out for the inherited constructor.
    auto broken = std::make_shared<FailingAfterOne>(std::initializer_list<Value>{1, 2, 3});
    expectError<runtime::error::ArgumentError>([&] { list->addAllAt(1, *broken); }, "broken source");
    // A failed batch must leave no trace: size, forward order and last element are all as before,
    // so the one element already read was not left linked in.
    EXPECT_EQ(list->size(), 2);
    EXPECT_EQ(joined(*list), "a,b");
    EXPECT_EQ(list->getLast().string(), "b");
}

TEST(LinkedList, InheritedOperations) {
    auto list = linkedList({1, 2, 3, 4, 5, 6});
    // Equality is checked in both directions and the hash codes must match, because a linked list
    // and an array list with the same elements count as equal.
    EXPECT_TRUE(list->equals(Value(arrayList({1, 2, 3, 4, 5, 6}))));
    EXPECT_TRUE(arrayList({1, 2, 3, 4, 5, 6})->equals(Value(list)));
    EXPECT_EQ(list->hashCode(), arrayList({1, 2, 3, 4, 5, 6})->hashCode());
    EXPECT_TRUE(list->containsAll(*arrayList({6, 1})));
    EXPECT_TRUE(list->retainAll(*arrayList({1, 2, 3, 4, 5})));
    // The end index is exclusive: from 1,2,3,4,5 the range 1 to 3 removes 2 and 3. The next call
    // fails since 4 exceeds the remaining size of 3.
    list->removeRange(1, 3);
    EXPECT_EQ(joined(*list), "1,4,5");
    expectError<RangeError>([&] { list->removeRange(2, 4); }, "toIndex = 4");
    auto array = list->toArray();
    EXPECT_EQ(array->length(), 3u);
    EXPECT_EQ(array->get(2).number(), 5);
    EXPECT_EQ(list->toString(), "[1, 4, 5]");
    // The list now contains itself. toString prints a marker for that element, where descending
    // into it would recurse without end.
    list->add(list);
    EXPECT_EQ(list->toString(), "[1, 4, 5, (this Collection)]");
    // Takes the self reference out again, since an owning cycle would keep the list alive after
    // the test.
    list->removeLast();
}

TEST(LinkedList, CannotBeStreamed) {
    auto list = linkedList({1});
    // The list refuses before it touches the stream.
    orvik::object::ObjectOutputStream output;
    expectError<DefinitionError>([&] { list->writeObject(output); }, "This method is not implemented");
}

TEST(LinkedList, ShallowCloneSharesElementsNotEntries) {
    auto shared = arrayList({"inner"});
    auto list = linkedList({shared, 2, shared});
    auto copy = std::static_pointer_cast<LinkedList>(list->clone());
    EXPECT_EQ(joined(*copy), joined(*list));
    EXPECT_EQ(copy->getAs<orvik::collection::ArrayList>(0), shared);
    EXPECT_EQ(copy->modificationCount(), 3);  // one per appended element
    // The copy has its own entries, so removing and replacing in it leaves the source at three
    // elements with 2 still at index 1.
    copy->removeFirst();
    copy->set(0, "two");
    EXPECT_EQ(list->size(), 3);
    EXPECT_EQ(list->get(1).number(), 2);
}

// The context remembers which copy belongs to which original. The shared inner list is met at
// positions 0 and 2 but copied once, so both positions of the copy hold the same new object.
TEST(LinkedList, DeepCloneCopiesEachElementOnce) {
    auto shared = arrayList({"inner"});
    auto list = linkedList({shared, 2, shared});
    CloningContext context;
    auto copy = ObjectUtil::clone(Value(list), &context).as<LinkedList>();
    ASSERT_TRUE(copy);
    auto first = copy->getAs<orvik::collection::ArrayList>(0);
    EXPECT_NE(first, shared);
    EXPECT_EQ(copy->getAs<orvik::collection::ArrayList>(2), first);
    EXPECT_EQ(copy->get(1).number(), 2);
    // A registered copy gets a fresh ring.
    auto target = linkedList({"old", "entries"});
    CloningContext second;
    // With target registered beforehand as the copy of list, clone fills and returns target. Its
    // size becomes 3 and not 5, so the old entries are replaced, not kept in front.
    second.registerClone(Value(list), Value(target));
    EXPECT_EQ(list->clone(&second), target);
    EXPECT_EQ(target->size(), 3);
    EXPECT_EQ(target->get(1).number(), 2);
}

namespace {
// A sequential list over a LinkedList's list iterator, so that the skeleton's
// own positional operations run.
class OverLinked : public orvik::collection::AbstractSequentialList {
public:
    OverLinked() : inner(LinkedList::create()) {}
    orvik::collection::iterator::ListIteratorPtr listIterator(int32_t index) const override {
        return inner->listIterator(index);
    }
    // The size is read from the inner list on each call, so edits made through its iterators show
    // at once without a second count to keep in step.
    int32_t size() const override { return inner->size(); }
    std::shared_ptr<LinkedList> inner;
};
// Leaves listIterator to the base class. The base has no iterator to offer, so iterator and get
// both end in a DefinitionError, which is not turned into an index error.
class NoIterator : public orvik::collection::AbstractSequentialList {
public:
    int32_t size() const override { return 0; }
};
}  // namespace

TEST(AbstractSequentialList, PositionalOperationsThroughTheListIterator) {
    auto list = std::make_shared<OverLinked>();
    list->addAt(0, "b");
    list->addAt(0, "a");
    list->add("c");
    EXPECT_TRUE(list->addAllAt(3, *arrayList({"d", "e"})));
    EXPECT_FALSE(list->addAllAt(1, *arrayList({})));
    EXPECT_EQ(list->get(1).string(), "b");
    EXPECT_EQ(list->set(1, "B").string(), "b");
    EXPECT_EQ(list->removeAt(0).string(), "a");
    EXPECT_EQ(joined(*list), "B,c,d,e");
    // Range errors of the list iterator become "Index: " and the index.
    expectError<RangeError>([&] { list->get(4); }, "Index: 4");
    expectError<RangeError>([&] { list->get(9); }, "Index: 9");
    expectError<RangeError>([&] { list->set(4, "x"); }, "Index: 4");
    expectError<RangeError>([&] { list->removeAt(-1); }, "Index: -1");
    expectError<RangeError>([&] { list->addAt(9, "x"); }, "Index: 9");
    expectError<RangeError>([&] { list->addAllAt(9, *arrayList({1})); }, "Index: 9");

    auto none = std::make_shared<NoIterator>();
    expectError<DefinitionError>([&] { none->iterator(); }, "This method is not implemented");
    expectError<DefinitionError>([&] { none->get(0); }, "This method is not implemented");
}
