#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CollectionTestSupport.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/HashSet.h"
#include "orvik/collection/ReverseComparator.h"
#include "orvik/collection/ReverseComparator2.h"
#include "orvik/object/CloningType.h"
#include "orvik/object/Comparator.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/random/Random.h"
#include "orvik/util/ArrayUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/String.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace collection_test;
using orvik::collection::CollectionUtil;
using orvik::collection::ReverseComparator;
using orvik::collection::ReverseComparator2;
using orvik::object::ComparatorPtr;
using orvik::object::ObjectUtil;
using orvik::random::Random;

namespace collection_util_test {

// Orders numbers by their value cut to a whole number: 1.25 and 1.5 tie.
class ByWholePart : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(ByWholePart)
public:
    int32_t compare(const Value& a, const Value& b) const override {
        return static_cast<int32_t>(a.number()) - static_cast<int32_t>(b.number());
    }
    bool equals(const Value& other) const override { return other.is<ByWholePart>(); }
    int32_t hashCode() const override { return 7; }
};

ORVIK_DEFINE_CLASS(ByWholePart, "tests.collectionutil::ByWholePart", runtime::Object,
                   .implements<orvik::object::Comparator>())

}  // namespace collection_util_test

using collection_util_test::ByWholePart;

namespace {

orvik::collection::ArrayListPtr numbers(const std::vector<double>& values) {
    auto list = orvik::collection::ArrayList::create();
    for (double v : values) list->add(v);
    return list;
}

// The stable order by plain insertion, as the reference for the merge sort.
std::vector<int> insertionSorted(std::vector<int> v, int (*cmp)(int, int)) {
    for (size_t i = 1; i < v.size(); ++i) {
        for (size_t j = i; j > 0 && cmp(v[j - 1], v[j]) > 0; --j) std::swap(v[j - 1], v[j]);
    }
    return v;
}

}  // namespace

TEST(CollectionUtilSort, NaturalOrderComparatorsAndReversal) {
    auto list = arrayList({3, 1, 2});
    CollectionUtil::sort(*list);
    EXPECT_EQ(joined(*list), "1,2,3");
    CollectionUtil::sort(*list, CollectionUtil::reverseOrder());
    EXPECT_EQ(joined(*list), "3,2,1");
    auto texts = linkedList({"b", "c", "a", "ab"});
    CollectionUtil::sort(*texts, nullptr);
    EXPECT_EQ(joined(*texts), "a,ab,b,c");
    CollectionUtil::sort(*texts, [](const Value& a, const Value& b) { return runtime::String::compare(b.string(), a.string()); });
    EXPECT_EQ(joined(*texts), "c,b,ab,a");
}

TEST(CollectionUtilSort, IsStableAndLeavesTheCounterAndIteratorsAlone) {
    auto list = numbers({2.5, 1.75, 2.25, 1.5, 0.5, 1.25, 2.75, 0.25, 1, 2, 0.75, 1.1});
    int32_t counter = list->modificationCount();
    auto it = list->iterator();
    it->next();
    CollectionUtil::sort(*list, std::make_shared<ByWholePart>());
    EXPECT_EQ(joined(*list), "0.5,0.25,0.75,1.75,1.5,1.25,1,1.1,2.5,2.25,2.75,2");
    EXPECT_EQ(list->modificationCount(), counter);
    EXPECT_EQ(it->next().number(), 0.25);

    auto single = arrayList({"x"});
    CollectionUtil::sort(*single);
    EXPECT_EQ(joined(*single), "x");
}

TEST(CollectionUtilSort, MatchesTheStableReferenceOnRandomInput) {
    Random rnd(12345);
    int (*byTens)(int, int) = [](int a, int b) { return a / 10 - b / 10; };
    for (int n = 0; n <= 70; ++n) {
        std::vector<int> input;
        for (int i = 0; i < n; ++i) input.push_back(static_cast<int>(rnd.nextUnsignedInteger() % 50));
        std::vector<int> sorted = input;
        CollectionUtil::sortVector(sorted, byTens);
        EXPECT_EQ(sorted, insertionSorted(input, byTens)) << n;
    }
}

