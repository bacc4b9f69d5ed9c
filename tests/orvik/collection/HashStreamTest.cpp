// Stream forms of the hash map and the hash sets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "CollectionTestSupport.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/HashSet.h"
#include "orvik/object/CloningType.h"
#include "orvik/object/ObjectInputStream.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace collection_test;
using namespace stream_test_support;
using orvik::collection::HashMap;
using orvik::collection::HashMultiSet;
using orvik::collection::HashOrderedMultiSet;
using orvik::collection::HashSet;
using orvik::object::ObjectInputStream;

namespace {

// Hand-written documents: every part is JSON text.
using Slots = std::vector<std::pair<std::string, std::string>>;

// A reference names a record by its place in serializedObjects, counted from 0, so the order in
// which records are passed decides what each number means.
std::string ref(int index) {
    return R"({"objectIndex":)" + std::to_string(index) + "}";
}

std::string joinedRecords(const std::vector<std::string>& records) {
    std::string out;
    for (const auto& r : records) out += (out.empty() ? "" : ",") + r;
    return out;
}

// A document of the given records and global keys ("name": reference, ...).
std::unique_ptr<ObjectInputStream> streamDocument(const std::vector<std::string>& records,
                                                  const std::string& globalKeys) {
    // Records and keys are pasted in as raw text, with no checking here, so a test can write
    // documents that the writer would not produce.
    return ObjectInputStream::readFromJSONString(R"({"serializedObjects":[)" + joinedRecords(records) +
                                                 R"(],"globalKeys":{)" + globalKeys + "}}");
}

// The threshold is written as 0 whatever the table length; size and load factor are parameters so
// that a test can make them disagree with the table.
std::string mapRecord(const std::string& table, int size, const std::string& loadFactor = "0.75") {
    return R"({"className":"orvik.collection::HashMap","members":{"table":)" + table + R"(,"size":)" +
           std::to_string(size) + R"(,"threshold":0,"loadFactor":)" + loadFactor + "}}";
}

std::string arrayRecord(int length, const Slots& slots) {
    std::string members = R"("arrLength":)" + std::to_string(length);
    // Slots that are not passed stay out of the record, and arrLength alone gives the length:
    // arrayRecord(2, {{"1", ref(2)}}) is an array of 2 with slot 0 absent.
    for (const auto& [key, value] : slots) members += ",\"" + key + "\":" + value;
    return R"({"className":"Array","members":{)" + members + "}}";
}

// The hash is passed apart from the key and the next link defaults to null, so an entry can be put
// under a foreign hash or into a chain of any shape.
std::string entryRecord(const std::string& key, int hash, const std::string& next = nullMarker()) {
    return R"({"className":"orvik.collection::HashMapEntry","members":{"key":)" + key + R"(,"value":"v","next":)" +
           next + R"(,"hash":)" + std::to_string(hash) + "}}";
}

// A document whose "root" is a HashMap record with the given table value
// and members, followed by the given records (indexes from 1).
std::unique_ptr<ObjectInputStream> mapDocument(const std::string& table, int size,
                                               const std::vector<std::string>& records,
                                               const std::string& loadFactor = "0.75") {
    // The map comes first as record 0, so in the calls below ref(1) is the table and ref(2) the
    // first entry.
    std::vector<std::string> all{mapRecord(table, size, loadFactor)};
    all.insert(all.end(), records.begin(), records.end());
    return streamDocument(all, R"("root":)" + ref(0));
}

}  // namespace

TEST(HashStream, HashMapStoresItsTableAndEntries) {
    auto map = HashMap::create(4);
    map->put(1, "a");
    map->put(5, "b");  // bucket 1 too: the head
    map->put(2, nullptr);
    // The map holds 3 entries and the threshold is 4 * 0.75 = 3, so this insertion doubles the
    // table to 8, and 5 moves from bucket 1 to bucket 5.
    map->put(3, "c");
    map->removeKey(2);
    auto doc = written(Value(map));
    const Json& mapRec = topRecord(doc);
    EXPECT_EQ(className(mapRec), "orvik.collection::HashMap");
    EXPECT_EQ(memberKeys(mapRec), (std::vector<std::string>{"table", "size", "threshold", "loadFactor"}));
    EXPECT_EQ(text(member(mapRec, "size")), "3");
    EXPECT_EQ(text(member(mapRec, "threshold")), "6");  // grown to 8 buckets by the fourth insertion
    EXPECT_EQ(text(member(mapRec, "loadFactor")), "0.75");

    const Json& table = record(doc, member(mapRec, "table"));
    EXPECT_EQ(className(table), "Array");
    EXPECT_EQ(text(member(table, "arrLength")), "8");
    EXPECT_EQ(text(member(table, "2")), nullMarker());  // emptied by the removal
    EXPECT_FALSE(hasMember(table, "0"));  // never assigned since the table was made
    EXPECT_FALSE(hasMember(table, "4"));
    const Json& head = record(doc, member(table, "1"));
    EXPECT_EQ(className(head), "orvik.collection::HashMapEntry");
    EXPECT_EQ(memberKeys(head), (std::vector<std::string>{"key", "value", "next", "hash"}));
    EXPECT_EQ(text(member(head, "key")), "1");
    EXPECT_EQ(text(member(head, "hash")), "1");
    const Json& five = record(doc, member(table, "5"));
    EXPECT_EQ(text(member(five, "key")), "5");
    // In 4 buckets 5 was linked in front of 1; the split at 8 buckets leaves both alone in their
    // chains.
    EXPECT_EQ(text(member(five, "next")), nullMarker());
}

