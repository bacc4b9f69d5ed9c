// Stream forms of the tree map, its entries and the tree set, and the checks
// that refuse a stored tree that is not sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TreeTestSupport.h"
#include "orvik/collection/SimpleImmutableMapEntry.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeSet.h"
#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

#include "orvik/object/RapidJson.h"

using namespace tree_test_support;
using orvik::collection::TreeMap;
using orvik::collection::TreeMapPtr;
using orvik::collection::TreeSet;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using runtime::error::RangeError;
using runtime::error::TypeError;

namespace {

// Writes the value under one global key, turns the stream into JSON text and reads that text with
// a new input stream, so nothing but the text links the result to the original. Both sides must
// use the same key.
template <class T>
std::shared_ptr<T> roundTrip(const Value& value) {
    ObjectOutputStream output;
    output.writeObject(value, "root");
    auto input = ObjectInputStream::readFromJSONString(output.saveToJSONString());
    return input->readObjectAs<T>("root");
}

// Hand-made documents: records by index, the global keys naming them.
std::string ref(int index) { return R"({"objectIndex":)" + std::to_string(index) + "}"; }
// Stands wherever a stored link, key or comparator is absent; the member itself is still written.
const std::string kNull = R"({"thisIsANullObject":true})";

// Renders one entry record. The links are JSON text already made by ref or kNull, not indices, and
// they are not checked against each other, so a test can state a child without its parent link. A
// color of true means black, and the value is "v" in each record made here.
std::string entry(int key, const std::string& left, const std::string& right, const std::string& parent,
                  bool black = true) {
    return R"({"className":"orvik.collection::TreeMapEntry","members":{"key":)" + std::to_string(key) +
           R"(,"value":"v","left":)" + left + R"(,"right":)" + right + R"(,"parent":)" + parent +
           R"(,"color":)" + (black ? "true" : "false") + "}}";
}

// The size is given by the caller and not derived from the records, which lets a test store a size
// that disagrees with the tree.
std::string mapRecord(const std::string& root, int size, const std::string& comparator = kNull) {
    return R"({"className":"orvik.collection::TreeMap","members":{"comparator":)" + comparator + R"(,"root":)" +
           root + R"(,"size":)" + std::to_string(size) + "}}";
}

// Joins the records into one stream document. A record's position in the vector is the index that
// ref must name, so inserting a record shifts the references to those after it. The default global
// key names record 0 "map".
std::unique_ptr<ObjectInputStream> document(const std::vector<std::string>& records,
                                            const std::string& globalKeys = R"("map":{"objectIndex":0})") {
    std::string text = R"({"serializedObjects":[)";
    for (size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
    return ObjectInputStream::readFromJSONString(text + R"(],"globalKeys":{)" + globalKeys + "}}");
}

// Record 0 must be the map, because the default global key points there. Errors of the reader and
// of the map's own checks pass through to the caller.
TreeMapPtr readMap(const std::vector<std::string>& records) {
    return document(records)->readObjectAs<TreeMap>("map");
}

// The natural order of numbers, stored, counting the comparisons of the thread.
class CountedNumbers : public runtime::Object,
                       public orvik::object::Comparator,
                       public orvik::object::Serializable {
    ORVIK_CLASS(CountedNumbers)
public:
    // The count belongs to the thread and not to an instance, because the reader creates the
    // comparator itself and the test never holds it. A test must set it back to 0 before
    // measuring.
    static int64_t& calls() {
        thread_local int64_t count = 0;
        return count;
    }
    int32_t compare(const Value& a, const Value& b) const override {
        ++calls();
        return orvik::object::ObjectUtil::compare(a, b);
    }
    // Instances carry no state, so any two are equal, and the constant hash code below agrees with
    // that.
    bool equals(const Value& other) const override { return other.is<CountedNumbers>(); }
    int32_t hashCode() const override { return 13; }
    // With no state to store, a record with empty members is enough to create the comparator from
    // a document.
    void readObject(orvik::object::ObjectInputStream&) override {}
    void writeObject(orvik::object::ObjectOutputStream&) const override {}
};
// The name given here is what a hand-made document must use as className to get this comparator.
ORVIK_DEFINE_CLASS(CountedNumbers, "tests.tree::CountedNumbers", runtime::Object,
                   .implements<orvik::object::Comparator>().implements<orvik::object::Serializable>())

}  // namespace

TEST(TreeMapStream, RoundTripKeepsShapeColoursAndParents) {
    auto map = TreeMap::create();
    for (int k = 1; k <= 40; ++k) map->put(k, Value("v" + std::to_string(k)));
    // Takes out 3, 10, 17, 24, 31 and 38, leaving 34 keys in a tree whose shape comes from its
    // history of insertions and removals, so that comparing shapes tests more than comparing keys
    // would.
    for (int k = 3; k <= 40; k += 7) map->removeKey(k);
    auto back = roundTrip<TreeMap>(Value(map));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), map->size());
    EXPECT_EQ(shapeOf(*back), shapeOf(*map));
    EXPECT_TRUE(back->equals(Value(map)));
    // Reading does not count as a modification of the new map.
    EXPECT_EQ(back->modificationCount(), 0);
    // Parent links read back are the very entries read as parents.
    EXPECT_TRUE(isSoundRedBlackTree(*back));
    // Insertion and removal rebalance the tree along its links, so these two calls show that the
    // links that were read can be worked with. Key 20 is still there, as the loop above did not
    // remove it.
    back->put(100, "more");
    back->removeKey(20);
    EXPECT_TRUE(isSoundRedBlackTree(*back));
}

