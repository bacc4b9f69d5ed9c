/*
 * Pins down ArrayList in detail: its capacity growth, its modification counter, its index errors
 * and its behaviour when a source or argument fails midway. The counter links many of the tests,
 * since an iterator compares it with the value it expects and raises ConcurrentModificationError
 * on a difference. Several tests define a small VectorList subclass that throws at a chosen
 * moment, then check what the target list still holds. The last part covers shallow and deep
 * cloning, where a CloningContext maps originals to their copies, and lookup in the class
 * registry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CollectionTestSupport.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

using namespace collection_test;
using orvik::collection::ArrayList;
using orvik::collection::error::ConcurrentModificationError;
using orvik::object::CloningContext;
using orvik::object::ObjectUtil;
using runtime::error::ArgumentError;
using runtime::error::RangeError;
using runtime::error::UninitializedError;

namespace {

// Records the starting capacity and then a new entry only when an add changes it, so the result is
// the sequence of distinct capacities.
std::vector<int32_t> capacitiesWhileAdding(int32_t start, int adds) {
    auto list = ArrayList::create(start);
    std::vector<int32_t> seen{list->capacity()};
    for (int i = 0; i < adds; ++i) {
        list->add(i);
        if (list->capacity() != seen.back()) seen.push_back(list->capacity());
    }
    return seen;
}

}  // namespace

TEST(ArrayList, GrowthSequence) {
    // The steps follow old * 3 / 2 + 1 in integer division: 10 gives 16, 16 gives 25, 25 gives 38.
    // The 200 adds exactly fill the last capacity, so no further growth shows up.
    EXPECT_EQ(capacitiesWhileAdding(10, 200), (std::vector<int32_t>{10, 16, 25, 38, 58, 88, 133, 200}));
    // From zero the added 1 is what makes growth possible at all: 0 gives 1, 1 gives 2, 2 gives 4.
    EXPECT_EQ(capacitiesWhileAdding(0, 26), (std::vector<int32_t>{0, 1, 2, 4, 7, 11, 17, 26}));
    EXPECT_EQ(capacitiesWhileAdding(1, 4), (std::vector<int32_t>{1, 2, 4}));

    auto list = ArrayList::create();
    EXPECT_EQ(list->capacity(), 10);
    for (int i = 0; i < 10; ++i) list->add(i);
    EXPECT_EQ(list->capacity(), 10);
    list->add(10);  // the eleventh
    EXPECT_EQ(list->capacity(), 16);
    // The usual step from 16 would give only 25, so the requested 100 is taken as it is.
    list->ensureCapacity(100);
    EXPECT_EQ(list->capacity(), 100);
    list->ensureCapacity(50);
    EXPECT_EQ(list->capacity(), 100);  // never shrinks
    // Trimming cuts the capacity down to the size, which is 11 after the eleventh add.
    list->trimToSize();
    EXPECT_EQ(list->capacity(), 11);
    EXPECT_EQ(list->size(), 11);
    EXPECT_EQ(list->get(10).number(), 10);
}

TEST(ArrayList, NegativeCapacity) {
    expectError<ArgumentError>([] { ArrayList::create(-1); }, "Illegal Capacity: -1");
    // Zero is a valid capacity; only negative ones are refused.
    auto empty = ArrayList::create(0);
    EXPECT_EQ(empty->capacity(), 0);
    EXPECT_TRUE(empty->isEmpty());
}

// The steps run on one list and depend on their order. After the second addAllAt it holds
// 5,7,8,3,4,7,8,9. removeAll of 7 and 8 therefore deletes four elements and raises the counter by
// 4, leaving 5,3,4,9. removeRange(0, 2) leaves 4,9, which retainAll with an empty list removes for
// a rise of 2.
TEST(ArrayList, CounterRules) {
    auto list = arrayList({1, 2, 3});
    struct Step {
        const char* what;
        std::function<void()> run;
        // How much the modification counter must go up. Bulk adds count once per call, removeAll
        // and retainAll once per removed element, and ensureCapacity, trimToSize, removeRange and
        // clear count even when they change nothing.
        int32_t rise;
    };
    auto empty = arrayList({});
    std::vector<Step> steps{
        {"get", [&] { list->get(1); }, 0},
        {"set", [&] { list->set(1, 5); }, 0},
        {"ensureCapacity without growth", [&] { list->ensureCapacity(1); }, 1},
        {"ensureCapacity", [&] { list->ensureCapacity(40); }, 1},
        {"trimToSize", [&] { list->trimToSize(); }, 1},
        {"add", [&] { list->add(4); }, 1},
        {"addAt", [&] { list->addAt(0, 0); }, 1},
        {"remove absent", [&] { list->remove(99); }, 0},
        {"remove", [&] { list->remove(0); }, 1},
        {"removeAt", [&] { list->removeAt(0); }, 1},
        {"addAll empty", [&] { list->addAll(*empty); }, 0},
        {"addAll", [&] { list->addAll(*arrayList({7, 8, 9})); }, 1},
        {"addAllAt empty", [&] { list->addAllAt(1, *empty); }, 0},
        {"addAllAt", [&] { list->addAllAt(1, *arrayList({7, 8})); }, 1},
        {"removeAll none", [&] { list->removeAll(*arrayList({42})); }, 0},
        {"removeAll", [&] { list->removeAll(*arrayList({7, 8})); }, 4},
        {"removeRange empty", [&] { list->removeRange(1, 1); }, 1},
        {"removeRange", [&] { list->removeRange(0, 2); }, 1},
        {"retainAll", [&] { list->retainAll(*empty); }, 2},
        {"clear empty", [&] { list->clear(); }, 1},
    };
    for (const Step& step : steps) {
        int32_t before = list->modificationCount();
        step.run();
        // The step name and the list's contents are printed on failure, because a wrong step also
        // shifts the state for those after it.
        EXPECT_EQ(list->modificationCount() - before, step.rise) << step.what << " " << list->toString();
    }
    EXPECT_TRUE(list->isEmpty());
}

TEST(ArrayList, EnsureCapacityBreaksLiveIterators) {
    auto list = arrayList({1, 2});
    auto it = list->iterator();
    it->next();
    // The capacity is already large enough and no element moves, yet the call raises the counter,
    // and that alone ends the iterator.
    list->ensureCapacity(1);
    expectError<ConcurrentModificationError>([&] { it->next(); }, "");
}

TEST(ArrayList, PositionalAccessAndItsErrors) {
    auto list = arrayList({"a", "b", "c"});
    expectError<RangeError>([&] { list->get(3); }, "Index: 3, Size: 3");
    // Reading at -1 gives null, while set, removeAt, addAt and addAllAt raise an error for the
    // same index.
    EXPECT_TRUE(list->get(-1).isNull());
    expectError<RangeError>([&] { list->set(-1, "x"); }, "Index: -1, Size: 3");
    expectError<RangeError>([&] { list->set(3, "x"); }, "Index: 3, Size: 3");
    expectError<RangeError>([&] { list->removeAt(-1); }, "Index: -1, Size: 3");
    expectError<RangeError>([&] { list->removeAt(3); }, "Index: 3, Size: 3");
    expectError<RangeError>([&] { list->addAt(4, "x"); }, "Index: 4, Size: 3");
    expectError<RangeError>([&] { list->addAt(-1, "x"); }, "Index: -1, Size: 3");
    // The index is tested before the source is looked at, so even an empty source raises the
    // error.
    expectError<RangeError>([&] { list->addAllAt(4, *arrayList({})); }, "Index: 4, Size: 3");
    int32_t counter = list->modificationCount();
    expectError<RangeError>([&] { list->addAllAt(4, *arrayList({1})); }, "Index: 4, Size: 3");
    EXPECT_EQ(list->modificationCount(), counter);  // tested before anything changes
    EXPECT_EQ(list->capacity(), 10);
    EXPECT_EQ(joined(*list), "a,b,c");

    EXPECT_EQ(list->set(1, "B").string(), "b");
    // For insertion the size itself is a valid index, unlike for get, set and removeAt.
    list->addAt(3, "d");  // at the size: appends
    list->addAt(0, "0");
    // The list is 0,a,B,c,d at this point, so index 2 holds the B set earlier.
    EXPECT_EQ(list->removeAt(2).string(), "B");
    EXPECT_EQ(joined(*list), "0,a,c,d");
}

TEST(ArrayList, RemoveByValue) {
    auto list = arrayList({1, nullptr, 2, nullptr, 1.0});
    // Only the first match goes: the null at index 1 is removed and the later one stays.
    EXPECT_TRUE(list->remove(nullptr));
    EXPECT_EQ(joined(*list), "1,2,null,1");
    // The integer 1 at the front is removed and the 1.0 at the end remains, which the joined text
    // shows as 1.
    EXPECT_TRUE(list->remove(1));
    EXPECT_EQ(joined(*list), "2,null,1");
    // The string "2" does not equal the number 2.
    EXPECT_FALSE(list->remove("2"));
    EXPECT_TRUE(list->contains(nullptr));
    EXPECT_FALSE(list->contains(3));
}

TEST(ArrayList, SearchesScanTheArray) {
    auto a = std::make_shared<Base>("a");
    auto list = arrayList({a, 2, "x", nullptr, 2, a});
    EXPECT_EQ(list->indexOf(2), 1);
    EXPECT_EQ(list->lastIndexOf(2), 4);
    EXPECT_EQ(list->indexOf(a), 0);
    EXPECT_EQ(list->lastIndexOf(a), 5);
    EXPECT_EQ(list->indexOf(nullptr), 3);
    EXPECT_EQ(list->indexOf("y"), -1);
    EXPECT_EQ(list->lastIndexOf("y"), -1);
    // Exact class, as ObjectUtil::getClass gives it (null has the plain-object class).
    EXPECT_EQ(list->indexOfClass(&ObjectUtil::getClass(Value("s"))), 2);
    EXPECT_EQ(list->lastIndexOfClass(&ObjectUtil::getClass(Value(1))), 4);
    // Index 3 is the null. The Base object at index 0 is passed over because its exact class is a
    // different one.
    EXPECT_EQ(list->indexOfClass(&runtime::Object::staticClass()), 3);
    EXPECT_EQ(list->indexOfClass(&Derived::staticClass()), -1);
    expectError<ArgumentError>([&] { list->indexOfClass(nullptr); }, "c must not be null");
}

TEST(ArrayList, ClearKeepsTheCapacity) {
    auto list = arrayList({1, 2, 3}, 5);
    list->clear();
    EXPECT_EQ(list->size(), 0);
    EXPECT_EQ(list->capacity(), 5);
    // The slot still exists within the capacity of 5, but access is checked against the size, now
    // 0.
    expectError<RangeError>([&] { list->get(0); }, "Index: 0, Size: 0");
}

TEST(ArrayList, BulkAdds) {
    auto list = arrayList({1, 2}, 2);
    EXPECT_FALSE(list->addAll(*arrayList({})));
    EXPECT_TRUE(list->addAll(*linkedList({3, 4, 5})));
    // Two elements plus three need 5 slots. The ordinary growth step from 2 would give 4, so the
    // needed size wins.
    EXPECT_EQ(list->capacity(), 5);  // one ensureCapacity for the whole batch
    EXPECT_TRUE(list->addAllAt(1, *arrayList({"x", "y"})));
    // The list has seven elements here, so index 7 appends.
    EXPECT_TRUE(list->addAllAt(7, *arrayList({"end"})));
    EXPECT_TRUE(list->addAllAt(0, *arrayList({"start"})));
    EXPECT_EQ(joined(*list), "start,1,x,y,2,3,4,5,end");
}

// A plain list is copied slot by slot; the end state is that of any other
// source's walk, and the source is left as it was.
TEST(ArrayList, BulkAddOfAPlainListEndsAsAWalkWould) {
    auto direct = arrayList({1, 2}, 2);
    auto walked = arrayList({1, 2}, 2);
    auto source = arrayList({3, 4, 5, 6});
    EXPECT_TRUE(direct->addAll(*source));
    EXPECT_TRUE(walked->addAll(*linkedList({3, 4, 5, 6})));
    EXPECT_EQ(joined(*direct), "1,2,3,4,5,6");
    EXPECT_EQ(joined(*direct), joined(*walked));
    // Both end at 6, the size needed, since a growth step from 2 gives only 4.
    EXPECT_EQ(direct->capacity(), walked->capacity());
    EXPECT_EQ(direct->modificationCount(), walked->modificationCount());
    EXPECT_EQ(joined(*source), "3,4,5,6");
    // Slot 2 was copied from slot 0 of the source. Writing to it must not reach the source, so the
    // two lists share no storage.
    direct->set(2, 9);
    EXPECT_EQ(source->get(0).number(), 3);
}

TEST(ArrayList, AddingAListToItselfFailsAtTheFirstElement) {
    auto list = arrayList({1, 2, 3});
    int32_t counter = list->modificationCount();
    expectError<ConcurrentModificationError>([&] { list->addAll(*list); }, "");
    EXPECT_EQ(joined(*list), "1,2,3");
    // The counter rises once, for the capacity, after the source's iterator has taken its expected
    // value. Source and target are the same list, so the first next finds a difference and nothing
    // is added.
    EXPECT_EQ(list->modificationCount(), counter + 1);
    expectError<ConcurrentModificationError>([&] { list->addAllAt(1, *list); }, "");
    EXPECT_EQ(joined(*list), "1,2,3");
    // Through a view of the list as well.
    expectError<ConcurrentModificationError>([&] { list->addAllAt(0, *list->subList(0, 2)); }, "");
    EXPECT_EQ(joined(*list), "1,2,3");
}

TEST(ArrayList, AddAllAtKeepsTheListWholeWhenTheSourceFails) {
    // A source whose iterator fails after one element (its size claims three).
    auto list = arrayList({"a", "b", "c"});
    struct FailingAfterOne : VectorList {
        using VectorList::VectorList;
        // Element 0 can be read and any later one throws. Walking the list goes through get, so
        // the failure arrives in the middle of a bulk add.
        Value get(int32_t index) const override {
            if (index > 0) throw ArgumentError("broken source");
            return VectorList::get(index);
        }
    };
    auto broken = std::make_shared<FailingAfterOne>(std::initializer_list<Value>{1, 2, 3});
    // Insertion in the middle takes all or nothing: the one element already read does not appear,
    // and no gap is left between a and b.
    expectError<ArgumentError>([&] { list->addAllAt(1, *broken); }, "broken source");
    EXPECT_EQ(joined(*list), "a,b,c");
    EXPECT_EQ(list->size(), 3);
    // Appending keeps what was added before the failure.
    expectError<ArgumentError>([&] { list->addAll(*broken); }, "broken source");
    EXPECT_EQ(joined(*list), "a,b,c,1");
}

TEST(ArrayList, BatchRemove) {
    auto list = arrayList({1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(list->removeAll(*arrayList({7})));
    // The 9 is not in the list and is ignored; one match is enough for true.
    EXPECT_TRUE(list->removeAll(*arrayList({2, 4, 9})));
    EXPECT_EQ(joined(*list), "1,3,5,6");
    // The survivors keep the list's own order, not that of the argument.
    EXPECT_TRUE(list->retainAll(*linkedList({6, 1, 5})));
    EXPECT_EQ(joined(*list), "1,5,6");
    int32_t counter = list->modificationCount();
    EXPECT_TRUE(list->retainAll(*arrayList({})));
    // Emptying the list this way counts each of the three removed elements, unlike clear, which
    // counts once.
    EXPECT_EQ(list->modificationCount(), counter + 3);
    EXPECT_TRUE(list->isEmpty());
}

TEST(ArrayList, BatchRemoveKeepsTheListWholeWhenContainsFails) {
    auto list = arrayList({1, 2, 3, 4, 5, 6});
    // contains answers true for 2 and fails on the fourth element asked.
    struct Picky : VectorList {
        using VectorList::VectorList;
        // Mutable because contains is const but has to count its calls.
        mutable int asked = 0;
        bool contains(const Value& v) const override {
            if (++asked == 4) throw ArgumentError("cannot tell");
            return v.number() == 2;
        }
    };
    auto picky = std::make_shared<Picky>();
    int32_t counter = list->modificationCount();
    expectError<ArgumentError>([&] { list->removeAll(*picky); }, "cannot tell");
    // The answers are keep 1, remove 2, keep 3, then an error at 4. The removal already decided is
    // carried out, and the unasked rest, 4,5,6, moves up behind 3.
    EXPECT_EQ(joined(*list), "1,3,4,5,6");
    // One element was removed, so the counter rises by one despite the error.
    EXPECT_EQ(list->modificationCount(), counter + 1);
    EXPECT_EQ(list->capacity(), 10);
}

TEST(ArrayList, IteratorRules) {
    auto list = arrayList({"a", "b", "c", "d"});
    auto it = list->listIterator();
    expectError<UninitializedError>([&] { it->remove(); }, "");
    expectError<UninitializedError>([&] { it->set("x"); }, "");
    EXPECT_FALSE(it->hasPrevious());
    expectError<RangeError>([&] { it->previous(); }, "Iterating before first element of this iteration");
    it->next();
    it->next();
    it->remove();  // b
    EXPECT_EQ(it->nextIndex(), 1);
    expectError<UninitializedError>([&] { it->remove(); }, "");
    EXPECT_EQ(it->next().string(), "c");
    EXPECT_EQ(it->previous().string(), "c");
    it->remove();  // c
    EXPECT_EQ(it->nextIndex(), 1);
    it->add("n");
    // The insertion put n at index 1 and moved the cursor past it to 2, so next returns d and not
    // n.
    EXPECT_EQ(it->previousIndex(), 1);
    expectError<UninitializedError>([&] { it->set("x"); }, "");
    EXPECT_EQ(it->next().string(), "d");
    int32_t counter = list->modificationCount();
    it->set("D");
    // set leaves the counter alone, so replacing an element through one iterator does not end the
    // others.
    EXPECT_EQ(list->modificationCount(), counter);
    EXPECT_FALSE(it->hasNext());
    expectError<RangeError>([&] { it->next(); }, "Iterating beyond last element of this iteration");
    EXPECT_EQ(joined(*list), "a,n,D");
}

TEST(ArrayList, IteratorsFailFast) {
    auto list = arrayList({1, 2, 3});
    auto it = list->iterator();
    auto lit = list->listIterator(3);
    it->next();
    lit->previous();
    // A change made on the list itself, not through either iterator, leaves both with an outdated
    // expected count.
    list->removeAt(0);
    EXPECT_TRUE(it->hasNext());
    expectError<ConcurrentModificationError>([&] { it->next(); }, "");
    expectError<ConcurrentModificationError>([&] { it->remove(); }, "");
    expectError<ConcurrentModificationError>([&] { lit->previous(); }, "");
    // set is refused too: it changes no structure itself, but the element it would replace may
    // have moved.
    expectError<ConcurrentModificationError>([&] { lit->set(0); }, "");
    expectError<ConcurrentModificationError>([&] { lit->add(0); }, "");

    // A change through the iterator itself keeps it usable; another iterator fails.
    auto a = list->listIterator();
    auto b = list->listIterator();
    // The list becomes 0,2,3 with this cursor at 1, so its next gives 2. The other iterator still
    // expects the old count.
    a->add(0);
    EXPECT_EQ(a->next().number(), 2);
    expectError<ConcurrentModificationError>([&] { b->next(); }, "");
}

TEST(ArrayList, ListIteratorStartIsNotValidated) {
    auto list = arrayList({1, 2});
    auto beyond = list->listIterator(5);
    expectError<RangeError>([&] { beyond->next(); }, "Iterating beyond last element of this iteration");
    auto below = list->listIterator(-2);
    // Starting at -2, the steps at -2 and -1 give null, as get(-1) does, and the third reaches
    // index 0.
    EXPECT_TRUE(below->next().isNull());
    EXPECT_TRUE(below->next().isNull());
    EXPECT_EQ(below->next().number(), 1);
    // The capacity is 2 and previous would read index 2, outside the array. This is reported as a
    // concurrent modification, not as a range error.
    auto cursorAtCapacity = arrayList({1, 2}, 2)->listIterator(3);
    expectError<ConcurrentModificationError>([&] { cursorAtCapacity->previous(); }, "");
}

TEST(ArrayList, RangeFor) {
    auto list = arrayList({1, "two", nullptr});
    std::vector<std::string> seen;
    for (const Value& v : *list) seen.push_back(v.toString());
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "two", "null"}));
    // Range-for fails fast like the iterator it walks.
    expectError<ConcurrentModificationError>(
        [&] {
            for (const Value& v : *list) {
                // The first element is a number, so the add happens at once and the step to the
                // second element raises the error.
                if (v.isNumber()) list->add(4);
            }
        },
        "");
}

TEST(ArrayList, ToArrayHasExactlyTheElements) {
    auto list = arrayList({1, 2, 3});
    auto array = list->toArray();
    // The length is the size, 3, not the capacity, so no unused slots are handed out.
    EXPECT_EQ(array->length(), 3u);
    EXPECT_EQ(array->get(2).number(), 3);
    array->set(0, 9);  // a new array
    EXPECT_EQ(list->get(0).number(), 1);
    EXPECT_EQ(arrayList({})->toArray()->length(), 0u);
}

TEST(ArrayList, Equality) {
    auto list = arrayList({1, "a", nullptr});
    // Neither the capacity of 50 nor 1.0 in place of 1 makes a difference.
    EXPECT_TRUE(list->equals(Value(arrayList({1.0, "a", nullptr}, 50))));
    EXPECT_TRUE(list->equals(Value(linkedList({1, "a", nullptr}))));
    EXPECT_TRUE(linkedList({1, "a", nullptr})->equals(Value(list)));
    EXPECT_FALSE(list->equals(Value(arrayList({1, "a"}))));
    // null and undefined are different values, so the lists differ in their last element.
    EXPECT_FALSE(list->equals(Value(arrayList({1, "a", Value::undefined()}))));
    EXPECT_FALSE(list->equals(Value(nullptr)));
    EXPECT_FALSE(list->equals(Value(std::make_shared<runtime::Array>(std::initializer_list<Value>{1, "a", nullptr}))));
    // A collection of the same size that is not a List is never equal.
    EXPECT_FALSE(list->equals(Value(std::make_shared<LyingCollection>(3, 3))));
    EXPECT_EQ(list->hashCode(), linkedList({1, "a", nullptr})->hashCode());
    EXPECT_EQ(arrayList({})->hashCode(), 1);
    EXPECT_EQ(list->toString(), "[1, a, null]");
}

TEST(ArrayList, ListHoldingItself) {
    auto list = arrayList({1});
    list->add(list);
    EXPECT_EQ(list->toString(), "[1, (this Collection)]");
    // Comparing element by element would meet the list inside itself again; the same object on
    // both sides still has to give an answer.
    EXPECT_TRUE(ObjectUtil::equals(Value(list), Value(list)));
    list->removeAt(1);  // break the cycle
}

TEST(ArrayList, ShallowCloneSharesTheElements) {
    auto shared = arrayList({"inner"});
    // The capacity of 40 and the removal below give the original spare room and a raised counter,
    // neither of which the copy may take over.
    auto list = arrayList({shared, 2, shared}, 40);
    list->removeAt(1);
    auto copy = std::static_pointer_cast<ArrayList>(list->clone());
    EXPECT_NE(copy, list);
    EXPECT_EQ(copy->size(), 2);
    // The copy is sized to its two elements.
    EXPECT_EQ(copy->capacity(), 2);
    EXPECT_EQ(copy->modificationCount(), 0);
    EXPECT_EQ(copy->getAs<ArrayList>(0), shared);
    EXPECT_EQ(copy->getAs<ArrayList>(1), shared);
    EXPECT_TRUE(copy->equals(Value(list)));
    // The elements are shared but the array is not, so adding to the copy leaves the original at
    // two.
    copy->add(3);
    EXPECT_EQ(list->size(), 2);
    // Through ObjectUtil without a context too.
    auto again = ObjectUtil::clone(Value(list)).as<ArrayList>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getAs<ArrayList>(0), shared);
}

TEST(ArrayList, DeepCloneCopiesEachElementOnce) {
    auto shared = arrayList({"inner"});
    auto other = arrayList({"other"});
    auto list = arrayList({shared, other, shared, 5, nullptr});
    // The context remembers which copy belongs to which original. The list at indexes 0 and 2 is
    // therefore copied once, and both slots of the new list point to that copy.
    CloningContext context;
    auto copy = ObjectUtil::clone(Value(list), &context).as<ArrayList>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, list);
    EXPECT_EQ(copy->size(), 5);
    auto first = copy->getAs<ArrayList>(0);
    EXPECT_NE(first, shared);
    EXPECT_EQ(copy->getAs<ArrayList>(2), first);  // one copy, held twice
    EXPECT_NE(copy->getAs<ArrayList>(1), other);
    EXPECT_EQ(joined(*first), "inner");
    EXPECT_EQ(copy->get(3).number(), 5);
    EXPECT_TRUE(copy->get(4).isNull());
    EXPECT_EQ(copy->modificationCount(), 0);
    // The outer list is recorded in the context as well, so a later reference to it would resolve
    // to the same copy.
    EXPECT_EQ(context.fetchClone(Value(list)).as<ArrayList>(), copy);
}

TEST(ArrayList, DeepCloneClosesCycles) {
    // holder -> list -> holder: the copy of the list holds the copy of the holder.
    auto holder = std::make_shared<Holder>();
    holder->list = arrayList({"x"});
    holder->list->add(holder);
    CloningContext context;
    auto copy = ObjectUtil::clone(Value(holder), &context).as<Holder>();
    ASSERT_TRUE(copy);
    ASSERT_TRUE(copy->list);
    EXPECT_NE(copy->list, holder->list);
    // This holds only if the holder's copy is known to the context before its list is walked;
    // otherwise the walk would start copying the holder again.
    EXPECT_EQ(copy->list->getAs<Holder>(1), copy);
    EXPECT_EQ(copy->list->get(0).string(), "x");
    // Break the cycles so that everything is released.
    holder->list->clear();
    copy->list->clear();
}

TEST(ArrayList, CloneWithAContextReusesARegisteredCopy) {
    auto list = arrayList({1, 2, 3});
    auto target = ArrayList::create(0);
    CloningContext context;
    // Registering the empty target first makes clone fill that object and return it, not build a
    // new one.
    context.registerClone(Value(list), Value(target));
    auto copy = std::static_pointer_cast<ArrayList>(list->clone(&context));
    EXPECT_EQ(copy, target);
    EXPECT_EQ(joined(*target), "1,2,3");
    // Only a lower bound is checked: the target started at 0 and must have grown to hold three
    // elements.
    EXPECT_GE(target->capacity(), 3);
    // Filling the target leaves its counter at 0, as with a fresh copy.
    EXPECT_EQ(target->modificationCount(), 0);
}

TEST(ArrayList, IsRegisteredUnderItsQualifiedName) {
    const auto* info = runtime::ClassRegistry::instance().find("orvik.collection::ArrayList");
    ASSERT_NE(info, nullptr);
    // The registry holds the class's own info object, not a copy, so the pointers can be compared.
    EXPECT_EQ(info, &ArrayList::staticClass());
    auto made = info->create();
    // create gives back a general object pointer; the dynamic cast yields null if the object is
    // not really an ArrayList.
    auto list = std::dynamic_pointer_cast<ArrayList>(made);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->capacity(), 10);
    EXPECT_TRUE(info->isSubclassOf(orvik::collection::List::staticClass()));
    EXPECT_TRUE(info->isSubclassOf(orvik::collection::Collection::staticClass()));
    EXPECT_TRUE(orvik::collection::List::staticClass().isInstance(Value(list)));
    // Being a collection is not enough to count as a List.
    EXPECT_FALSE(orvik::collection::List::staticClass().isInstance(Value(std::make_shared<BareCollection>())));
}