TEST(HashStream, HashMapReadsBackAsStored) {
    auto map = HashMap::create(1);
    for (int k : {16, 1, 33, 2, 17}) map->put(k, "v" + std::to_string(k));
    // JSON has no NaN, so the value must survive as a marker; it never equals itself, hence the
    // isnan check below.
    map->put(nullptr, std::numeric_limits<double>::quiet_NaN());
    map->put(orvik::object::CloningType::DeepClone(), orvik::object::CloningType::NullClone());
    map->removeKey(33);
    auto back = roundTripAs<HashMap>(Value(map));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->capacity(), map->capacity());
    EXPECT_EQ(back->threshold(), map->threshold());
    EXPECT_EQ(back->loadFactor(), 0.75);
    EXPECT_EQ(back->modificationCount(), 0);
    // Iteration order depends on the table length and on the order within each chain, so both have
    // to come back for these to match.
    EXPECT_EQ(joined(*back->keySet()), joined(*map->keySet()));
    // Compared as pointers: a cloning type must come back as the one shared instance, as a key
    // that is found again and as a value.
    EXPECT_EQ(back->get(orvik::object::CloningType::DeepClone()).get(), orvik::object::CloningType::NullClone().get());
    EXPECT_TRUE(std::isnan(back->get(nullptr).number()));
    back->put(3, "new");  // a map read back grows and finds like any other
    EXPECT_EQ(back->get(17).string(), "v17");
}

TEST(HashStream, CorruptStoredMapsAreRefused) {
    using runtime::error::RangeError;
    using runtime::error::TypeError;
    const std::vector<std::string> oneEntry{arrayRecord(2, {{"1", ref(2)}}), entryRecord("1", 1)};
    // The unaltered document is accepted, so the refusals below come from what differs from it.
    auto sound = mapDocument(ref(1), 1, oneEntry)->readObjectAs<HashMap>("root");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->get(1).string(), "v");

    EXPECT_ERROR(mapDocument(ref(1), 0, {arrayRecord(0, {})})->readObject("root"), RangeError,
                 "table length 0 is not a power of two from 1 to 1073741824");
    // A bucket is found as hash & (length - 1), which reaches every slot only when the length is a
    // power of two; with 3 the mask is 2 and slot 1 is never used.
    EXPECT_ERROR(mapDocument(ref(1), 0, {arrayRecord(3, {})})->readObject("root"), RangeError,
                 "table length 3 is not a power of two from 1 to 1073741824");
    EXPECT_ERROR(mapDocument(R"("table")", 0, {})->readObject("root"), TypeError,
                 "value for key 'table' is not an Array");
    EXPECT_ERROR(mapDocument(ref(1), 0, {arrayRecord(1, {{"0", R"("text")"}})})->readObject("root"), TypeError,
                 "table slot 0 does not hold a HashMapEntry");
    // 1 & (2 - 1) is 1, so a lookup would search bucket 1 and miss an entry standing in bucket 0.
    EXPECT_ERROR(mapDocument(ref(1), 1, {arrayRecord(2, {{"0", ref(2)}}), entryRecord("1", 1)})->readObject("root"),
                 RangeError, "an entry with hash 1 stands in bucket 0 of a table of length 2");
    EXPECT_ERROR(mapDocument(ref(1), 2, oneEntry)->readObject("root"), RangeError,
                 "size 2 does not match the 1 entries of the table");
    EXPECT_ERROR(mapDocument(ref(1), 1, oneEntry, "0")->readObject("root"), runtime::error::ArgumentError,
                 "Illegal load factor: 0");
    EXPECT_ERROR(mapDocument(ref(1), 1, {arrayRecord(2, {{"1", ref(2)}}), entryRecord("1", 1, R"("x")")})
                     ->readObject("root"),
                 TypeError, "value for key 'next' is not a HashMapEntry");

    // A chain that comes back on itself, directly or after a few links: the
    // reader refuses an entry that would own itself.
    EXPECT_ERROR(mapDocument(ref(1), 1, {arrayRecord(1, {{"0", ref(2)}}), entryRecord("1", 1, ref(2))})
                     ->readObject("root"),
                 TypeError, "malformed object stream document: record 2 holds record 2, which holds it");
    // The root is record 0 and the table 1, so the links run 2, 3, 4 and back to 3; the error
    // names the record whose link closes the ring.
    EXPECT_ERROR(mapDocument(ref(1), 3,
                             {arrayRecord(1, {{"0", ref(2)}}), entryRecord("1", 1, ref(3)), entryRecord("2", 2, ref(4)),
                              entryRecord("3", 3, ref(3))})
                     ->readObject("root"),
                 TypeError, "malformed object stream document: record 4 holds record 3, which holds it");
}

