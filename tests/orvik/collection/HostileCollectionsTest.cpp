// Stored collections found by fuzzing that were accepted and broke later,
// each as a small document: now refused with an error that names the fault,
// while the stored forms the system writes read as before.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashMultiSet.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/object/ObjectInputStream.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using orvik::collection::ArrayList;
using orvik::collection::HashMap;
using orvik::collection::HashMultiSet;
using orvik::collection::HashOrderedMultiSet;
using orvik::collection::TreeMap;
using orvik::object::ObjectInputStream;
using runtime::Value;
using runtime::error::RangeError;
using runtime::error::TypeError;

namespace {

std::string ref(size_t i) {
    return R"({"objectIndex":)" + std::to_string(i) + "}";
}
const std::string kNull = R"({"thisIsANullObject":true})";

std::string record(const std::string& className, const std::string& members) {
    return R"({"className":")" + className + R"(","members":{)" + members + "}}";
}

// By default the one global key "value" points at record 0, so the object under test goes first; a
// test with two roots passes its own keys.
std::unique_ptr<ObjectInputStream> reader(const std::vector<std::string>& records,
                                          const std::string& globals = R"("value":{"objectIndex":0})") {
    std::string joined;
    for (const std::string& r : records) joined += (joined.empty() ? "" : ",") + r;
    return ObjectInputStream::readFromJSONString(R"({"serializedObjects":[)" + joined + R"(],"globalKeys":{)" +
                                                 globals + "}}");
}

// The hash is given by hand and not worked out from the key, so that a test can store one that
// does not belong to it.
struct StoredEntry {
    std::string key;  // JSON
    int32_t hash;
};

// A stored hash map (record 0, its table record 1, entries from record 2)
// with the entries in the buckets their stored hashes name, in the order given.
std::vector<std::string> mapRecords(const std::vector<StoredEntry>& entries, int32_t capacity, int32_t threshold,
                                    const std::string& loadFactor = "0.75", int32_t size = -1) {
    std::map<int32_t, std::vector<size_t>> buckets;
    // The same rule as the map's own: the low bits of the hash pick the bucket, with capacity a
    // power of two. 17 & 15 gives bucket 1.
    for (size_t i = 0; i < entries.size(); ++i) buckets[entries[i].hash & (capacity - 1)].push_back(i);
    std::vector<std::string> records;
    records.push_back(record("orvik.collection::HashMap",
                             R"("table":)" + ref(1) + R"(,"size":)" +
                                 std::to_string(size < 0 ? static_cast<int32_t>(entries.size()) : size) +
                                 R"(,"threshold":)" + std::to_string(threshold) + R"(,"loadFactor":)" + loadFactor));
    std::string table = R"("arrLength":)" + std::to_string(capacity);
    std::vector<std::string> next(entries.size(), kNull);
    for (const auto& [bucket, chain] : buckets) {
        // The bucket points at its first entry, and each entry before the last gets the record of
        // its follower. Two entries with hash 103 in 16 buckets share bucket 7: the table refers
        // to record 2, whose next is record 3.
        table += ",\"" + std::to_string(bucket) + "\":" + ref(2 + chain.front());
        for (size_t k = 1; k < chain.size(); ++k) next[chain[k - 1]] = ref(2 + chain[k]);
    }
    records.push_back(record("Array", table));
    for (size_t i = 0; i < entries.size(); ++i) {
        // Every entry has the value 1, a text that the multiset test relies on to find and replace
        // the count.
        records.push_back(record("orvik.collection::HashMapEntry", R"("key":)" + entries[i].key +
                                                                       R"(,"value":1,"next":)" + next[i] +
                                                                       R"(,"hash":)" + std::to_string(entries[i].hash)));
    }
    return records;
}

TEST(HostileCollections, LoadFactorsThatGrowOnEveryInsertionAreRefused) {
    // Finding 3: 0.4 doubled the table on every insertion (660 MB after 20).
    EXPECT_ERROR(reader(mapRecords({}, 16, 0, "0.4"))->readObject("value"), runtime::error::ArgumentError,
                 "Illegal load factor: 0.4");
    EXPECT_ERROR(reader(mapRecords({}, 16, 0, "0.74"))->readObject("value"), runtime::error::ArgumentError,
                 "Illegal load factor: 0.74");
    // The stored threshold has to match length times load factor: 16 * 0.75 is 12, not 5.
    EXPECT_ERROR(reader(mapRecords({}, 16, 5))->readObject("value"), RangeError,
                 "threshold 5 does not follow from a table of length 16 and load factor 0.75");
    // 64 * 0.75 is 48; with this value the table would in practice not grow, and its chains would
    // get longer and longer.
    EXPECT_ERROR(reader(mapRecords({}, 64, 2147483647))->readObject("value"), RangeError,
                 "threshold 2147483647 does not follow from a table of length 64 and load factor 0.75");
    // The game's maps grow as before: 16 buckets to 32 at the 13th entry,
    // and a map of one bucket through 2, 4, 4 and 8.
    auto map = reader(mapRecords({}, 16, 12))->readObjectAs<HashMap>("value");
    for (int k = 0; k < 12; ++k) map->put(k, k);
    EXPECT_EQ(map->capacity(), 16);
    // The table doubles when the size before an insertion has reached the threshold: 12 entries
    // against 12 here, so the 13th brings 32 buckets and a threshold of 32 * 0.75 = 24.
    map->put(12, 12);
    EXPECT_EQ(map->capacity(), 32);
    EXPECT_EQ(map->threshold(), 24);
    auto small = reader(mapRecords({}, 1, 0))->readObjectAs<HashMap>("value");
    std::vector<int32_t> capacities;
    // The threshold starts at 0, so the first insertion doubles to 2 buckets (threshold 1), the
    // second to 4 (threshold 3), the third finds 2 entries and fits, and the fourth finds 3 and
    // doubles to 8.
    for (int k = 1; k <= 4; ++k) {
        small->put(k, k);
        capacities.push_back(small->capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{2, 4, 4, 8}));
}

TEST(HostileCollections, StoredHashesAndKeysAreChecked) {
    // Finding 5: a key under another hash was never found again; a key
    // stored twice was found once and stored a third time by a later put.
    EXPECT_ERROR(reader(mapRecords({{"1", 5}}, 16, 12))->readObject("value"), RangeError,
                 "an entry's hash 5 is not its key's hash 1");
    // Both entries have the right hash for a (97 ^ 6 = 103) and stand in the right bucket, so only
    // comparing the keys with each other can find the repeat.
    EXPECT_ERROR(reader(mapRecords({{R"("a")", 103}, {R"("a")", 103}}, 16, 12))->readObject("value"), RangeError,
                 "the key a stands twice in the table");
    // The keys true and 1 are equal to the map and share the hash 1, so the second counts as a
    // repeat although its JSON type differs.
    EXPECT_ERROR(reader(mapRecords({{"true", 1}, {"1", 1}}, 16, 12))->readObject("value"), RangeError,
                 "the key 1 stands twice in the table");
    EXPECT_ERROR(reader(mapRecords({{kNull, 0}, {kNull, 0}}, 16, 12))->readObject("value"), RangeError,
                 "the key null stands twice in the table");
    // NaN keys never match, so several may stand in one table.
    auto map = reader(mapRecords({{R"({"thisIsNaN":true})", 0}, {R"({"thisIsNaN":true})", 0}}, 16, 12))
                   ->readObjectAs<HashMap>("value");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 2);
    // The key 16 is stored under its mixed hash 16 ^ 1 = 17, not under 16, and is found again
    // through bucket 1.
    auto sound = reader(mapRecords({{R"("a")", 103}, {"0", 0}, {"16", 17}}, 16, 12))->readObjectAs<HashMap>("value");
    EXPECT_EQ(sound->getInt(Value("a")), 1);
    EXPECT_EQ(sound->getInt(Value(16)), 1);
}