TEST(CollectionUtilSort, EndsAndKeepsEveryElementWhateverTheComparatorAnswers) {
    std::vector<CollectionUtil::CompareFunction> liars = {
        [](const Value&, const Value&) { return 1; },
        [](const Value&, const Value&) { return -1; },
        // Rock, paper, scissors: a cycle, no order at all.
        [](const Value& a, const Value& b) {
            int x = static_cast<int>(a.number()) % 3;
            int y = static_cast<int>(b.number()) % 3;
            return x == y ? 0 : (x + 1) % 3 == y ? -1 : 1;
        },
        // Not even antisymmetric.
        [](const Value& a, const Value& b) { return (static_cast<int>(a.number()) * 7 + static_cast<int>(b.number()) * 13) % 5 - 2; },
    };
    for (size_t k = 0; k < liars.size(); ++k) {
        std::vector<double> values;
        for (int i = 0; i < 300; ++i) values.push_back((i * 37) % 300);
        auto first = numbers(values);
        auto second = numbers(values);
        CollectionUtil::sort(*first, liars[k]);
        CollectionUtil::sort(*second, liars[k]);
        EXPECT_EQ(joined(*first), joined(*second)) << k;
        auto sortedBack = numbers(values);
        CollectionUtil::sort(*sortedBack);
        auto result = std::static_pointer_cast<orvik::collection::ArrayList>(first->clone());
        CollectionUtil::sort(*result);
        EXPECT_EQ(joined(*result), joined(*sortedBack)) << k;  // the same elements, each once
    }
}

TEST(CollectionUtilSort, AFailingComparisonLeavesTheListAsItWas) {
    auto list = arrayList({2, nullptr, 1});
    EXPECT_ERROR(CollectionUtil::sort(*list), runtime::error::TypeError,
                 "objects can not be compared - o1: 2, o2: null");
    EXPECT_EQ(joined(*list), "2,null,1");
}

TEST(CollectionUtil, BinarySearch) {
    auto list = arrayList({1, 3, 5, 7});
    auto natural = CollectionUtil::reverseOrder(CollectionUtil::reverseOrder());
    EXPECT_EQ(CollectionUtil::binarySearch(*arrayList({}), 4, natural), -1);
    EXPECT_EQ(CollectionUtil::binarySearch(*list, 0, natural), -1);
    EXPECT_EQ(CollectionUtil::binarySearch(*list, 9, natural), -5);
    EXPECT_EQ(CollectionUtil::binarySearch(*list, 4, natural), -3);
    EXPECT_EQ(CollectionUtil::binarySearch(*list, 5, natural), 2);

    using orvik::object::CloningType;
    auto constants = arrayList({CloningType::NullClone(), CloningType::ShallowClone(), CloningType::DeepClone()});
    EXPECT_EQ(CollectionUtil::binarySearch(*constants, CloningType::DeepClone()), 2);
    EXPECT_ERROR(CollectionUtil::binarySearch(*list, 5), runtime::error::TypeError,
                 "binarySearch needs Comparable elements and key - element: 3, key: 5");
}

TEST(CollectionUtil, ShuffleDrawsNMinusOneNumbersLikeTheArrayShuffle) {
    for (int n : {0, 1, 2, 4, 5, 9}) {
        std::vector<Value> values;
        for (int i = 0; i < n; ++i) values.push_back(Value(i));
        auto array = std::make_shared<runtime::Array>(values);
        Random arrayRandom(99);
        orvik::util::ArrayUtil::shuffle(*array, &arrayRandom);
        std::string expected;
        for (const Value& v : array->items()) expected += (expected.empty() ? "" : ",") + v.toString();

        for (bool linked : {false, true}) {
            std::shared_ptr<orvik::collection::List> list;
            if (linked) {
                list = linkedList({});
            } else {
                list = arrayList({});
            }
            for (const Value& v : values) list->add(v);
            Random rnd(99);
            CollectionUtil::shuffle(*list, &rnd);
            EXPECT_EQ(joined(*list), expected) << n << (linked ? " linked" : " array");
            Random drawn(99);
            for (int i = 1; i < n; ++i) drawn.nextUnsignedInteger();
            EXPECT_EQ(rnd.seed(), drawn.seed()) << n;
        }
    }
    // Two elements change places exactly when the single draw is even.
    Random peek(5);
    bool even = peek.nextUnsignedInteger() % 2 == 0;
    auto pair = arrayList({"a", "b"});
    Random rnd(5);
    CollectionUtil::shuffle(*pair, &rnd);
    EXPECT_EQ(joined(*pair), even ? "b,a" : "a,b");
}

TEST(CollectionUtil, Swap) {
    auto list = arrayList({"a", "b", "c"});
    CollectionUtil::swap(*list, 0, 2);
    EXPECT_EQ(joined(*list), "c,b,a");
    EXPECT_ERROR(CollectionUtil::swap(*list, 0, 3), runtime::error::RangeError, "Index: 3, Size: 3");
    EXPECT_EQ(joined(*list), "c,b,a");
}

