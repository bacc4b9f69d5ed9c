// Stream forms of the hash map and the hash sets. Disabled until the object
// streams are built; enable them together with the streams.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "CollectionTestSupport.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/HashSet.h"
#include "orvik/object/CloningType.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace collection_test;
using json = nlohmann::ordered_json;
using orvik::collection::HashMap;
using orvik::collection::HashMultiSet;
using orvik::collection::HashOrderedMultiSet;
using orvik::collection::HashSet;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;

namespace {

json written(const Value& value) {
    ObjectOutputStream output;
    output.writeObject(value, "root");
    return json::parse(output.saveToJSONString());
}

const json& record(const json& document, const json& reference) {
    return document.at("serializedObjects").at(reference.at("objectIndex").get<size_t>());
}

template <class T>
std::shared_ptr<T> roundTrip(const Value& value) {
    ObjectOutputStream output;
    output.writeObject(value, "root");
    auto input = ObjectInputStream::readFromJSONString(output.saveToJSONString());
    return input->readObjectAs<T>("root");
}

std::vector<std::string> keysIn(const json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

const json kNull = {{"thisIsANullObject", true}};

// A document whose "root" is a HashMap record with the given table value
// and members, followed by the given records (indexes from 1).
std::unique_ptr<ObjectInputStream> mapDocument(const json& table, int size, const json& records,
                                               double loadFactor = 0.75) {
    json objects = json::array();
    objects.push_back({{"className", "orvik.collection::HashMap"},
                       {"members", {{"table", table}, {"size", size}, {"threshold", 0}, {"loadFactor", loadFactor}}}});
    for (const auto& r : records) objects.push_back(r);
    json document = {{"serializedObjects", objects}, {"globalKeys", {{"root", {{"objectIndex", 0}}}}}};
    return ObjectInputStream::readFromJSONString(document.dump());
}

json ref(int index) {
    return {{"objectIndex", index}};
}

json arrayRecord(int length, const json& slots) {
    json members = {{"arrLength", length}};
    for (const auto& item : slots.items()) members[item.key()] = item.value();
    return {{"className", "Array"}, {"members", members}};
}

json entryRecord(const json& key, int hash, const json& next = kNull) {
    return {{"className", "orvik.collection::HashMapEntry"},
            {"members", {{"key", key}, {"value", "v"}, {"next", next}, {"hash", hash}}}};
}

}  // namespace

TEST(HashStream, HashMapStoresItsTableAndEntries) {
    auto map = std::make_shared<HashMap>(4);
    map->put(1, "a");
    map->put(5, "b");  // bucket 1 too: the head
    map->put(2, nullptr);
    map->put(3, "c");
    map->removeKey(2);
    json doc = written(Value(map));
    const json& mapRecord = record(doc, doc.at("globalKeys").at("root"));
    EXPECT_EQ(mapRecord.at("className"), "orvik.collection::HashMap");
    const json& members = mapRecord.at("members");
    EXPECT_EQ(keysIn(members), (std::vector<std::string>{"table", "size", "threshold", "loadFactor"}));
    EXPECT_EQ(members.at("size"), 3);
    EXPECT_EQ(members.at("threshold"), 6);  // grown to 8 buckets by the fourth insertion
    EXPECT_EQ(members.at("loadFactor"), 0.75);

    const json& table = record(doc, members.at("table"));
    EXPECT_EQ(table.at("className"), "Array");
    const json& slots = table.at("members");
    EXPECT_EQ(slots.at("arrLength"), 8);
    EXPECT_EQ(slots.at("2"), kNull);  // emptied by the removal
    EXPECT_FALSE(slots.contains("0"));  // never assigned since the table was made
    EXPECT_FALSE(slots.contains("4"));
    const json& head = record(doc, slots.at("1"));
    EXPECT_EQ(head.at("className"), "orvik.collection::HashMapEntry");
    EXPECT_EQ(keysIn(head.at("members")), (std::vector<std::string>{"key", "value", "next", "hash"}));
    EXPECT_EQ(head.at("members").at("key"), 1);
    EXPECT_EQ(head.at("members").at("hash"), 1);
    EXPECT_EQ(record(doc, slots.at("5")).at("members").at("key"), 5);
    EXPECT_EQ(record(doc, slots.at("5")).at("members").at("next"), kNull);
}

TEST(HashStream, HashMapReadsBackAsStored) {
    auto map = std::make_shared<HashMap>(1);
    for (int k : {16, 1, 33, 2, 17}) map->put(k, "v" + std::to_string(k));
    map->put(nullptr, std::numeric_limits<double>::quiet_NaN());
    map->put(orvik::object::CloningType::DeepClone(), orvik::object::CloningType::NullClone());
    map->removeKey(33);
    auto back = roundTrip<HashMap>(Value(map));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->capacity(), map->capacity());
    EXPECT_EQ(back->threshold(), map->threshold());
    EXPECT_EQ(back->loadFactor(), 0.75);
    EXPECT_EQ(back->modificationCount(), 0);
    EXPECT_EQ(joined(*back->keySet()), joined(*map->keySet()));
    EXPECT_EQ(back->get(orvik::object::CloningType::DeepClone()).get(), orvik::object::CloningType::NullClone().get());
    EXPECT_TRUE(std::isnan(back->get(nullptr).number()));
    back->put(3, "new");  // a map read back grows and finds like any other
    EXPECT_EQ(back->get(17).string(), "v17");
}

