/*
 * Checks that a view made by subList behaves the same over an array list, a linked list and a
 * plain skeleton list. Each case takes six elements a to f, opens a view on part of them, and
 * edits through the view, its iterator or the backing list. Changes made through the view must
 * appear in both and keep the view usable. A structural change made directly in the backing list
 * leaves the view stale, and it then fails with a ConcurrentModificationError.
 */
#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/RangeError.h"

using namespace collection_test;
using orvik::collection::ListPtr;
using orvik::collection::error::ConcurrentModificationError;
using orvik::object::ObjectUtil;
using runtime::error::ArgumentError;
using runtime::error::RangeError;

namespace {

// The same view behaviour holds over every kind of backing list.
class SubListOver : public ::testing::TestWithParam<int> {
protected:
    // Builds a new list on each call from the test parameter. The numbers must agree with those in
    // the instantiation below; any number other than 0 or 1 gives the VectorList.
    ListPtr six() {
        std::initializer_list<Value> values{"a", "b", "c", "d", "e", "f"};
        switch (GetParam()) {
            case 0: return arrayList(values);
            case 1: return linkedList(values);
            default: return std::make_shared<VectorList>(values);
        }
    }
};

}  // namespace

// The lambda turns the parameter into the test name suffix. A further kind of list needs a new
// value here, a case in six() and a name of its own, because gtest requires the names to be
// unique.
INSTANTIATE_TEST_SUITE_P(Lists, SubListOver, ::testing::Values(0, 1, 2), [](const auto& info) {
    return std::string(info.param == 0 ? "ArrayList" : info.param == 1 ? "LinkedList" : "Skeleton");
});

TEST_P(SubListOver, ConstructionChecksInOrder) {
    auto list = six();
    // Both bounds are wrong here, and the start is the one reported, so it is tested first.
    expectError<RangeError>([&] { list->subList(-1, 9); }, "fromIndex = -1");
    expectError<RangeError>([&] { list->subList(0, 7); }, "toIndex = 7");
    // An argument error here, a range error in removeRange, with the same text.
    expectError<ArgumentError>([&] { list->subList(3, 2); }, "fromIndex(3) > toIndex(2)");
    expectError<RangeError>([&] { list->removeRange(3, 2); }, "fromIndex(3) > toIndex(2)");
    // An empty range at the very end is valid: both bounds may equal the size.
    EXPECT_EQ(list->subList(6, 6)->size(), 0);
}

TEST_P(SubListOver, PositionsAreOffsetAndBounded) {
    auto list = six();
    // View index i stands for list index i + 1. Limits follow the view: get(3) fails although the
    // list has e at index 4, and a search for e gives -1.
    auto view = list->subList(1, 4);
    EXPECT_EQ(view->size(), 3);
    EXPECT_EQ(view->get(0).string(), "b");
    EXPECT_EQ(view->get(2).string(), "d");
    expectError<RangeError>([&] { view->get(3); }, "Index: 3, Size: 3");
    expectError<RangeError>([&] { view->get(-1); }, "Index: -1, Size: 3");
    expectError<RangeError>([&] { view->addAt(4, "x"); }, "Index: 4, Size: 3");
    expectError<RangeError>([&] { view->listIterator(4); }, "Index: 4, Size: 3");
    EXPECT_EQ(joined(*view), "b,c,d");
    EXPECT_EQ(std::dynamic_pointer_cast<runtime::Object>(view)->toString(), "[b, c, d]");
    EXPECT_EQ(view->indexOf("d"), 2);
    EXPECT_EQ(view->indexOf("e"), -1);
    EXPECT_EQ(view->lastIndexOf("b"), 0);
}

TEST_P(SubListOver, ChangesThroughTheViewShowInTheList) {
    auto list = six();
    auto view = list->subList(1, 4);
    // Each edit through the view changes its size and the list's together. The view goes from
    // b,c,d to c,d, then C,d,x, then w,C,d,x and finally w,C,d,x,y,z, with a in front and e,f
    // behind left alone.
    EXPECT_EQ(view->removeAt(0).string(), "b");
    EXPECT_EQ(view->size(), 2);
    EXPECT_EQ(list->size(), 5);
    EXPECT_EQ(view->set(0, "C").string(), "c");
    view->add("x");  // at the view's end, before e
    view->addAt(0, "w");
    EXPECT_TRUE(view->addAll(*arrayList({"y", "z"})));
    EXPECT_FALSE(view->addAll(*arrayList({})));
    EXPECT_EQ(joined(*view), "w,C,d,x,y,z");
    EXPECT_EQ(joined(*list), "a,w,C,d,x,y,z,e,f");
    EXPECT_TRUE(view->remove("x"));
    // The indices are relative to the view: with w,C,d,y,z left, 3 to 5 removes y and z.
    view->removeRange(3, 5);
    EXPECT_EQ(joined(*list), "a,w,C,d,e,f");
    view->clear();
    EXPECT_EQ(view->size(), 0);
    EXPECT_EQ(joined(*list), "a,e,f");
}

TEST_P(SubListOver, ClearRemovesTheWholeRange) {
    auto list = six();
    // The temporary view exists just for this statement, which makes it a short way to remove a
    // range from the list.
    list->subList(1, 4)->clear();
    EXPECT_EQ(joined(*list), "a,e,f");
}