TEST(HashStream, TwoStoredMapsCannotShareEntries) {
    // Two maps, records 0 and 3, each with a table of its own, records 1 and 4, but both tables
    // point at entry record 2.
    auto input = streamDocument({mapRecord(ref(1), 1), arrayRecord(1, {{"0", ref(2)}}), entryRecord("1", 1),
                                 mapRecord(ref(4), 1), arrayRecord(1, {{"0", ref(2)}})},
                                R"("a":)" + ref(0) + R"(,"b":)" + ref(3));
    // Reading a gives the entry its owner; b is read later from the same input and must not link
    // the same node into a second map.
    auto first = input->readObjectAs<HashMap>("a");
    ASSERT_TRUE(first);
    EXPECT_ERROR(input->readObject("b"), runtime::error::RangeError, "an entry in bucket 0 belongs to another map");
    // The failed read leaves the first map as it was.
    EXPECT_EQ(first->size(), 1);
}

TEST(HashStream, SetsStoreTheirInnerMap) {
    auto set = HashSet::create();
    for (int k : {16, 1, 2}) set->add(k);
    auto doc = written(Value(set));
    const Json& setRecord = topRecord(doc);
    EXPECT_EQ(className(setRecord), "orvik.collection::HashSet");
    EXPECT_EQ(memberKeys(setRecord), (std::vector<std::string>{"map"}));
    // Goes from the set's map member to that map's table; the entry in slot 1 then has the value
    // true, since the element itself is the key.
    const Json& table = record(doc, member(record(doc, member(setRecord, "map")), "table"));
    EXPECT_EQ(text(member(record(doc, member(table, "1")), "value")), "true");

    auto back = roundTripAs<HashSet>(Value(set));
    ASSERT_TRUE(back);
    // 16 hashes to 17 and lands in bucket 1 with the key 1; 1 was added later and so stands at the
    // head.
    EXPECT_EQ(joined(*back), "1,16,2");
    EXPECT_TRUE(back->equals(Value(set)));

    auto counts = HashMultiSet::create();
    counts->addCount("b", 3);
    counts->add("a");
    auto countsBack = roundTripAs<HashMultiSet>(Value(counts));
    ASSERT_TRUE(countsBack);
    EXPECT_EQ(joined(*countsBack), joined(*counts));
    EXPECT_EQ(countsBack->elementCount("b"), 3);
}

TEST(HashStream, OrderedMultisetsKeepOrderAndCounts) {
    auto set = HashOrderedMultiSet::create();
    for (const char* e : {"z", "a", "z", "m", "a", "z"}) set->add(e);
    auto doc = written(Value(set));
    const Json& setRecord = topRecord(doc);
    EXPECT_EQ(className(setRecord), "orvik.collection::HashOrderedMultiSet");
    // The counts and the order are stored as two separate members, so reading has to bring back
    // two collections that agree.
    EXPECT_EQ(memberKeys(setRecord), (std::vector<std::string>{"set", "list"}));
    EXPECT_EQ(className(record(doc, member(setRecord, "set"))), "orvik.collection::HashMultiSet");
    EXPECT_EQ(className(record(doc, member(setRecord, "list"))), "orvik.collection::ArrayList");

    auto back = roundTripAs<HashOrderedMultiSet>(Value(set));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(set)));
    EXPECT_EQ(joined(*back), "z,a,m");
    EXPECT_EQ(back->elementCount("z"), 3);
    // Two removals use up the count of 2 and free the position, so the new a goes behind m: the
    // list and the counts read back still work as a pair.
    back->remove("a");
    back->remove("a");
    back->add("a");
    EXPECT_EQ(joined(*back), "z,m,a");
}

TEST(HashStream, OrderedMultisetMembersMustHaveTheirKinds) {
    auto document = [](const std::string& set, const std::string& list) {
        return streamDocument({R"({"className":"orvik.collection::HashOrderedMultiSet","members":{"set":)" + set +
                               R"(,"list":)" + list + "}}"},
                              R"("root":)" + ref(0));
    };
    // Both members are null, and set is the one reported, so it is checked before list.
    EXPECT_ERROR(document(nullMarker(), nullMarker())->readObject("root"), runtime::error::TypeError,
                 "value for key 'set' is not a HashMultiSet");
    // The ordered multiset itself under "set" would own itself.
    EXPECT_ERROR(document(ref(0), nullMarker())->readObject("root"), runtime::error::TypeError,
                 "malformed object stream document: record 0 holds record 0, which holds it");
}