TEST(HostileCollections, TwoListsNeverShareABody) {
    // Finding 4: two lists over one stored array, then a.removeAt(0) and
    // a.trimToSize(), made b.get(3) read past the end of the array.
    std::string list = record("orvik.collection::ArrayList", R"("size":4,"elementData":)" + ref(2));
    // Records 0 and 1 are the same list text, and both name the array in record 2 as their body.
    auto in = reader({list, list, record("Array", R"("arrLength":10,"0":1,"1":2,"2":3,"3":4)")},
                     R"("a":{"objectIndex":0},"b":{"objectIndex":1})");
    auto a = in->readObjectAs<ArrayList>("a");
    // Reading a took the array's contents over, so b finds a body of length 0 that cannot hold its
    // 4 elements.
    EXPECT_ERROR(in->readObject("b"), RangeError, "size 4 does not fit an elementData of length 0");
    a->removeAt(0);
    a->trimToSize();
    EXPECT_EQ(a->get(2).number(), 4);
    EXPECT_EQ(a->capacity(), 3);
}

TEST(HostileCollections, TreeColoursAreChecked) {
    // Finding 12: a right chain of red entries was taken as a red-black tree.
    auto entry = [](int key, const std::string& left, const std::string& right, const std::string& parent,
                    bool black) {
        // A color of true is black. The links are given as record references, with the map at 0
        // and the root entry at 1.
        return record("orvik.collection::TreeMapEntry",
                      R"("key":)" + std::to_string(key) + R"(,"value":"v","left":)" + left + R"(,"right":)" + right +
                          R"(,"parent":)" + parent + R"(,"color":)" + (black ? "true" : "false"));
    };
    auto map = [](int size) {
        return record("orvik.collection::TreeMap",
                      R"("comparator":)" + kNull + R"(,"root":)" + ref(1) + R"(,"size":)" + std::to_string(size));
    };
    EXPECT_ERROR(reader({map(3), entry(1, kNull, ref(2), kNull, false), entry(2, kNull, ref(3), ref(1), false),
                         entry(3, kNull, kNull, ref(2), false)})
                     ->readObject("value"),
                 RangeError, "the root entry of the tree is red");
    EXPECT_ERROR(reader({map(3), entry(1, kNull, ref(2), kNull, true), entry(2, kNull, ref(3), ref(1), false),
                         entry(3, kNull, kNull, ref(2), false)})
                     ->readObject("value"),
                 RangeError, "a red entry of the tree has a red child");
    // The empty left side of the root passes one black entry and the right side two, so the counts
    // differ although no red entry is involved.
    EXPECT_ERROR(reader({map(2), entry(1, kNull, ref(2), kNull, true), entry(2, kNull, kNull, ref(1), true)})
                     ->readObject("value"),
                 RangeError, "the paths of the tree pass different numbers of black entries");
    // Key 2 at the root is black with the red children 1 and 3: every path passes one black entry
    // and no red stands under red.
    auto sound = reader({map(3), entry(2, ref(2), ref(3), kNull, true), entry(1, kNull, kNull, ref(1), false),
                         entry(3, kNull, kNull, ref(1), false)})
                     ->readObjectAs<TreeMap>("value");
    EXPECT_EQ(sound->size(), 3);
}