TEST(TreeMapStream, WrittenForm) {
    // Inserting 2 first makes it the black root, with 1 as its red left child. The records are
    // then the map at 0, key 2 at 1 and key 1 at 2.
    auto map = treeMap({2, 1});
    ObjectOutputStream output;
    output.writeObject(Value(map), "map");
    const rapidjson::Document& d = output.jsonData().document();
    const auto& records = d["serializedObjects"];
    ASSERT_EQ(records.Size(), 3u);
    EXPECT_STREQ(records[0]["className"].GetString(), "orvik.collection::TreeMap");
    std::vector<std::string> mapKeys, entryKeys;
    for (const auto& m : records[0]["members"].GetObject()) mapKeys.push_back(m.name.GetString());
    for (const auto& m : records[1]["members"].GetObject()) entryKeys.push_back(m.name.GetString());
    // The names are compared as lists, so the order in which members are written is part of the
    // stored form.
    EXPECT_EQ(mapKeys, (std::vector<std::string>{"comparator", "root", "size"}));
    EXPECT_EQ(entryKeys, (std::vector<std::string>{"key", "value", "left", "right", "parent", "color"}));
    EXPECT_TRUE(records[0]["members"]["comparator"]["thisIsANullObject"].GetBool());
    EXPECT_EQ(records[0]["members"]["size"].GetInt(), 2);
    EXPECT_STREQ(records[1]["className"].GetString(), "orvik.collection::TreeMapEntry");
    EXPECT_TRUE(records[1]["members"]["color"].GetBool());
    EXPECT_FALSE(records[2]["members"]["color"].GetBool());
    // The parent is stored as a reference to record 1, the root, and not as a second copy of it.
    EXPECT_EQ(records[2]["members"]["parent"]["objectIndex"].GetInt(), 1);
}

TEST(TreeMapStream, Comparators) {
    auto newestFirst = treeMap({1, 3, 2}, std::make_shared<ReverseNumbers>());
    auto back = roundTrip<TreeMap>(Value(newestFirst));
    ASSERT_TRUE(std::dynamic_pointer_cast<ReverseNumbers>(back->comparator()));
    EXPECT_EQ(keysOf(*back), "3,2,1");
    // The restored comparator must still steer insertion: newest first, 4 goes ahead of 3.
    back->put(4, "v4");
    EXPECT_EQ(back->firstKey().number(), 4);

    // CountingComparator is not Serializable, so writing the map fails, and the message names the
    // member that could not be stored.
    auto unstorable = treeMap({1}, std::make_shared<CountingComparator>());
    ObjectOutputStream output;
    EXPECT_ERROR(output.writeObject(Value(unstorable), "map"), TypeError,
                 "value '[object CountingComparator]' for key 'comparator' is not an Array or Dictionary and does "
                 "not implement 'Serializable'");
}

TEST(TreeMapStream, SnapshotEntries) {
    auto snapshot = std::make_shared<orvik::collection::SimpleImmutableMapEntry>(1, "a");
    auto back = roundTrip<orvik::collection::SimpleImmutableMapEntry>(Value(snapshot));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getKey().number(), 1);
    EXPECT_EQ(back->getValue().string(), "a");
}

