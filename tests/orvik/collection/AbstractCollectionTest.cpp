/*
 * Checks what the abstract collection builds on top of an iterator and a size, using small
 * collections that each provide a different part of the contract. Operations a subclass must
 * supply fail with a definition error, optional ones with an illegal-operation error. The
 * remaining tests cover the text form, element matching, bulk changes and the conversion to an
 * array.
 */
#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/IllegalOperationError.h"

using namespace collection_test;
using orvik::object::ObjectUtil;
using runtime::error::DefinitionError;
using runtime::error::IllegalOperationError;

namespace {
constexpr const char* kNotImplemented = "This method is not implemented";
constexpr const char* kNotSupported = "This operation is not supported by this Collection";
}  // namespace

TEST(AbstractCollection, RequiredAndOptionalOperationsFailWithTheirTexts) {
    auto bare = std::make_shared<BareCollection>();
    expectError<DefinitionError>([&] { bare->iterator(); }, kNotImplemented);
    expectError<DefinitionError>([&] { bare->size(); }, kNotImplemented);
    // Comparing the collection with itself fails too, so there is no shortcut for identical
    // objects.
    expectError<DefinitionError>([&] { bare->equals(Value(bare)); }, kNotImplemented);
    expectError<DefinitionError>([&] { bare->hashCode(); }, kNotImplemented);
    expectError<DefinitionError>([&] { bare->clone(); }, kNotImplemented);
    orvik::object::CloningContext context;
    expectError<DefinitionError>([&] { bare->clone(&context); }, kNotImplemented);
    expectError<IllegalOperationError>([&] { bare->add(1); }, kNotSupported);
    // Through ObjectUtil too: the protocols are the collection's own.
    expectError<DefinitionError>([&] { ObjectUtil::hashCode(Value(bare)); }, kNotImplemented);
}

TEST(AbstractCollection, AddOfAnUnmodifiableListIsNotSupported) {
    auto fixed = std::make_shared<FixedList>(2);
    expectError<IllegalOperationError>([&] { fixed->add(1); }, kNotSupported);
    expectError<IllegalOperationError>([&] { fixed->set(0, 1); }, kNotSupported);
    expectError<IllegalOperationError>([&] { fixed->removeAt(0); }, kNotSupported);
    // The iterator's remove passes the illegal-operation error through unchanged.
    auto it = fixed->iterator();
    // The iterator is advanced first because remove refers to the element last returned.
    it->next();
    expectError<IllegalOperationError>([&] { it->remove(); }, kNotSupported);
    // Cloning is a required operation, so even this readable list reports it as missing rather
    // than unsupported.
    expectError<DefinitionError>([&] { fixed->clone(); }, kNotImplemented);
}

TEST(AbstractCollection, TextForm) {
    EXPECT_EQ(std::make_shared<FixedList>(0)->toString(), "[]");
    EXPECT_EQ(std::make_shared<FixedList>(3)->toString(), "[0, 10, 20]");
    auto list = std::make_shared<VectorList>(std::initializer_list<Value>{1, "two", true, nullptr, 2.5});
    EXPECT_EQ(list->toString(), "[1, two, true, null, 2.5]");
    auto inner = arrayList({1, 2});
    list->add(inner);
    // The list now contains itself. Its text form prints a marker in that place, as following the
    // reference would never end; the other nested list is written out in full.
    list->add(list);
    EXPECT_EQ(list->toString(), "[1, two, true, null, 2.5, [1, 2], (this Collection)]");
    EXPECT_EQ(Value(list).toString(), list->toString());
    list->clear();  // the list holds itself: break the cycle
}

TEST(AbstractCollection, ContainsMatchesNullOnlyWithNull) {
    auto list = std::make_shared<VectorList>(std::initializer_list<Value>{1, "a"});
    EXPECT_FALSE(list->contains(nullptr));
    // Numbers match by value whether given as an integer or a double, but a string is not
    // converted to a number.
    EXPECT_TRUE(list->contains(1.0));
    EXPECT_FALSE(list->contains("1"));
    list->add(nullptr);
    EXPECT_TRUE(list->contains(nullptr));
    // Undefined is distinct from null, even though the list holds a null by now.
    EXPECT_FALSE(list->contains(Value::undefined()));
}

TEST(AbstractCollection, BulkOperations) {
    auto list = std::make_shared<VectorList>(std::initializer_list<Value>{1, 2, 3, 2, 4});
    auto empty = std::make_shared<VectorList>();
    // An empty argument is contained in any list, as there is no element that could be absent.
    EXPECT_TRUE(list->containsAll(*empty));
    EXPECT_TRUE(list->containsAll(*arrayList({4, 1})));
    EXPECT_FALSE(list->containsAll(*arrayList({4, 5})));

    EXPECT_FALSE(list->removeAll(*arrayList({9})));
    // The result tells whether the list changed: the 9 is absent, but both 2s go, so it is true.
    EXPECT_TRUE(list->removeAll(*arrayList({2, 9})));
    EXPECT_EQ(joined(*list), "1,3,4");
    EXPECT_FALSE(list->retainAll(*arrayList({1, 3, 4})));
    // The elements kept stay in the list's own order, 1 before 4, not in that of the argument.
    EXPECT_TRUE(list->retainAll(*arrayList({4, 1})));
    EXPECT_EQ(joined(*list), "1,4");

    EXPECT_TRUE(list->remove(4));
    EXPECT_FALSE(list->remove(4));
    EXPECT_TRUE(list->addAll(*arrayList({5, 6})));
    EXPECT_FALSE(list->addAll(*empty));
    EXPECT_EQ(joined(*list), "1,5,6");
    list->clear();
    EXPECT_TRUE(list->isEmpty());
}

TEST(AbstractCollection, RemoveTakesOutOnlyTheFirstMatch) {
    auto list = std::make_shared<VectorList>(std::initializer_list<Value>{7, nullptr, 7, nullptr});
    EXPECT_TRUE(list->remove(nullptr));
    EXPECT_EQ(joined(*list), "7,7,null");
}

TEST(AbstractCollection, ToArrayHasExactlyTheYieldedElements) {
    struct Case {
        int32_t claimed;
        int32_t actual;
    };
    // Fewer than claimed, exactly, more (through the growth step), a claim of 0 and a negative claim.
    for (Case c : {Case{5, 2}, Case{3, 3}, Case{3, 40}, Case{0, 7}, Case{-4, 2}}) {
        // The collection reports claimed as its size but yields the numbers from 0 to actual - 1.
        // The array must follow the iterator: a claim of 5 with 2 elements gives length 2, without
        // empty places at the end.
        auto lying = std::make_shared<LyingCollection>(c.claimed, c.actual);
        auto array = lying->toArray();
        // A wrong length ends the test here, before the loop reads past the array.
        ASSERT_EQ(array->length(), static_cast<size_t>(c.actual)) << c.claimed << "/" << c.actual;
        for (int32_t i = 0; i < c.actual; ++i) EXPECT_EQ(array->get(static_cast<size_t>(i)).number(), i);
    }
}
