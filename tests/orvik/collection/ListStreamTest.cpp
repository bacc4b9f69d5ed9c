// Stream forms of the lists.
#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/StreamTestSupport.h"

using namespace collection_test;
using namespace stream_test_support;
using orvik::collection::ArrayList;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;

namespace {

// Builds a stream document by hand so that a test can state a size and an elementData that do not
// match. Object 0 is the list, reached under the key "list", and object 1 is an array holding a
// and b. The elementData text is inserted as raw JSON: a reference to object 1, a quoted string
// and a null marker are all possible.
std::unique_ptr<ObjectInputStream> document(int size, const std::string& elementData) {
    std::string text = R"({"serializedObjects": [{"className": "orvik.collection::ArrayList", "members": {"size": )" +
                       std::to_string(size) + R"(, "elementData": )" + elementData +
                       R"(}}, {"className": "Array", "members": {"arrLength": 2, "0": "a", "1": "b"}}],
                          "globalKeys": {"list": {"objectIndex": 0}}})";
    return ObjectInputStream::readFromJSONString(text);
}

}  // namespace

TEST(ListStream, ArrayListStoresSizeAndTheWholeArray) {
    auto list = arrayList({1, "two", nullptr});
    auto doc = written(Value(list));
    const Json& listRecord = topRecord(doc);
    EXPECT_EQ(className(listRecord), "orvik.collection::ArrayList");
    // The comparison is of ordered vectors, so the order in which the members are written counts
    // as well as their names.
    EXPECT_EQ(memberKeys(listRecord), (std::vector<std::string>{"size", "elementData"}));
    EXPECT_EQ(text(member(listRecord, "size")), "3");
    // The member holds a reference, not the array itself, so the array's own record has to be
    // looked up in the document.
    const Json& array = record(doc, member(listRecord, "elementData"));
    EXPECT_EQ(className(array), "Array");
    EXPECT_EQ(text(member(array, "arrLength")), "10");  // the capacity, not the size
    EXPECT_EQ(text(member(array, "0")), "1");
    EXPECT_EQ(text(member(array, "1")), R"("two")");
    EXPECT_EQ(text(member(array, "2")), nullMarker());
    for (int i = 3; i < 10; ++i) EXPECT_FALSE(hasMember(array, std::to_string(i))) << i;  // unset slots write no key
}

// clear sets the used slots to null instead of making them unset. Keys 0 to 2 therefore stay in
// the document with null values although the size is 0, while slot 3, never filled, has no key.
TEST(ListStream, ClearedSlotsAreWrittenAsNull) {
    auto list = arrayList({1, 2, 3});
    list->clear();
    auto doc = written(Value(list));
    const Json& listRecord = topRecord(doc);
    EXPECT_EQ(text(member(listRecord, "size")), "0");
    const Json& array = record(doc, member(listRecord, "elementData"));
    EXPECT_EQ(text(member(array, "arrLength")), "10");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(member(array, std::to_string(i))), nullMarker()) << i;
    EXPECT_FALSE(hasMember(array, "3"));
}

TEST(ListStream, ArrayListReadsBackWithItsCapacity) {
    auto list = arrayList({1, "two", nullptr});
    // Leaves "two", null and 4.5, so the list written has been edited since it was built.
    list->removeAt(0);
    list->add(4.5);
    auto back = roundTripAs<ArrayList>(Value(list));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->capacity(), 10);
    EXPECT_EQ(back->size(), 3);
    // The counter is not carried over: the list read back starts at 0 although the source has been
    // modified.
    EXPECT_EQ(back->modificationCount(), 0);
    EXPECT_TRUE(back->equals(Value(list)));
    back->add(5);  // the array read back is the backing array and grows as usual
    EXPECT_EQ(back->capacity(), 10);
}

TEST(ListStream, SharedElementsStayShared) {
    // The inner list is built with capacity 1, which differs from the 10 seen elsewhere, so the
    // check below proves that the capacity was read and not set to a default.
    auto inner = arrayList({"x"}, 1);
    auto list = arrayList({inner, inner});
    auto back = roundTripAs<ArrayList>(Value(list));
    ASSERT_TRUE(back);
    auto first = back->getAs<ArrayList>(0);
    ASSERT_TRUE(first);
    // Both positions must give the same object. Two equal but separate lists would fail this
    // pointer comparison.
    EXPECT_EQ(back->getAs<ArrayList>(1), first);
    EXPECT_EQ(first->capacity(), 1);
    EXPECT_EQ(first->get(0).string(), "x");
}

TEST(ListStream, CorruptDocumentsFailClearly) {
    expectError<runtime::error::RangeError>([] { document(3, R"({"objectIndex": 1})")->readObject("list"); },
                                            "size 3 does not fit an elementData of length 2");
    expectError<runtime::error::RangeError>([] { document(-1, R"({"objectIndex": 1})")->readObject("list"); },
                                            "size -1 does not fit an elementData of length 2");
    // The type of elementData is tested even at size 0, where no element would be read from it. A
    // null object is refused in the same way as a string.
    expectError<runtime::error::TypeError>([] { document(0, R"("text")")->readObject("list"); },
                                           "value for key 'elementData' is not an Array");
    expectError<runtime::error::TypeError>([] { document(0, R"({"thisIsANullObject": true})")->readObject("list"); },
                                           "value for key 'elementData' is not an Array");
    // A size equal to the array length is the upper limit that is still accepted.
    auto fits = document(2, R"({"objectIndex": 1})")->readObjectAs<ArrayList>("list");
    ASSERT_TRUE(fits);
    EXPECT_EQ(joined(*fits), "a,b");
}

// The refusal of the list's own writeObject comes through unchanged when the list is written by
// way of the stream.
TEST(ListStream, LinkedListCannotBeWritten) {
    ObjectOutputStream output;
    expectError<runtime::error::DefinitionError>([&] { output.writeObject(Value(linkedList({1})), "list"); },
                                                 "This method is not implemented");
}