TEST(TreeMapStream, StoredShapesAndColoursAreTakenAsStored) {
    // A stored shape that keeps the red-black rules is taken as it is (here
    // a black root with one red child on the right), and stays usable.
    auto map = readMap({mapRecord(ref(1), 2), entry(1, kNull, ref(2), kNull), entry(2, kNull, kNull, ref(1), false)});
    ASSERT_TRUE(map);
    // The dash is the missing left child and the star marks 2 as red.
    EXPECT_EQ(shapeOf(*map), "(- 1 2*)");
    EXPECT_EQ(map->get(2).string(), "v");
    for (int k = 4; k <= 20; ++k) map->put(k, k);
    // Key 3 was never in the map, so removing it changes nothing; the other odd keys go and the
    // even ones stay.
    for (int k = 1; k <= 20; k += 2) map->removeKey(k);
    EXPECT_EQ(keysOf(*map), "2,4,6,8,10,12,14,16,18,20");
    EXPECT_TRUE(isSoundRedBlackTree(*map));
    // An empty stored map and a single entry with a null key are fine too.
    EXPECT_TRUE(readMap({mapRecord(kNull, 0)})->isEmpty());
    // A single entry needs no comparison with a neighbour, so its null key passes. With a second
    // entry beside it, a null key fails, as the test of unsound trees shows.
    auto single = readMap({mapRecord(ref(1), 1),
                           R"({"className":"orvik.collection::TreeMapEntry","members":{"key":)" + kNull +
                               R"(,"value":1,"left":)" + kNull + R"(,"right":)" + kNull + R"(,"parent":)" + kNull +
                               R"(,"color":true}})"});
    EXPECT_EQ(single->size(), 1);
}

TEST(TreeMapStream, UnsoundTreesAreRefused) {
    // In each case record 0 is the map and record 1 the entry it may name as root. Entry numbers
    // in the messages count from 0 in key order: with root 1 and left child 2 the walk meets 2,
    // then 1, so the order breaks at entry 1. Equal keys break it too, since each key must be
    // greater than the one before.
    struct Case {
        const char* name;
        std::vector<std::string> records;
        const char* message;
    } cases[] = {
        {"child without its parent link",
         {mapRecord(ref(1), 2), entry(2, ref(2), kNull, kNull), entry(1, kNull, kNull, kNull)},
         "an entry's parent link does not lead back to the entry above it"},
        {"one entry as both children",
         {mapRecord(ref(1), 2), entry(2, ref(2), ref(2), kNull), entry(1, kNull, kNull, ref(1))},
         "an entry of the tree holds one entry as both children"},
        {"root with a parent",
         {mapRecord(ref(1), 1), entry(2, kNull, kNull, ref(2)), entry(1, kNull, kNull, kNull)},
         "the root entry of the tree has a parent"},
        {"keys out of order",
         {mapRecord(ref(1), 2), entry(1, ref(2), kNull, kNull), entry(2, kNull, kNull, ref(1))},
         "the keys of the tree are not in ascending order at entry 1"},
        {"equal keys",
         {mapRecord(ref(1), 2), entry(1, kNull, ref(2), kNull), entry(1, kNull, kNull, ref(1))},
         "the keys of the tree are not in ascending order at entry 1"},
        {"size too large",
         {mapRecord(ref(1), 5), entry(1, kNull, kNull, kNull)},
         "size 5 does not match the 1 entries of the tree"},
        {"size of an empty tree",
         {mapRecord(kNull, 1)},
         "size 1 does not match the 0 entries of the tree"},
        {"negative size",
         {mapRecord(ref(1), -1), entry(1, kNull, kNull, kNull)},
         "size -1 does not match the 1 entries of the tree"},
    };
    for (const auto& c : cases) {
        // The case name is added to the failure text, as all cases share this one line.
        EXPECT_ERROR(readMap(c.records), RangeError, c.message) << c.name;
    }
    // A child that leads back to the root is refused by the reader: the
    // entries would own each other.
    EXPECT_ERROR(readMap({mapRecord(ref(1), 2), entry(2, ref(2), kNull, kNull), entry(1, ref(1), kNull, ref(1))}),
                 TypeError, "malformed object stream document: record 2 holds record 1, which holds it");
    // A comparator's order: a newest-first map whose keys ascend is refused.
    std::string reverse = R"({"className":"tests.tree::ReverseNumbers","members":{}})";
    // Record 3 is the comparator. Root 1 with right child 2 would be in order for plain numbers,
    // but under ReverseNumbers 2 has to come before 1, so the check must use the stored comparator
    // and not the natural order.
    EXPECT_ERROR(readMap({mapRecord(ref(1), 2, ref(3)), entry(1, kNull, ref(2), kNull), entry(2, kNull, kNull, ref(1)),
                          reverse}),
                 RangeError, "the keys of the tree are not in ascending order at entry 1");
    // Keys the natural order cannot compare fail with its own error.
    EXPECT_THROW(readMap({mapRecord(ref(1), 2), entry(1, kNull, ref(2), kNull),
                          R"({"className":"orvik.collection::TreeMapEntry","members":{"key":)" + kNull +
                              R"(,"value":1,"left":)" + kNull + R"(,"right":)" + kNull + R"(,"parent":)" + ref(1) +
                              R"(,"color":true}})"}),
                 TypeError);
}

