/*
 * Pins down the list behaviour that VectorList, ArrayList and LinkedList share, with VectorList as
 * the main subject. The tests build small lists through the helper below or its counterparts from
 * the support header, change them, and compare the contents as comma-joined text. Iterators are
 * tested against changes made behind their back and for the cursor's place after a removal or an
 * insertion. The later tests cover searches, equality and hashing across list classes, the order
 * of range checks, and what is left after a bulk add stops halfway.
 */
#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/UninitializedError.h"

using namespace collection_test;
using orvik::collection::error::ConcurrentModificationError;
using orvik::object::ObjectUtil;
using runtime::error::ArgumentError;
using runtime::error::RangeError;
using runtime::error::UninitializedError;

namespace {
std::shared_ptr<VectorList> vectorList(std::initializer_list<Value> values) {
    return std::make_shared<VectorList>(values);
}
}  // namespace

// The first iterator has returned 1 when add changes the list, so both next and remove must refuse
// from then on. Replacing an element with set leaves the second iterator usable, and it goes on to
// return 2.
TEST(AbstractList, DefaultIteratorWalksAndFailsFast) {
    auto list = vectorList({1, 2, 3});
    auto it = list->iterator();
    EXPECT_EQ(it->next().number(), 1);
    list->add(4);
    EXPECT_TRUE(it->hasNext());  // hasNext never checks
    expectError<ConcurrentModificationError>([&] { it->next(); }, "");
    expectError<ConcurrentModificationError>([&] { it->remove(); }, "");

    // set is not structural.
    auto it2 = list->iterator();
    it2->next();
    list->set(0, 9);
    EXPECT_EQ(it2->next().number(), 2);
}

TEST(AbstractList, DefaultIteratorEndsWithItsRangeError) {
    auto list = vectorList({1});
    auto it = list->listIterator();
    it->next();
    expectError<RangeError>([&] { it->next(); }, "Iterating beyond last element of this iteration");
    auto back = list->listIterator();
    expectError<RangeError>([&] { back->previous(); }, "Iterating before first element of this iteration");
    // The start is not validated; a cursor beyond the end fails at the first step.
    auto far = list->listIterator(5);
    EXPECT_EQ(far->nextIndex(), 5);
    expectError<RangeError>([&] { far->next(); }, "Iterating beyond last element of this iteration");
}

// Traces one cursor through a, b, c, d. Removing b after next moves it from 2 to 1. Going over c
// and back leaves it at 1, and removing c keeps it there. Inserting n gives a, n, d with the
// cursor at 2. Both remove and set need an element just returned by next or previous, and remove
// or add uses that element up.
TEST(AbstractList, IteratorRemoveRules) {
    auto list = vectorList({"a", "b", "c", "d"});
    auto it = list->listIterator();
    expectError<UninitializedError>([&] { it->remove(); }, "");
    expectError<UninitializedError>([&] { it->set("x"); }, "");
    it->next();
    it->next();  // b
    it->remove();
    EXPECT_EQ(it->nextIndex(), 1);  // after next, the cursor steps back
    expectError<UninitializedError>([&] { it->remove(); }, "");
    EXPECT_EQ(it->next().string(), "c");
    EXPECT_EQ(it->previous().string(), "c");
    it->remove();
    EXPECT_EQ(it->nextIndex(), 1);  // after previous, the cursor stays
    EXPECT_EQ(joined(*list), "a,d");

    it->add("n");
    expectError<UninitializedError>([&] { it->set("x"); }, "");
    EXPECT_EQ(it->next().string(), "d");
    it->set("D");
    it->set("DD");  // set any number of times
    EXPECT_EQ(joined(*list), "a,n,DD");
}

TEST(AbstractList, IndexSearches) {
    auto list = vectorList({"x", nullptr, "y", "x", nullptr});
    EXPECT_EQ(list->indexOf("x"), 0);
    EXPECT_EQ(list->lastIndexOf("x"), 3);
    EXPECT_EQ(list->indexOf(nullptr), 1);
    EXPECT_EQ(list->lastIndexOf(nullptr), 4);
    EXPECT_EQ(list->indexOf("z"), -1);
    EXPECT_EQ(list->lastIndexOf("z"), -1);
}

TEST(AbstractList, ClassSearchesTestTheExactClass) {
    auto a1 = std::make_shared<Base>("A1");
    auto b = std::make_shared<Derived>("B");
    auto a2 = std::make_shared<Base>("A2");
    // Holding the three lists through the interface pointer runs the same checks on three
    // implementations.
    for (orvik::collection::ListPtr list :
         {orvik::collection::ListPtr(vectorList({a1, b, a2})), orvik::collection::ListPtr(arrayList({a1, b, a2})),
          orvik::collection::ListPtr(linkedList({a1, b, a2}))}) {
        EXPECT_EQ(list->indexOfClass(&Base::staticClass()), 0);
        EXPECT_EQ(list->lastIndexOfClass(&Base::staticClass()), 2);
        EXPECT_EQ(list->indexOfClass(&Derived::staticClass()), 1);
        EXPECT_EQ(list->lastIndexOfClass(&Derived::staticClass()), 1);
        EXPECT_EQ(list->indexOfClass(&orvik::collection::ArrayList::staticClass()), -1);
        expectError<ArgumentError>([&] { list->indexOfClass(nullptr); }, "c must not be null");
        expectError<ArgumentError>([&] { list->lastIndexOfClass(nullptr); }, "c must not be null");
        // Asking for the element as Base also accepts the Derived instance, unlike the class
        // search.
        EXPECT_EQ(list->getAs<Base>(1), b);
    }
}

