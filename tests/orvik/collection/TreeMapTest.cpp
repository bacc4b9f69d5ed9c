/*
 * Tests the tree map itself: key order, nearest-key look-ups, replacing and removing, iterators,
 * set and value views, bulk building and cloning. Small trees are checked through their keys or
 * their printed shape, larger ones by testing the red-black rules after they change. Special
 * comparators fail or count when asked, which shows where the map must answer without comparing. A
 * long seeded run compares the map with std::map step by step.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "CollectionTestSupport.h"
#include "TreeTestSupport.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/SimpleImmutableMapEntry.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/random/Random.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using namespace tree_test_support;
using orvik::collection::MapEntry;
using orvik::collection::MapEntryPtr;
using orvik::collection::TreeMapEntryPtr;
using orvik::collection::TreeMap;
using orvik::collection::TreeMapEntry;
using orvik::collection::TreeMapPtr;
using orvik::collection::error::ConcurrentModificationError;
using runtime::error::ArgumentError;
using runtime::error::RangeError;

namespace {

// Natural order that fails the test when it is asked at all.
class RefusingComparator : public runtime::Object, public orvik::object::Comparator {
public:
    int32_t compare(const Value&, const Value&) const override {
        // Records a failure without leaving the function, so a result still has to be returned and
        // the test goes on to its other checks.
        ADD_FAILURE() << "the comparator was asked";
        return 0;
    }
    // Only the same object is equal, and the constant hash agrees with that.
    bool equals(const Value& other) const override { return other.get() == this; }
    int32_t hashCode() const override { return 1; }
};

}  // namespace

// With no root there is nothing to compare with, so each look-up must give null or throw before it
// reaches the comparator.
TEST(TreeMap, EmptyMapAnswersWithoutComparing) {
    auto map = TreeMap::create(std::make_shared<RefusingComparator>());
    EXPECT_TRUE(map->isEmpty());
    EXPECT_TRUE(map->get(5).isNull());
    EXPECT_EQ(map->firstEntry(), nullptr);
    EXPECT_EQ(map->lastEntry(), nullptr);
    EXPECT_EQ(map->pollFirstEntry(), nullptr);
    EXPECT_EQ(map->pollLastEntry(), nullptr);
    // Runs the four look-ups through member pointers. The braced list only compiles because they
    // share one signature.
    for (auto f : {&TreeMap::lowerKey, &TreeMap::floorKey, &TreeMap::ceilingKey, &TreeMap::higherKey}) {
        EXPECT_TRUE(((*map).*f)(5).isNull());
    }
    for (auto f : {&TreeMap::lowerEntry, &TreeMap::floorEntry, &TreeMap::ceilingEntry, &TreeMap::higherEntry}) {
        EXPECT_EQ(((*map).*f)(5), nullptr);
    }
    // A first key cannot be reported as missing, since null could be a key; the call throws where
    // firstEntry and the polls answer null.
    EXPECT_ERROR(map->firstKey(), ArgumentError, "e is null");
    EXPECT_ERROR(map->lastKey(), ArgumentError, "e is null");
    // The two directions report running off the end with different messages, so the text shows
    // which stepping was used.
    EXPECT_ERROR(map->keySet()->iterator()->next(), RangeError, "iterating over the last element of this map");
    EXPECT_ERROR(map->descendingKeyIterator()->next(), RangeError, "iterating before the first element of this map");
}

TEST(TreeMap, NullKeysUnderNaturalOrder) {
    auto map = TreeMap::create();
    // These calls refuse a null key even though the map is empty and there is nothing to look for.
    EXPECT_ERROR(map->get(nullptr), ArgumentError, "key must not be null");
    EXPECT_ERROR(map->containsKey(nullptr), ArgumentError, "key must not be null");
    EXPECT_ERROR(map->removeKey(nullptr), ArgumentError, "key must not be null");
    EXPECT_ERROR(map->remove(nullptr), ArgumentError, "key must not be null");
    // The first put into an empty map compares nothing.
    EXPECT_TRUE(map->put(nullptr, "a").isNull());
    EXPECT_EQ(map->size(), 1);
    // The same put is refused now, because the map has an entry and the key would have to be
    // compared.
    EXPECT_ERROR(map->put(nullptr, "b"), ArgumentError, "key must not be null");
    // An entry made without arguments has a null key. The look-up by that key throws, so contains
    // does too instead of answering false.
    EXPECT_ERROR(map->entrySet()->contains(Value(std::make_shared<orvik::collection::SimpleImmutableMapEntry>())),
                 ArgumentError, "key must not be null");
    // Later comparisons against the null key fail in the value ordering.
    EXPECT_THROW(map->put(1, "c"), runtime::error::TypeError);
    // Neither failed put may leave a half-made entry behind or change the count.
    EXPECT_EQ(map->size(), 1);
}

TEST(TreeMap, PutReplacesKeepingTheStoredKeyAndIterators) {
    auto map = treeMap({3, 1, 2});
    auto it = map->keySet()->iterator();
    EXPECT_EQ(it->next().number(), 1);
    // Replacing a value leaves the structure alone, so it does not count as a change, and the
    // iterator taken above may go on to 2.
    int32_t before = map->modificationCount();
    EXPECT_EQ(map->put(2, "two").string(), "v2");
    EXPECT_EQ(map->modificationCount(), before);
    EXPECT_EQ(it->next().number(), 2);
    EXPECT_EQ(map->get(2).string(), "two");
    // Numbers that the value ordering takes as equal are one key; the first
    // key object stays.
    EXPECT_EQ(map->put(3.5, "x").string(), "v3");
    EXPECT_EQ(map->size(), 3);
    EXPECT_EQ(keysOf(*map), "1,2,3");
}

// Null in the table means that there is no such key. Lower and higher leave out the key itself,
// floor and ceiling accept it: for 20 the four answers are 10, 20, 20 and 30.
TEST(TreeMap, NearestKeys) {
    auto map = treeMap({10, 20, 30});
    struct Case {
        double key;
        Value lower, floor, ceiling, higher;
    } cases[] = {
        {5, nullptr, nullptr, 10, 10},  {10, nullptr, 10, 10, 20}, {15, 10, 10, 20, 20},
        {20, 10, 20, 20, 30},           {30, 20, 30, 30, nullptr}, {35, 30, 30, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Value::same(map->lowerKey(c.key), c.lower)) << c.key;
        EXPECT_TRUE(Value::same(map->floorKey(c.key), c.floor)) << c.key;
        EXPECT_TRUE(Value::same(map->ceilingKey(c.key), c.ceiling)) << c.key;
        EXPECT_TRUE(Value::same(map->higherKey(c.key), c.higher)) << c.key;
        // The entry form must agree with ceilingKey; keyOrNull turns a missing entry into a null
        // key, as for 35.
        EXPECT_TRUE(Value::same(TreeMap::keyOrNull(map->getCeilingEntry(c.key)), c.ceiling)) << c.key;
    }
    // 25 is not a key, so the floor is the entry of 20, the nearest one below it.
    auto e = map->floorEntry(25);
    EXPECT_EQ(e->getKey().number(), 20);
    EXPECT_EQ(e->getValue().string(), "v20");
    EXPECT_EQ(map->firstKey().number(), 10);
    EXPECT_EQ(map->lastKey().number(), 30);
}

TEST(TreeMap, PollsAndSnapshots) {
    auto map = treeMap({2, 1, 3});
    // The polled entry is a snapshot. It stays readable after its key has left the map, but it
    // refuses setValue, since there is no longer an entry to write to.
    MapEntryPtr first = map->pollFirstEntry();
    EXPECT_EQ(first->getKey().number(), 1);
    EXPECT_EQ(keysOf(*map), "2,3");
    EXPECT_ERROR(first->setValue("x"), runtime::error::IllegalOperationError, "This operation is not supported");
    EXPECT_EQ(first->getValue().string(), "v1");

    // A snapshot equals the live entry of the same key and value both ways.
    MapEntryPtr snapshot = map->firstEntry();
    Value live = map->entrySet()->iterator()->next();
    // Value wraps runtime objects, so the entry pointer is cast across to that base first.
    Value snap(std::dynamic_pointer_cast<runtime::Object>(snapshot));
    EXPECT_TRUE(orvik::object::ObjectUtil::equals(snap, live));
    EXPECT_TRUE(orvik::object::ObjectUtil::equals(live, snap));
    EXPECT_EQ(orvik::object::ObjectUtil::hashCode(snap), orvik::object::ObjectUtil::hashCode(live));
    // It never follows the map.
    live.as<MapEntry>()->setValue("changed");
    EXPECT_EQ(snapshot->getValue().string(), "v2");
    EXPECT_EQ(map->get(2).string(), "changed");

    // 3 is the last key left beside 2, so one entry remains.
    EXPECT_EQ(map->pollLastEntry()->getKey().number(), 3);
    EXPECT_EQ(map->size(), 1);
}

// Everything that depends on order follows the comparator: keys, values, the first key and the
// printed text all start with 3000.
TEST(TreeMap, NewestFirstComparator) {
    auto map = treeMap({1000, 3000, 2000}, std::make_shared<ReverseNumbers>());
    EXPECT_EQ(keysOf(*map), "3000,2000,1000");
    EXPECT_EQ(map->firstKey().number(), 3000);
    EXPECT_EQ(joined(*map->values()), "v3000,v2000,v1000");
    EXPECT_EQ(map->toString(), "{3000=v3000, 2000=v2000, 1000=v1000}");
}

// Keys are found by the comparator alone. Here it looks at the rank, so a different key object
// with the same rank finds and removes the stored one.
TEST(TreeMap, RemovalFindsTheKeyByComparison) {
    auto byRank = std::make_shared<ByRank>();
    auto map = TreeMap::create(byRank);
    auto stored = ranked(1, "stored");
    map->put(Value(stored), "a");
    map->put(Value(ranked(2, "other")), "b");
    EXPECT_EQ(map->removeKey(Value(ranked(1, "lookalike"))).string(), "a");
    EXPECT_EQ(map->size(), 1);
    EXPECT_TRUE(map->keySet()->remove(Value(ranked(2, "again"))));
    EXPECT_FALSE(map->keySet()->remove(Value(ranked(2, "again"))));
    EXPECT_TRUE(map->isEmpty());
}

// Taking out an entry with two children moves the next key into it. Going up, the iterator must
// then return that same entry again under its new key, or it would skip a key; going down, the
// keys still to come are not moved.
TEST(TreeMap, IteratorRemovalOfEntriesWithTwoChildren) {
    for (bool descending : {false, true}) {
        auto map = TreeMap::create();
        for (int k = 1; k <= 15; ++k) map->put(k, k);
        auto it = descending ? map->descendingKeyIterator() : map->keyIterator();
        std::vector<int> seen;
        int withTwoChildren = 0;
        while (it->hasNext()) {
            int k = static_cast<int>(it->next().number());
            seen.push_back(k);
            // Only 4, 8 and 12 are removed, which leaves the twelve keys expected below.
            if (k % 4 != 0) continue;
            TreeMapEntryPtr e = map->getEntry(k);
            // Counted before the removal, while the entry still has its children. The count has to
            // reach 2 below, so that the test cannot pass without meeting the case it is for.
            if (e->leftEntry() && e->rightEntry()) ++withTwoChildren;
            it->remove();
            // A second remove with no next in between must fail and leave the rest of the
            // iteration undisturbed.
            if (k == 8) {
                EXPECT_ERROR(it->remove(), runtime::error::UninitializedError, "");
            }
        }
        std::vector<int> expected;
        // Going down, the keys run from 16 - 1 = 15 to 16 - 15 = 1. The removed keys are in the
        // list too, as next returned them first.
        for (int k = 1; k <= 15; ++k) expected.push_back(descending ? 16 - k : k);
        EXPECT_EQ(seen, expected) << descending;
        EXPECT_GE(withTwoChildren, 2);
        EXPECT_EQ(keysOf(*map), "1,2,3,5,6,7,9,10,11,13,14,15");
        EXPECT_TRUE(isSoundRedBlackTree(*map));
    }
}

TEST(TreeMap, IteratorsFailFast) {
    auto map = treeMap({1, 2, 3});
    auto it = map->entrySet()->iterator();
    // Nothing has been returned yet, so there is no entry to remove.
    EXPECT_ERROR(it->remove(), runtime::error::UninitializedError, "");
    it->next();
    map->put(4, "new");
    // Asking hasNext does not look at the change count. Only next and remove do, and both throw
    // below.
    EXPECT_TRUE(it->hasNext());
    EXPECT_ERROR(it->next(), ConcurrentModificationError, "");
    EXPECT_ERROR(it->remove(), ConcurrentModificationError, "");

    // Exhaustion is tested before the change.
    auto values = map->values()->iterator();
    while (values->hasNext()) values->next();
    // The iterator is both exhausted and out of date now, and the range error wins.
    map->clear();
    EXPECT_ERROR(values->next(), RangeError, "iterating over the last element of this map");

    // clear counts as a change even on an empty map.
    int32_t before = map->modificationCount();
    map->clear();
    EXPECT_EQ(map->modificationCount(), before + 1);
    map->put(1, "a");
    auto keys = map->keySet()->iterator();
    map->clear();
    // This iterator still had 1 to return when the map was cleared, so here the change is what it
    // reports.
    EXPECT_ERROR(keys->next(), ConcurrentModificationError, "");
}

// Entries are not tied to one key for life. Code that holds an entry across a removal may find
// another key in it, or hold one that is no longer in the tree.
TEST(TreeMap, DeletingAnEntryWithTwoChildrenMovesTheNextKeyIntoIt) {
    auto map = treeMap({2, 1, 3});
    TreeMapEntryPtr rootEntry = map->rootEntry();
    TreeMapEntryPtr next = map->getEntry(3);
    ASSERT_EQ(rootEntry->getKey().number(), 2);
    EXPECT_EQ(map->removeKey(2).string(), "v2");
    // The root object stays in place and takes over key and value of 3, so looking up 3 now leads
    // to it.
    EXPECT_EQ(rootEntry->getKey().number(), 3);
    EXPECT_EQ(map->getEntry(3), rootEntry);
    // The former entry of 3 has left the tree.
    next->setValue("lost");
    EXPECT_EQ(map->get(3).string(), "v3");
    // The entry taken out has its parent link cut, so it no longer leads back into the tree.
    EXPECT_EQ(next->parentEntry(), nullptr);
}

TEST(TreeMap, ValuesAndEntrySetViews) {
    auto map = TreeMap::create();
    map->put(1, "a");
    map->put(2, "b");
    map->put(3, "a");
    // A null value is allowed, and the views must tell it from a missing one: contains and remove
    // both find it below.
    map->put(4, nullptr);
    auto values = map->values();
    EXPECT_TRUE(values->contains(nullptr));
    EXPECT_TRUE(map->containsValue("a"));
    EXPECT_FALSE(map->containsValue("z"));
    // "a" is stored under 1 and 3. Removing by value takes out only the first match in key order,
    // so 3 stays.
    EXPECT_TRUE(values->remove("a"));
    EXPECT_EQ(keysOf(*map), "2,3,4");
    EXPECT_TRUE(values->remove(nullptr));
    EXPECT_FALSE(values->remove("z"));

    auto entries = map->entrySet();
    // An entry counts as contained only if both key and value match. The number 3 below is not an
    // entry at all and gives false.
    auto match = std::make_shared<orvik::collection::SimpleImmutableMapEntry>(3, "a");
    auto mismatch = std::make_shared<orvik::collection::SimpleImmutableMapEntry>(3, "b");
    EXPECT_TRUE(entries->contains(Value(match)));
    EXPECT_FALSE(entries->contains(Value(mismatch)));
    EXPECT_FALSE(entries->contains(3));
    EXPECT_FALSE(entries->remove(Value(mismatch)));
    EXPECT_TRUE(entries->remove(Value(match)));
    EXPECT_EQ(keysOf(*map), "2");

    // The views are made once and keep the map alive.
    EXPECT_EQ(map->values().get(), values.get());
    EXPECT_EQ(map->keySet().get(), map->navigableKeySet().get());
    std::weak_ptr<TreeMap> weak = map;
    auto keys = map->keySet();
    // The key set is the only owner left on purpose, and it must still be able to walk the tree
    // afterwards.
    map.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(joined(*keys), "2");
}

TEST(TreeMap, ViewsRefuseAdditionsCopiesAndStreams) {
    auto map = treeMap({1, 2});
    using runtime::error::DefinitionError;
    using runtime::error::IllegalOperationError;
    for (const auto& view : {map->keySet(), map->entrySet()}) {
        // A key or entry set only shows what the map holds, so adding to it is refused with the
        // message of the collection base.
        EXPECT_ERROR(view->add(3), IllegalOperationError, "This operation is not supported by this Collection");
        EXPECT_ERROR(view->clone(nullptr), DefinitionError, "This method is not implemented");
    }
    auto values = map->values();
    EXPECT_ERROR(values->add(3), IllegalOperationError, "This operation is not supported by this Collection");
    EXPECT_ERROR(values->clone(nullptr), DefinitionError, "This method is not implemented");
    // The values are neither a set nor a list, and comparing or hashing them throws, even against
    // the same object. The key and entry sets below do support both.
    EXPECT_ERROR(values->equals(Value(std::dynamic_pointer_cast<runtime::Object>(values))), DefinitionError,
                 "This method is not implemented");
    EXPECT_ERROR(values->hashCode(), DefinitionError, "This method is not implemented");
    // The key and entry sets compare as sets.
    auto other = treeMap({2, 1});
    EXPECT_TRUE(map->keySet()->equals(Value(std::dynamic_pointer_cast<runtime::Object>(other->keySet()))));
    EXPECT_EQ(map->entrySet()->hashCode(), other->entrySet()->hashCode());
    EXPECT_EQ(textOf(map->keySet()), "[1, 2]");
}

// Equality and hash depend only on the entries, not on the kind of map or the order of the puts.
TEST(TreeMap, EqualityAndHashAsMaps) {
    auto tree = treeMap({1, 2, 3});
    auto hash = orvik::collection::HashMap::create();
    for (int k : {3, 1, 2}) hash->put(k, Value("v" + std::to_string(k)));
    Value h(hash);
    EXPECT_TRUE(tree->equals(h));
    EXPECT_EQ(tree->hashCode(), hash->hashCode());
    EXPECT_EQ(tree->toString(), "{1=v1, 2=v2, 3=v3}");
}

TEST(TreeMap, BulkBuildColoursAndComparesNothing) {
    // Every entry is black except those of an incomplete bottom level.
    struct Case {
        // In a shape, brackets hold left subtree, key and right subtree, a dash is a missing child
        // and a star marks a red entry. The middle key becomes the root, the lower one of two: 3
        // for five keys, 1 for two. With 1, 3 or 7 keys the bottom level is full, so nothing is
        // red.
        int n;
        const char* shape;
    } cases[] = {
        {1, "1"},
        {2, "(- 1 2*)"},
        {3, "(1 2 3)"},
        {5, "((- 1 2*) 3 (- 4 5*))"},
        {7, "((1 2 3) 4 (5 6 7))"},
    };
    for (const auto& c : cases) {
        auto counting = std::make_shared<CountingComparator>();
        auto source = TreeMap::create(counting);
        for (int k = 1; k <= c.n; ++k) source->put(k, k);
        // Filling the source has used the comparator, so the count is reset to cover the bulk
        // build alone.
        counting->calls = 0;
        auto target = TreeMap::create(counting);
        int32_t before = target->modificationCount();
        target->putAll(*source);
        EXPECT_EQ(counting->calls, 0) << c.n;
        // However many entries arrive, the bulk build counts as a single change.
        EXPECT_EQ(target->modificationCount(), before + 1);
        EXPECT_EQ(target->size(), c.n);
        EXPECT_EQ(shapeOf(*target), c.shape);
        EXPECT_TRUE(isSoundRedBlackTree(*target)) << c.n;
    }
}

TEST(TreeMap, PutAllEntryByEntry) {
    // Another comparator, or a map that is not sorted: ordinary puts.
    auto target = treeMap({5});
    auto source = treeMap({1, 2});
    // The target already holds 5, so the new keys have to be merged in among the existing ones.
    target->putAll(*source);
    EXPECT_EQ(keysOf(*target), "1,2,5");
    auto reversed = TreeMap::create(std::make_shared<ReverseNumbers>());
    reversed->putAll(*source);
    EXPECT_EQ(keysOf(*reversed), "2,1");
    // An equal comparator that is another object still bulk-builds.
    auto equalCmp = TreeMap::create(std::make_shared<ReverseNumbers>());
    equalCmp->putAll(*reversed);
    // In this order 2 comes before 1, so 1 hangs to the right, and as the incomplete bottom level
    // it is red.
    EXPECT_EQ(shapeOf(*equalCmp), "(- 2 1*)");
}

// Without a context the copy is shallow: it has its own entries, but the comparator, keys and
// values are the same objects.
TEST(TreeMap, CloneWithoutContextSharesKeysAndValuesButNoEntries) {
    auto map = TreeMap::create();
    auto value = collection_test::arrayList({1});
    // Key 3 holds a list object and the others plain numbers, so the test can tell a shared value
    // from a copied one.
    for (int k = 1; k <= 6; ++k) map->put(k, k == 3 ? Value(std::dynamic_pointer_cast<runtime::Object>(value)) : Value(k));
    auto copy = std::static_pointer_cast<TreeMap>(map->clone());
    EXPECT_EQ(copy->size(), 6);
    EXPECT_EQ(copy->comparator(), map->comparator());
    // The copy begins with a change count of its own at zero, whatever it took to fill it.
    EXPECT_EQ(copy->modificationCount(), 0);
    EXPECT_EQ(copy->get(3).get(), value.get());
    EXPECT_NE(copy->getEntry(3), map->getEntry(3));
    EXPECT_TRUE(isSoundRedBlackTree(*copy));
    // A put into the copy must not reach the original, which keeps its six entries.
    copy->put(7, 7);
    EXPECT_EQ(map->size(), 6);
}

TEST(TreeMap, CloneWithContextCopiesShapeAndColours) {
    auto cmp = std::make_shared<ReverseNumbers>();
    auto map = TreeMap::create(cmp);
    for (int k = 1; k <= 10; ++k) map->put(k, Value(collection_test::arrayList({k})));
    // The removal leaves a tree shaped by its past puts and rotations. A copy rebuilt from the
    // sorted keys need not match it, so the equal shapes below show that the entries were copied
    // link by link.
    map->removeKey(4);
    orvik::object::CloningContext context;
    auto copy = std::static_pointer_cast<TreeMap>(map->clone(&context));
    EXPECT_EQ(copy->size(), map->size());
    EXPECT_EQ(shapeOf(*copy), shapeOf(*map));
    EXPECT_EQ(copy->comparator(), map->comparator());
    EXPECT_TRUE(isSoundRedBlackTree(*copy));
    // Values are deep copies; the entries link only to each other.
    EXPECT_NE(copy->get(5).get(), map->get(5).get());
    EXPECT_TRUE(orvik::object::ObjectUtil::equals(copy->get(5), map->get(5)));
    // Walks the copy in key order. No entry may belong to the original, and looking up the key of
    // a parent in the copy must lead to that very parent, so no link points back into the old
    // tree.
    for (auto e = copy->getFirstEntry(); e; e = TreeMap::successor(e)) {
        EXPECT_NE(map->getEntry(e->getKey()), e);
        if (e->parentEntry()) {
            EXPECT_EQ(copy->getEntry(e->parentEntry()->getKey()), e->parentEntry());
        }
    }
    // Two maps with one equal entry each keep separate trees.
    auto a = treeMap({1, 2});
    auto b = treeMap({1, 3});
    // Both maps hold an entry 1=v1 and are cloned through one context. If copies were matched by
    // equality and not by identity, the second tree would take in an entry of the first.
    auto list = collection_test::arrayList({Value(a), Value(b)});
    orvik::object::CloningContext context2;
    auto listCopy = std::static_pointer_cast<orvik::collection::ArrayList>(list->clone(&context2));
    EXPECT_EQ(listCopy->getAs<TreeMap>(0)->toString(), "{1=v1, 2=v2}");
    EXPECT_EQ(listCopy->getAs<TreeMap>(1)->toString(), "{1=v1, 3=v3}");
}

TEST(TreeMap, RedBlackInvariantsUnderRandomRuns) {
    // The fixed seed makes a failing run repeat with the same keys and steps.
    orvik::random::Random rnd(20240611);
    for (int run = 0; run < 20; ++run) {
        auto map = TreeMap::create();
        std::map<int, int> model;
        for (int step = 0; step < 400; ++step) {
            int key = rnd.nextIntegerInRange(0, 120);
            switch (rnd.nextIntegerInRange(0, 3)) {
                case 0:
                case 1: {
                    Value old = map->put(key, step);
                    // Values are step numbers and never null, so a null result means that the key
                    // was absent. The model is updated only afterwards, as it still has to show
                    // the state before the put.
                    EXPECT_EQ(old.isNull(), model.count(key) == 0);
                    model[key] = step;
                    break;
                }
                case 2: {
                    Value old = map->removeKey(key);
                    // Erasing from the model tells how many keys went, 0 or 1, and both sides have
                    // to agree on whether the key was there.
                    EXPECT_EQ(old.isNull(), model.erase(key) == 0);
                    break;
                }
                default: {
                    // Removal through an iterator from a random key on.
                    auto it = map->tailNavigableMap(key, true)->navigableKeySet()->iterator();
                    // The view starts at the random key, so next gives the smallest key at or
                    // above it, or there is none and the step does nothing.
                    if (it->hasNext()) {
                        model.erase(static_cast<int>(it->next().number()));
                        it->remove();
                    }
                }
            }
            // Stops at the first broken tree and names the run and step that led to it, before
            // later steps blur the cause.
            ASSERT_TRUE(isSoundRedBlackTree(*map)) << "run " << run << " step " << step;
        }
        ASSERT_EQ(map->size(), static_cast<int32_t>(model.size()));
        std::string expected;
        // The model runs through its keys in ascending order, as the map does under natural order,
        // so the two texts can be compared directly.
        for (const auto& [k, v] : model) expected += (expected.empty() ? "" : ",") + std::to_string(k);
        EXPECT_EQ(keysOf(*map), expected);
        // Takes the map apart from the low end, which keeps removing on one side and so puts the
        // rebalancing to work down to the last entry.
        while (!map->isEmpty()) {
            map->pollFirstEntry();
            ASSERT_TRUE(isSoundRedBlackTree(*map));
        }
    }
}

TEST(TreeMap, LibraryHelpers) {
    // The helpers take a missing entry and answer with null. The exception is key, which throws;
    // it is the error that firstKey and lastKey give on an empty map.
    EXPECT_EQ(TreeMap::exportEntry(nullptr), nullptr);
    EXPECT_TRUE(TreeMap::keyOrNull(nullptr).isNull());
    EXPECT_ERROR(TreeMap::key(nullptr), ArgumentError, "e is null");
    EXPECT_EQ(TreeMap::successor(nullptr), nullptr);
    EXPECT_EQ(TreeMap::predecessor(nullptr), nullptr);
    EXPECT_TRUE(TreeMap::valEquals(nullptr, Value()));
    // Null equals only null, so it must not be taken for the number 0.
    EXPECT_FALSE(TreeMap::valEquals(nullptr, 0));
    EXPECT_TRUE(TreeMap::valEquals(1, 1));
    EXPECT_TRUE(TreeMap::UNBOUNDED().isObject());
    EXPECT_EQ(TreeMap::RED, false);
    EXPECT_EQ(TreeMap::BLACK, true);
    auto entry = std::make_shared<TreeMapEntry>(1, "a");
    // An entry made by itself starts out black and without neighbours.
    EXPECT_EQ(entry->color(), TreeMap::BLACK);
    EXPECT_EQ(entry->toString(), "1=a");
    EXPECT_EQ(entry->setValue("b").string(), "a");
    // The hash joins those of key and value by exclusive or. It is computed after setValue, so the
    // new value "b" counts.
    EXPECT_EQ(entry->hashCode(), orvik::object::ObjectUtil::hashCode(1) ^ orvik::object::ObjectUtil::hashCode("b"));
}