TEST(HashStream, CorruptStoredMapsAreRefused) {
    using runtime::error::RangeError;
    using runtime::error::TypeError;
    json oneEntry = json::array({arrayRecord(2, {{"1", ref(2)}}), entryRecord(1, 1)});
    auto sound = mapDocument(ref(1), 1, oneEntry)->readObjectAs<HashMap>("root");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->get(1).string(), "v");

    EXPECT_ERROR(mapDocument(ref(1), 0, json::array({arrayRecord(0, json::object())}))->readObject("root"), RangeError,
                 "table length 0 is not a power of two from 1 to 1073741824");
    EXPECT_ERROR(mapDocument(ref(1), 0, json::array({arrayRecord(3, json::object())}))->readObject("root"), RangeError,
                 "table length 3 is not a power of two from 1 to 1073741824");
    EXPECT_ERROR(mapDocument("table", 0, json::array())->readObject("root"), TypeError,
                 "value for key 'table' is not an Array");
    EXPECT_ERROR(mapDocument(ref(1), 0, json::array({arrayRecord(1, {{"0", "text"}})}))->readObject("root"), TypeError,
                 "table slot 0 does not hold a HashMapEntry");
    EXPECT_ERROR(mapDocument(ref(1), 1, json::array({arrayRecord(2, {{"0", ref(2)}}), entryRecord(1, 1)}))
                     ->readObject("root"),
                 RangeError, "an entry with hash 1 stands in bucket 0 of a table of length 2");
    EXPECT_ERROR(mapDocument(ref(1), 2, oneEntry)->readObject("root"), RangeError,
                 "size 2 does not match the 1 entries of the table");
    EXPECT_ERROR(mapDocument(ref(1), 1, oneEntry, 0)->readObject("root"), runtime::error::ArgumentError,
                 "Illegal load factor: 0");
    EXPECT_ERROR(mapDocument(ref(1), 1, json::array({arrayRecord(2, {{"1", ref(2)}}), entryRecord(1, 1, "x")}))
                     ->readObject("root"),
                 TypeError, "value for key 'next' is not a HashMapEntry");

    // A chain that comes back on itself, directly or after a few links.
    EXPECT_ERROR(mapDocument(ref(1), 1, json::array({arrayRecord(1, {{"0", ref(2)}}), entryRecord(1, 1, ref(2))}))
                     ->readObject("root"),
                 RangeError, "the chain of bucket 0 is cyclic");
    EXPECT_ERROR(mapDocument(ref(1), 3,
                             json::array({arrayRecord(1, {{"0", ref(2)}}), entryRecord(1, 1, ref(3)),
                                          entryRecord(2, 2, ref(4)), entryRecord(3, 3, ref(3))}))
                     ->readObject("root"),
                 RangeError, "the chain of bucket 0 is cyclic");
}