TEST(CollectionUtil, Disjoint) {
    auto list = arrayList({1, 2});
    auto set = orvik::collection::HashSet::create();
    EXPECT_TRUE(CollectionUtil::disjoint(*list, *set));
    EXPECT_TRUE(CollectionUtil::disjoint(*set, *set));
    EXPECT_FALSE(CollectionUtil::disjoint(*list, *list));
    set->add(3);
    EXPECT_TRUE(CollectionUtil::disjoint(*set, *list));
    set->add(2);
    EXPECT_FALSE(CollectionUtil::disjoint(*set, *list));
    EXPECT_FALSE(CollectionUtil::disjoint(*list, *set));
}

TEST(CollectionUtil, FindByClassCountsSubclasses) {
    auto a = std::make_shared<Base>("A");
    auto b = std::make_shared<Derived>("B");
    auto list = arrayList({nullptr, 1, b, a});
    EXPECT_EQ(CollectionUtil::findObjectOfClass(&Base::staticClass(), *list).get(), b.get());
    EXPECT_EQ(CollectionUtil::findObjectOfClass<Derived>(*linkedList({a, b})), b);
    EXPECT_TRUE(CollectionUtil::findObjectOfClass(&orvik::collection::HashSet::staticClass(), *list).isNull());

    auto all = CollectionUtil::findAllObjectsOfClass(&Base::staticClass(), *linkedList({a, 2, b}));
    ASSERT_TRUE(std::dynamic_pointer_cast<orvik::collection::ArrayList>(all));
    EXPECT_EQ(joined(*all), "A,B");
    auto result = arrayList({"kept"});
    EXPECT_EQ(CollectionUtil::findAllObjectsOfClass(&Derived::staticClass(), *list, result), result);
    EXPECT_EQ(joined(*result), "kept,B");
    EXPECT_EQ(CollectionUtil::findAllObjectsOfClass(&orvik::collection::HashSet::staticClass(), *list)->size(), 0);
    EXPECT_ERROR(CollectionUtil::findObjectOfClass(nullptr, *list), runtime::error::ArgumentError, "c must not be null");
}

TEST(ReverseComparators, ReversingAndEquality) {
    ComparatorPtr shared = CollectionUtil::reverseOrder();
    EXPECT_EQ(CollectionUtil::reverseOrder(nullptr), shared);
    EXPECT_EQ(shared, ReverseComparator::REVERSE_ORDER());
    EXPECT_TRUE(ObjectUtil::equals(Value(ReverseComparator::REVERSE_ORDER()), Value(ReverseComparator::REVERSE_ORDER())));
    EXPECT_EQ(shared->compare(1, 3), 2);

    ComparatorPtr natural = std::make_shared<ByWholePart>();
    ComparatorPtr reversed = CollectionUtil::reverseOrder(natural);
    EXPECT_EQ(CollectionUtil::reverseOrder(reversed), natural);
    EXPECT_EQ(reversed->compare(1, 3), 2);
    auto again = CollectionUtil::reverseOrder(CollectionUtil::reverseOrder(reversed));
    EXPECT_NE(again, reversed);
    EXPECT_TRUE(ObjectUtil::equals(Value(std::dynamic_pointer_cast<runtime::Object>(again)),
                                   Value(std::dynamic_pointer_cast<runtime::Object>(reversed))));

    auto one = std::make_shared<ReverseComparator2>(natural);
    auto two = std::make_shared<ReverseComparator2>(std::make_shared<ByWholePart>());
    EXPECT_TRUE(one->equals(Value(two)));
    EXPECT_EQ(one->hashCode(), two->hashCode());
    EXPECT_EQ(one->hashCode(), 7 ^ static_cast<int32_t>(0x80000000u));
    EXPECT_FALSE(one->equals(Value(ReverseComparator::REVERSE_ORDER())));

    // REVERSE_ORDER is not unwrapped: reversing it wraps it.
    auto wrapped = std::dynamic_pointer_cast<ReverseComparator2>(CollectionUtil::reverseOrder(shared));
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->comparator(), shared);
    EXPECT_FALSE(ReverseComparator::REVERSE_ORDER()->equals(Value(wrapped)));
    EXPECT_EQ(ReverseComparator::REVERSE_ORDER()->hashCode(),
              runtime::String::hashCode(ObjectUtil::memoryHashString(Value(ReverseComparator::REVERSE_ORDER())).string()));
    EXPECT_ERROR(ReverseComparator2(nullptr), runtime::error::ArgumentError, "comparator must not be null");
}