TEST_P(SubListOver, SetInTheListShowsInTheView) {
    auto list = six();
    auto view = list->subList(2, 5);
    list->set(2, "C");
    EXPECT_EQ(view->get(0).string(), "C");
    EXPECT_EQ(view->size(), 3);  // set is not structural
}

TEST_P(SubListOver, StructuralChangeBehindTheViewFails) {
    auto list = six();
    auto view = list->subList(1, 4);
    list->add("g");
    expectError<ConcurrentModificationError>([&] { view->size(); }, "");
    expectError<ConcurrentModificationError>([&] { view->get(0); }, "");
    expectError<ConcurrentModificationError>([&] { view->set(0, "x"); }, "");
    expectError<ConcurrentModificationError>([&] { view->addAt(0, "x"); }, "");
    expectError<ConcurrentModificationError>([&] { view->removeAt(0); }, "");
    expectError<ConcurrentModificationError>([&] { view->listIterator(); }, "");
    expectError<ConcurrentModificationError>([&] { view->iterator(); }, "");
    expectError<ConcurrentModificationError>([&] { view->clear(); }, "");
    // The index test comes first.
    expectError<RangeError>([&] { view->get(3); }, "Index: 3, Size: 3");
    // The view cannot recover.
    expectError<ConcurrentModificationError>([&] { view->size(); }, "");
    // Six elements plus the added g: none of the failed calls inserted or removed anything.
    EXPECT_EQ(list->size(), 7);
}

TEST_P(SubListOver, ViewIteratorKeepsTheViewCurrent) {
    auto list = six();
    auto view = list->subList(1, 5);  // b c d e
    // The cursor starts before c. Removing c and adding X leaves it before d, so the walk goes on
    // with d and e and stops there, although the list still has f.
    auto it = view->listIterator(1);
    EXPECT_EQ(it->nextIndex(), 1);
    EXPECT_EQ(it->previousIndex(), 0);
    EXPECT_EQ(it->next().string(), "c");
    it->remove();
    it->add("X");
    EXPECT_EQ(it->next().string(), "d");
    it->set("D");
    EXPECT_EQ(it->next().string(), "e");
    EXPECT_FALSE(it->hasNext());
    expectError<RangeError>([&] { it->next(); }, "Iterating beyond last element");
    // size() does not fail here, so the iterator's remove and add also brought the view's own
    // counter and size up to date.
    EXPECT_EQ(view->size(), 4);
    EXPECT_EQ(joined(*view), "b,X,D,e");
    EXPECT_EQ(joined(*list), "a,b,X,D,e,f");

    auto back = view->listIterator();
    EXPECT_FALSE(back->hasPrevious());
    expectError<RangeError>([&] { back->previous(); }, "Iterating before first element");

    // The view's iterator fails fast through the backing list's iterator.
    auto stale = view->iterator();
    stale->next();
    // set does not raise the counter, so the next step still succeeds. Removing f then makes the
    // iterator fail although f lies outside the view.
    list->set(0, "A");
    stale->next();
    list->removeAt(5);
    expectError<ConcurrentModificationError>([&] { stale->next(); }, "");
}

TEST_P(SubListOver, ViewsOfViews) {
    auto list = six();
    auto outer = list->subList(1, 5);  // b c d e
    auto inner = outer->subList(1, 3);  // c d
    EXPECT_EQ(joined(*inner), "c,d");
    // The inner view covers list indices 2 to 4, end excluded. Its edit passes through the outer
    // view, which grows from 4 to 5 and stays current.
    inner->add("x");
    EXPECT_EQ(outer->size(), 5);
    EXPECT_EQ(joined(*list), "a,b,c,d,x,e,f");
    outer->add("y");  // the inner view is now stale, the outer one not
    expectError<ConcurrentModificationError>([&] { inner->size(); }, "");
    EXPECT_EQ(joined(*outer), "b,c,d,x,e,y");
}

TEST_P(SubListOver, EqualsAndHashLikeAnyList) {
    auto list = six();
    auto view = list->subList(2, 4);
    auto same = arrayList({"c", "d"});
    // Equality must hold in both directions, with the view as receiver and as argument, and equal
    // lists must have equal hash codes.
    EXPECT_TRUE(view->equals(Value(same)));
    EXPECT_TRUE(same->equals(Value(std::dynamic_pointer_cast<runtime::Object>(view))));
    EXPECT_EQ(view->hashCode(), same->hashCode());
    expectError<runtime::error::DefinitionError>([&] { view->clone(nullptr); }, "This method is not implemented");
}

TEST_P(SubListOver, AddAllAtOfAnEmptyCollectionSkipsTheCounterTest) {
    auto list = six();
    auto view = list->subList(0, 2);
    list->add("g");
    // The list has already changed behind the view, yet this returns false. The order of tests is
    // index, then empty collection, then counter, so a bad index fails even with nothing to add,
    // and the stale view is noticed once there is an element to insert.
    EXPECT_FALSE(view->addAllAt(1, *arrayList({})));
    expectError<RangeError>([&] { view->addAllAt(3, *arrayList({})); }, "Index: 3, Size: 2");
    expectError<ConcurrentModificationError>([&] { view->addAllAt(1, *arrayList({1})); }, "");
}