TEST(HashStream, TwoStoredMapsCannotShareEntries) {
    json objects = json::array();
    for (int m = 0; m < 2; ++m) {
        objects.push_back({{"className", "orvik.collection::HashMap"},
                           {"members", {{"table", ref(m == 0 ? 1 : 4)}, {"size", 1}, {"threshold", 0}, {"loadFactor", 0.75}}}});
        if (m == 0) {
            objects.push_back(arrayRecord(1, {{"0", ref(2)}}));
            objects.push_back(entryRecord(1, 1));
        } else {
            objects.push_back(arrayRecord(1, {{"0", ref(2)}}));
        }
    }
    json document = {{"serializedObjects", objects}, {"globalKeys", {{"a", ref(0)}, {"b", ref(3)}}}};
    auto input = ObjectInputStream::readFromJSONString(document.dump());
    auto first = input->readObjectAs<HashMap>("a");
    ASSERT_TRUE(first);
    EXPECT_ERROR(input->readObject("b"), runtime::error::RangeError, "an entry in bucket 0 belongs to another map");
    EXPECT_EQ(first->size(), 1);
}

TEST(HashStream, SetsStoreTheirInnerMap) {
    auto set = std::make_shared<HashSet>();
    for (int k : {16, 1, 2}) set->add(k);
    json doc = written(Value(set));
    const json& setRecord = record(doc, doc.at("globalKeys").at("root"));
    EXPECT_EQ(setRecord.at("className"), "orvik.collection::HashSet");
    EXPECT_EQ(keysIn(setRecord.at("members")), (std::vector<std::string>{"map"}));
    const json& table = record(doc, record(doc, setRecord.at("members").at("map")).at("members").at("table"));
    EXPECT_EQ(record(doc, table.at("members").at("1")).at("members").at("value"), true);

    auto back = roundTrip<HashSet>(Value(set));
    ASSERT_TRUE(back);
    EXPECT_EQ(joined(*back), "1,16,2");
    EXPECT_TRUE(back->equals(Value(set)));

    auto counts = std::make_shared<HashMultiSet>();
    counts->addCount("b", 3);
    counts->add("a");
    auto countsBack = roundTrip<HashMultiSet>(Value(counts));
    ASSERT_TRUE(countsBack);
    EXPECT_EQ(joined(*countsBack), joined(*counts));
    EXPECT_EQ(countsBack->elementCount("b"), 3);
}

TEST(HashStream, OrderedMultisetsKeepOrderAndCounts) {
    auto set = std::make_shared<HashOrderedMultiSet>();
    for (const char* e : {"z", "a", "z", "m", "a", "z"}) set->add(e);
    json doc = written(Value(set));
    const json& setRecord = record(doc, doc.at("globalKeys").at("root"));
    EXPECT_EQ(setRecord.at("className"), "orvik.collection::HashOrderedMultiSet");
    EXPECT_EQ(keysIn(setRecord.at("members")), (std::vector<std::string>{"set", "list"}));
    EXPECT_EQ(record(doc, setRecord.at("members").at("set")).at("className"), "orvik.collection::HashMultiSet");
    EXPECT_EQ(record(doc, setRecord.at("members").at("list")).at("className"), "orvik.collection::ArrayList");

    auto back = roundTrip<HashOrderedMultiSet>(Value(set));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(set)));
    EXPECT_EQ(joined(*back), "z,a,m");
    EXPECT_EQ(back->elementCount("z"), 3);
    back->remove("a");
    back->remove("a");
    back->add("a");
    EXPECT_EQ(joined(*back), "z,m,a");
}

TEST(HashStream, OrderedMultisetMembersMustHaveTheirKinds) {
    auto document = [](const json& set, const json& list) {
        json objects = json::array({{{"className", "orvik.collection::HashOrderedMultiSet"},
                                     {"members", {{"set", set}, {"list", list}}}}});
        json doc = {{"serializedObjects", objects}, {"globalKeys", {{"root", ref(0)}}}};
        return ObjectInputStream::readFromJSONString(doc.dump());
    };
    EXPECT_ERROR(document(kNull, kNull)->readObject("root"), runtime::error::TypeError,
                 "value for key 'set' is not a HashMultiSet");
    EXPECT_ERROR(document(ref(0), kNull)->readObject("root"), runtime::error::TypeError,
                 "value for key 'set' is not a HashMultiSet");
}