TEST(HostileCollections, MultisetCountsAndOrdersAreChecked) {
    // Finding 12: an ordered multiset with the counts -5 and "abc".
    auto counts = [](const std::string& count) {
        // The multiset is record 0 and pushes the map's records from 0, 1, 2 to 1, 2, 3, so each
        // reference inside them has to grow by one.
        std::vector<std::string> records = {record("orvik.collection::HashMultiSet", R"("map":)" + ref(1))};
        // The hash of "x" is its code 120 mixed with 120 >> 4 = 7, which gives 127 and bucket 15.
        for (std::string r : mapRecords({{R"("x")", 120 ^ 7}}, 16, 12)) {
            // The map's records follow the multiset's.
            for (size_t at = r.find("objectIndex\":"); at != std::string::npos; at = r.find("objectIndex\":", at + 1)) {
                size_t digits = at + 13;
                size_t end = r.find('}', digits);
                r.replace(digits, end - digits, std::to_string(std::stoi(r.substr(digits, end - digits)) + 1));
            }
            records.push_back(r);
        }
        // The entry is the last record, and the 9 characters of "value":1 make way for the count
        // under test.
        records.back().replace(records.back().find(R"("value":1)"), 9, R"("value":)" + count);
        return records;
    };
    EXPECT_ERROR(reader(counts("-5"))->readObject("value"), RangeError, "the count -5 of an element is not positive");
    EXPECT_ERROR(reader(counts(R"("abc")"))->readObject("value"), TypeError, "the count of an element is not an int");
    auto fine = reader(counts("3"))->readObjectAs<HashMultiSet>("value");
    EXPECT_EQ(fine->elementCount(Value("x")), 3);

    // An order that does not hold exactly the counted elements, once each.
    auto setDoc = [&](const std::string& listMembers) {
        // Records 0 to 9: the ordered multiset, its counts, its list, the map, the table, the
        // entries a (count 2) and b (count 1), then three arrays to choose from: a b, a alone, and
        // a twice. Only the list's members vary. a has hash 103 and bucket 7, b hash 100 and
        // bucket 4.
        auto in = reader({record("orvik.collection::HashOrderedMultiSet", R"("set":)" + ref(1) + R"(,"list":)" + ref(2)),
                          record("orvik.collection::HashMultiSet", R"("map":)" + ref(3)),
                          record("orvik.collection::ArrayList", listMembers), record("orvik.collection::HashMap",
                              R"("table":)" + ref(4) + R"(,"size":2,"threshold":12,"loadFactor":0.75)"),
                          record("Array", R"("arrLength":16,"7":)" + ref(5) + R"(,"4":)" + ref(6)),
                          record("orvik.collection::HashMapEntry", R"("key":"a","value":2,"next":)" + kNull +
                                                                       R"(,"hash":103)"),
                          record("orvik.collection::HashMapEntry", R"("key":"b","value":1,"next":)" + kNull +
                                                                       R"(,"hash":100)"),
                          record("Array", R"("arrLength":2,"0":"a","1":"b")"),
                          record("Array", R"("arrLength":1,"0":"a")"), record("Array", R"("arrLength":2,"0":"a","1":"a")")});
        return in;
    };
    auto ordered = setDoc(R"("size":2,"elementData":)" + ref(7))->readObjectAs<HashOrderedMultiSet>("value");
    EXPECT_EQ(ordered->elementCountAt(0), 2);
    EXPECT_ERROR(setDoc(R"("size":1,"elementData":)" + ref(8))->readObject("value"), RangeError,
                 "the order holds 1 elements for 2 counted ones");
    // The length matches the 2 counted elements, so only a check of each element finds that a
    // stands twice and b is missing.
    EXPECT_ERROR(setDoc(R"("size":2,"elementData":)" + ref(9))->readObject("value"), RangeError,
                 "element 1 of the order is not a counted element held once");
}

}  // namespace