TEST(TreeMapStream, WrongKindsAreTypeErrors) {
    // A readable record of the wrong class: it gets past the reader, so the refusal has to come
    // from the map's own type checks.
    std::string array = R"({"className":"Array","members":{"arrLength":0}})";
    EXPECT_ERROR(readMap({mapRecord(ref(1), 0), array}), TypeError, "value for key 'root' is not a TreeMapEntry");
    EXPECT_ERROR(readMap({mapRecord(kNull, 0, ref(1)), array}), TypeError,
                 "value for key 'comparator' is not a Comparator");
    // The number 1 is not taken as true; color has to be a stored Boolean.
    EXPECT_ERROR(readMap({mapRecord(ref(1), 1),
                          R"({"className":"orvik.collection::TreeMapEntry","members":{"key":1,"value":1,"left":)" +
                              kNull + R"(,"right":)" + kNull + R"(,"parent":)" + kNull + R"(,"color":1}})"}),
                 TypeError, "value for key 'color' is not a Boolean");
    // Another kind of object under a link is no entry.
    auto map = readMap({mapRecord(ref(1), 1), entry(1, ref(2), ref(2), ref(2)), array});
    // All three links name the array and count as absent, so neither the check for one entry as
    // both children nor the one for a root with a parent applies, and a single entry remains.
    EXPECT_EQ(shapeOf(*map), "1");
}

TEST(TreeMapStream, TwoMapsCannotShareEntries) {
    // Records 0 and 1 are two maps that both name record 2 as their root. One stream serves both
    // reads, since it hands out the same entry object for the same record.
    auto input = document({mapRecord(ref(2), 1), mapRecord(ref(2), 1), entry(1, kNull, kNull, kNull)},
                          R"("a":{"objectIndex":0},"b":{"objectIndex":1})");
    auto a = input->readObjectAs<TreeMap>("a");
    ASSERT_TRUE(a);
    // The order of reading decides: "a" came first and holds the entry, so "b" is refused and "a"
    // keeps its key.
    EXPECT_ERROR(input->readObjectAs<TreeMap>("b"), RangeError, "an entry of the tree belongs to another map");
    EXPECT_EQ(keysOf(*a), "1");
}

// An entry held by a second parent, in a map of the same document that is
// refused, stays as the map that was read holds it.
TEST(TreeMapStream, ARefusedMapNeverChangesTheEntriesOfAnotherMap) {
    // Map "a" is the sound tree of records 2, 3 and 4. Map "b" starts at record 5, key 9, which
    // names the root of "a" as both of its children, so reading "b" reaches entries that "a"
    // already holds.
    auto input = document({mapRecord(ref(2), 3), mapRecord(ref(5), 4), entry(2, ref(3), ref(4), kNull),
                           entry(1, kNull, kNull, ref(2), false), entry(3, kNull, kNull, ref(2), false),
                           entry(9, ref(2), ref(2), kNull)},
                          R"("a":{"objectIndex":0},"b":{"objectIndex":1})");
    auto a = input->readObjectAs<TreeMap>("a");
    ASSERT_TRUE(a);
    EXPECT_THROW(input->readObjectAs<TreeMap>("b"), RangeError);
    EXPECT_EQ(keysOf(*a), "1,2,3");
    EXPECT_EQ(a->size(), 3);
    // Beyond keys and size, the links and colours of "a" must have survived the refused read.
    EXPECT_TRUE(isSoundRedBlackTree(*a));
}