TEST(AbstractList, EqualityAndHashAcrossListClasses) {
    auto v = vectorList({1, "a", nullptr});
    auto a = arrayList({1, "a", nullptr});
    auto l = linkedList({1, "a", nullptr});
    // Nine pairings, so equality is tested in both directions and between different list classes,
    // along with equal hashes.
    for (const Value& x : {Value(v), Value(a), Value(l)}) {
        for (const Value& y : {Value(v), Value(a), Value(l)}) {
            EXPECT_TRUE(ObjectUtil::equals(x, y));
            EXPECT_EQ(ObjectUtil::hashCode(x), ObjectUtil::hashCode(y));
        }
    }
    // The hash starts at 1 and becomes 31 * hash + element hash at each element. Unsigned
    // arithmetic is used because overflow of a signed integer is undefined in C++.
    uint32_t expected = 1;
    for (const Value& e : {Value(1), Value("a"), Value(nullptr)}) {
        expected = 31 * expected + static_cast<uint32_t>(ObjectUtil::hashCode(e));
    }
    EXPECT_EQ(v->hashCode(), static_cast<int32_t>(expected));
    EXPECT_EQ(vectorList({})->hashCode(), 1);
    // 31 * 1 + 7 = 38, while an empty list keeps the starting 1.
    EXPECT_EQ(vectorList({7})->hashCode(), 31 + 7);

    EXPECT_FALSE(v->equals(Value(vectorList({1, "a"}))));
    EXPECT_FALSE(v->equals(Value(vectorList({1, "a", nullptr, 2}))));
    EXPECT_FALSE(v->equals(Value(vectorList({1, "b", nullptr}))));
    EXPECT_FALSE(v->equals(Value(nullptr)));
    EXPECT_FALSE(v->equals(Value("[1, a, null]")));
    EXPECT_FALSE(v->equals(Value(std::make_shared<LyingCollection>(3, 3))));  // not a List
    EXPECT_TRUE(v->equals(Value(v)));
}

// The very first step already leaves the signed range: 31 + 2147483647 = 2147483678. The list must
// therefore wrap just as the unsigned sum here does.
TEST(AbstractList, HashWrapsAt32Bits) {
    auto list = vectorList({});
    uint32_t expected = 1;
    for (int i = 0; i < 20; ++i) {
        list->add(2147483647 - i);
        expected = 31 * expected + static_cast<uint32_t>(2147483647 - i);
    }
    EXPECT_EQ(list->hashCode(), static_cast<int32_t>(expected));
}

TEST(AbstractList, RemoveRangeChecksInOrder) {
    auto list = vectorList({0, 1, 2, 3, 4});
    // Both bounds are wrong here, and the error names fromIndex, so the lower bound is tested
    // first.
    expectError<RangeError>([&] { list->removeRange(-1, 9); }, "fromIndex = -1");
    expectError<RangeError>([&] { list->removeRange(0, 6); }, "toIndex = 6");
    expectError<RangeError>([&] { list->removeRange(3, 2); }, "fromIndex(3) > toIndex(2)");
    EXPECT_EQ(list->size(), 5);
    // The upper bound is exclusive: indexes 1 and 2 go, index 3 stays.
    list->removeRange(1, 3);
    EXPECT_EQ(joined(*list), "0,3,4");
    // An empty range that starts at the size, here 3, is accepted and removes nothing.
    list->removeRange(3, 3);
    list->clear();
    EXPECT_TRUE(list->isEmpty());
}

TEST(AbstractList, AddAllAtInsertsInOrder) {
    auto list = vectorList({0, 3});
    expectError<RangeError>([&] { list->addAllAt(3, *arrayList({1})); }, "Index: 3, Size: 2");
    expectError<RangeError>([&] { list->addAllAt(-1, *arrayList({1})); }, "Index: -1, Size: 2");
    // The result tells whether the list changed, so an empty source gives false.
    EXPECT_FALSE(list->addAllAt(1, *arrayList({})));
    EXPECT_TRUE(list->addAllAt(1, *arrayList({1, 2})));
    EXPECT_EQ(joined(*list), "0,1,2,3");
    EXPECT_TRUE(list->add(4));
    EXPECT_EQ(joined(*list), "0,1,2,3,4");
}

TEST(AbstractList, ErrorMidwayLeavesEarlierChanges) {
    // The third add fails inside addAll; the two before it stay.
    auto source = arrayList({1, 2, 3});
    struct Refusing : VectorList {
        // The error thrown here surfaces from addAll, which shows that addAll inserts through this
        // virtual method, one element at a time.
        void addAt(int32_t index, const Value& value) override {
            if (value.number() == 3) throw ArgumentError("refused");
            VectorList::addAt(index, value);
        }
    };
    auto refusing = std::make_shared<Refusing>();
    expectError<ArgumentError>([&] { refusing->addAll(*source); }, "refused");
    EXPECT_EQ(joined(*refusing), "1,2");
}
