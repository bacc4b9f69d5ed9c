// Stream forms of the lists. Disabled until the object streams are built;
// enable them together with the streams.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CollectionTestSupport.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

using namespace collection_test;
using nlohmann::json;
using orvik::collection::ArrayList;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;

namespace {

json written(const Value& value, const std::string& key = "list") {
    ObjectOutputStream output;
    output.writeObject(value, key);
    return json::parse(output.saveToJSONString());
}

const json& record(const json& document, const json& reference) {
    return document.at("serializedObjects").at(reference.at("objectIndex").get<size_t>());
}

std::shared_ptr<ArrayList> roundTrip(const Value& value) {
    ObjectOutputStream output;
    output.writeObject(value, "list");
    auto input = ObjectInputStream::readFromJSONString(output.saveToJSONString());
    return input->readObjectAs<ArrayList>("list");
}

std::unique_ptr<ObjectInputStream> document(int size, const std::string& elementData) {
    std::string text = R"({"serializedObjects": [{"className": "orvik.collection::ArrayList", "members": {"size": )" +
                       std::to_string(size) + R"(, "elementData": )" + elementData +
                       R"(}}, {"className": "Array", "members": {"arrLength": 2, "0": "a", "1": "b"}}],
                          "globalKeys": {"list": {"objectIndex": 0}}})";
    return ObjectInputStream::readFromJSONString(text);
}

}  // namespace

TEST(ListStream, DISABLED_ArrayListStoresSizeAndTheWholeArray) {
    auto list = arrayList({1, "two", nullptr});
    json doc = written(Value(list));
    const json& listRecord = record(doc, doc.at("globalKeys").at("list"));
    EXPECT_EQ(listRecord.at("className"), "orvik.collection::ArrayList");
    const json& members = listRecord.at("members");
    EXPECT_EQ(members.size(), 2u);
    EXPECT_EQ(members.at("size"), 3);
    const json& array = record(doc, members.at("elementData"));
    EXPECT_EQ(array.at("className"), "Array");
    const json& slots = array.at("members");
    EXPECT_EQ(slots.at("arrLength"), 10);  // the capacity, not the size
    EXPECT_EQ(slots.at("0"), 1);
    EXPECT_EQ(slots.at("1"), "two");
    EXPECT_EQ(slots.at("2"), json({{"thisIsANullObject", true}}));
    for (int i = 3; i < 10; ++i) EXPECT_FALSE(slots.contains(std::to_string(i))) << i;  // unset slots write no key
}

TEST(ListStream, DISABLED_ClearedSlotsAreWrittenAsNull) {
    auto list = arrayList({1, 2, 3});
    list->clear();
    json doc = written(Value(list));
    const json& members = record(doc, doc.at("globalKeys").at("list")).at("members");
    EXPECT_EQ(members.at("size"), 0);
    const json& slots = record(doc, members.at("elementData")).at("members");
    EXPECT_EQ(slots.at("arrLength"), 10);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(slots.at(std::to_string(i)), json({{"thisIsANullObject", true}})) << i;
    EXPECT_FALSE(slots.contains("3"));
}

TEST(ListStream, DISABLED_ArrayListReadsBackWithItsCapacity) {
    auto list = arrayList({1, "two", nullptr});
    list->removeAt(0);
    list->add(4.5);
    auto back = roundTrip(Value(list));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->capacity(), 10);
    EXPECT_EQ(back->size(), 3);
    EXPECT_EQ(back->modificationCount(), 0);
    EXPECT_TRUE(back->equals(Value(list)));
    back->add(5);  // the array read back is the backing array and grows as usual
    EXPECT_EQ(back->capacity(), 10);
}

TEST(ListStream, DISABLED_SharedElementsStayShared) {
    auto inner = arrayList({"x"}, 1);
    auto list = arrayList({inner, inner});
    auto back = roundTrip(Value(list));
    ASSERT_TRUE(back);
    auto first = back->getAs<ArrayList>(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(back->getAs<ArrayList>(1), first);
    EXPECT_EQ(first->capacity(), 1);
    EXPECT_EQ(first->get(0).string(), "x");
}

TEST(ListStream, DISABLED_CorruptDocumentsFailClearly) {
    expectError<runtime::error::RangeError>([] { document(3, R"({"objectIndex": 1})")->readObject("list"); },
                                            "size 3 does not fit an elementData of length 2");
    expectError<runtime::error::RangeError>([] { document(-1, R"({"objectIndex": 1})")->readObject("list"); },
                                            "size -1 does not fit an elementData of length 2");
    expectError<runtime::error::TypeError>([] { document(0, R"("text")")->readObject("list"); },
                                           "value for key 'elementData' is not an Array");
    expectError<runtime::error::TypeError>([] { document(0, R"({"thisIsANullObject": true})")->readObject("list"); },
                                           "value for key 'elementData' is not an Array");
    auto fits = document(2, R"({"objectIndex": 1})")->readObjectAs<ArrayList>("list");
    ASSERT_TRUE(fits);
    EXPECT_EQ(joined(*fits), "a,b");
}

TEST(ListStream, DISABLED_LinkedListCannotBeWritten) {
    ObjectOutputStream output;
    expectError<runtime::error::DefinitionError>([&] { output.writeObject(Value(linkedList({1})), "list"); },
                                                 "This method is not implemented");
}