// However many maps of a document name one unsound tree, its entries are
// read, walked and their keys compared once (the stream builds no record
// twice): the reading time grows with the document's size, never faster.
TEST(TreeMapStream, MapsSharingAnUnsoundTreeAreRefusedInTimeOfTheTreesSize) {
    // The records are laid out as maps at 0 to 31, the comparator at 32 and the entries at 33 to
    // 96. The index sums below depend on this order.
    const int entries = 64;
    const int maps = 32;
    const std::string counted = R"({"className":"tests.tree::CountedNumbers","members":{}})";
    std::vector<std::string> records;
    std::string keys;
    for (int m = 0; m < maps; ++m) {
        // Every map names the same root, record 33, and the same comparator, record 32.
        records.push_back(mapRecord(ref(maps + 1), entries, ref(maps)));
        keys += std::string(m ? "," : "") + "\"m" + std::to_string(m) + "\":" + ref(m);
    }
    records.push_back(counted);
    // A chain down the right, its last key out of order.
    for (int i = 0; i < entries; ++i) {
        // The keys run 0 to 62 and the last is -1, so the fault shows only at the very end of the
        // walk, after the largest possible number of comparisons.
        const int key = i + 1 < entries ? i : -1;
        // Entry i is record 33 + i, so its right child is record 34 + i and its parent record 32 +
        // i. The first entry has no parent, as index 32 is the comparator, and the last has no
        // child.
        records.push_back(entry(key, kNull, i + 1 < entries ? ref(maps + 2 + i) : kNull,
                                i ? ref(maps + i) : kNull));
    }
    auto input = document(records, keys);
    CountedNumbers::calls() = 0;
    for (int m = 0; m < maps; ++m) {
        // Any runtime error will do, as the test is about the cost of refusing and not about the
        // message.
        EXPECT_THROW(input->readObjectAs<TreeMap>("m" + std::to_string(m)), runtime::error::Error) << m;
    }
    // One walk over 64 entries takes 63 comparisons of neighbours. If each of the 32 maps walked
    // the tree again, the count would reach 2016.
    EXPECT_LE(CountedNumbers::calls(), entries);
}

TEST(TreeMapStream, ARefusedDocumentLeavesTheMapAsItWas) {
    // At the top level the stored members are global keys, so the map's own
    // readObject can be handed a stream directly.
    auto input = document({entry(2, ref(1), kNull, kNull), entry(1, kNull, kNull, kNull)},
                          R"("comparator":{"thisIsANullObject":true},"root":{"objectIndex":0},"size":2)");
    // The map already holds keys, so a read that fails halfway would show. The document has no map
    // record, so its entries start at index 0: root 2 has the left child 1, whose parent link is
    // null.
    auto map = treeMap({7, 8});
    EXPECT_ERROR(map->readObject(*input), RangeError,
                 "an entry's parent link does not lead back to the entry above it");
    EXPECT_EQ(keysOf(*map), "7,8");
    EXPECT_TRUE(isSoundRedBlackTree(*map));
}

TEST(TreeSetStream, WrittenInIterationOrderAndReadInNaturalOrder) {
    // The comparator puts 3 first, which tells iteration order apart from natural order in the
    // written form.
    auto set = TreeSet::create(std::make_shared<ReverseNumbers>());
    for (int k : {1, 2, 3}) set->add(k);
    ObjectOutputStream output;
    output.writeObject(Value(set), "set");
    const rapidjson::Document& d = output.jsonData().document();
    const auto& record = d["serializedObjects"][0];
    EXPECT_STREQ(record["className"].GetString(), "orvik.collection::TreeSet");
    std::vector<std::string> keys;
    for (const auto& m : record["members"].GetObject()) keys.push_back(m.name.GetString());
    // The record holds the size, then the elements under their positions. No comparator is among
    // them, which is why the set read back falls into natural order.
    EXPECT_EQ(keys, (std::vector<std::string>{"size", "0", "1", "2"}));
    EXPECT_EQ(record["members"]["size"].GetInt(), 3);
    EXPECT_EQ(record["members"]["0"].GetDouble(), 3);
    EXPECT_EQ(record["members"]["2"].GetDouble(), 1);

    auto input = ObjectInputStream::readFromJSONString(output.saveToJSONString());
    auto back = input->readObjectAs<TreeSet>("set");
    ASSERT_TRUE(back);
    EXPECT_EQ(joined(*back), "1,2,3");
    // A null comparator stands for the natural order.
    EXPECT_EQ(back->comparator(), nullptr);
}

TEST(TreeSetStream, ElementsCollapseOrFailInNaturalOrder) {
    // Wraps the given members in a document with one TreeSet record, so each check below states
    // only the size and the elements.
    auto read = [](const std::string& members) {
        return ObjectInputStream::readFromJSONString(
                   R"({"serializedObjects":[{"className":"orvik.collection::TreeSet","members":{)" + members +
                   R"(}}],"globalKeys":{"set":{"objectIndex":0}}})")
            ->readObjectAs<TreeSet>("set");
    };
    // 2.5 compares equal to 2, which is already in the set, so three stored elements give a set of
    // two and the stored size does not have to match the result.
    EXPECT_EQ(joined(*read(R"("size":3,"0":2,"1":1,"2":2.5)")), "1,2");
    // A number and an array have no natural order between them, so adding the second element
    // fails.
    EXPECT_THROW(read(R"("size":2,"0":1,"1":{"className":"Array","members":{"arrLength":0}})"), TypeError);
}
