#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CollectionTestSupport.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashSet.h"
#include "orvik/collection/error/ConcurrentModificationError.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using namespace collection_test;
using orvik::collection::HashMap;
using orvik::collection::HashMapEntry;
using orvik::collection::HashMapPtr;
using orvik::collection::MapEntry;
using orvik::collection::error::ConcurrentModificationError;
using orvik::object::ObjectUtil;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

HashMapPtr mapOf(std::initializer_list<Value> keys, int32_t capacity = 16) {
    auto map = HashMap::create(capacity);
    for (const Value& k : keys) map->put(k, Value("v" + k.toString()));
    return map;
}

std::string keysOf(const HashMap& map) {
    return joined(*map.keySet());
}

std::string range(int from, int to) {
    std::string out;
    for (int i = from; i <= to; ++i) out += (out.empty() ? "" : ",") + std::to_string(i);
    return out;
}

}  // namespace

TEST(HashMap, SpreadingFunction) {
    struct Case {
        int32_t h, spread;
    };
    for (Case c : std::vector<Case>{{0, 0}, {5, 5}, {15, 15}, {16, 17}, {17, 16}, {32, 34}, {35, 33}, {-1, -235868385}}) {
        EXPECT_EQ(HashMap::hash(c.h), c.spread) << c.h;
    }
    EXPECT_EQ(HashMap::indexFor(17, 16), 1);
    EXPECT_EQ(HashMap::indexFor(-235868385, 16), 15);
}

TEST(HashMap, CapacityAndThresholdFromConstruction) {
    struct Case {
        int32_t initial, capacity, threshold;
    };
    for (Case c : std::vector<Case>{{0, 1, 0}, {1, 1, 0}, {2, 2, 0}, {3, 4, 3}, {16, 16, 12}, {17, 32, 24}}) {
        auto map = HashMap::create(c.initial);
        EXPECT_EQ(map->capacity(), c.capacity) << c.initial;
        EXPECT_EQ(map->threshold(), c.threshold) << c.initial;
    }
    EXPECT_EQ(HashMap::create(8, 0.5)->threshold(), 4);
    EXPECT_EQ(HashMap::create(16, 0.7)->threshold(), 0);  // 11.2 is no whole number
}

TEST(HashMap, ConstructionErrors) {
    EXPECT_ERROR(HashMap::create(-1), runtime::error::ArgumentError, "Illegal initial capacity: -1");
    EXPECT_ERROR(HashMap::create(16, 0), runtime::error::ArgumentError, "Illegal load factor: 0");
    EXPECT_ERROR(HashMap::create(16, -0.5), runtime::error::ArgumentError, "Illegal load factor: -0.5");
    EXPECT_ERROR(HashMap::create(16, kNaN), runtime::error::ArgumentError, "Illegal load factor: NaN");
}

TEST(HashMap, GrowsWhenAnInsertionFindsTheSizeAtTheThreshold) {
    auto map = HashMap::create();
    for (int i = 0; i < 12; ++i) map->put(i, i);
    EXPECT_EQ(map->capacity(), 16);
    EXPECT_EQ(map->threshold(), 12);
    map->put(12, 12);
    EXPECT_EQ(map->capacity(), 32);
    EXPECT_EQ(map->threshold(), 24);

    auto tiny = HashMap::create(1);
    std::vector<int32_t> capacities;
    for (int k = 1; k <= 4; ++k) {
        tiny->put(k, k);
        capacities.push_back(tiny->capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{2, 4, 4, 8}));
    EXPECT_EQ(keysOf(*tiny), "1,2,3,4");
}

TEST(HashMap, IterationOrderFollowsBucketsHeadInsertionAndGrowth) {
    EXPECT_EQ(keysOf(*mapOf({1, 16})), "16,1");
    EXPECT_EQ(keysOf(*mapOf({16, 1})), "1,16");

    auto map = mapOf({1, 35, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(map->capacity(), 16);
    EXPECT_EQ(keysOf(*map), "35,1," + range(2, 11));
    map->put(12, "v12");
    EXPECT_EQ(map->capacity(), 32);
    EXPECT_EQ(keysOf(*map), "1,35," + range(2, 12));
    // Values and entries walk the same order.
    EXPECT_EQ(joined(*map->values()), "v1,v35," + std::string("v2,v3,v4,v5,v6,v7,v8,v9,v10,v11,v12"));
    EXPECT_EQ(joined(*map->entrySet()).substr(0, 15), "1=v1,35=v35,2=v");
}

TEST(HashMap, PutAllGrowsOnceWhenTheCountGivesAWholeTarget) {
    auto source = HashMap::create(64);
    for (int i = 0; i < 24; ++i) source->put(i, i);

    auto bulk = HashMap::create();
    bulk->putAll(*source);
    EXPECT_EQ(bulk->capacity(), 64);
    EXPECT_EQ(bulk->modificationCount(), 24);  // the growth itself counts nothing

    auto stepwise = HashMap::create();
    for (int i = 0; i < 24; ++i) stepwise->put(i, i);
    EXPECT_EQ(stepwise->capacity(), 32);
    EXPECT_TRUE(bulk->equals(Value(stepwise)));

    // 25 / 0.75 + 1 is no whole number: no pre-sizing, growth step by step.
    source->put(24, 24);
    auto bulk25 = HashMap::create();
    bulk25->putAll(*source);
    EXPECT_EQ(bulk25->capacity(), 64);
    // 16 spreads to 17 and 17 to 16, and so on: in 64 buckets they change places.
    EXPECT_EQ(keysOf(*bulk25), range(0, 15) + ",17,16,19,18,21,20,23,22,24");

    auto empty = HashMap::create();
    bulk->putAll(*empty);
    EXPECT_EQ(bulk->size(), 24);
}

TEST(HashMap, PutGetRemoveAndReplace) {
    auto map = HashMap::create();
    EXPECT_TRUE(map->put("a", 1).isNull());
    EXPECT_EQ(map->put("a", 2).number(), 1);
    EXPECT_EQ(map->size(), 1);
    EXPECT_EQ(map->get("a").number(), 2);
    EXPECT_TRUE(map->get("missing").isNull());
    EXPECT_EQ(map->getInt("a"), 2);
    EXPECT_EQ(map->getInt("missing"), 0);
    EXPECT_EQ(map->removeKey("a").number(), 2);
    EXPECT_TRUE(map->removeKey("a").isNull());
    EXPECT_TRUE(map->isEmpty());

    auto inner = arrayList({1});
    map->put(1, inner);
    EXPECT_EQ(map->getAs<orvik::collection::ArrayList>(1), inner);
    EXPECT_ERROR(map->getAs<HashMap>(1), runtime::error::TypeError,
                 "Type Coercion failed: cannot convert [object ArrayList] (ArrayList) to the requested class");
}

TEST(HashMap, NullKeysAndNullValues) {
    auto map = mapOf({1, 2});
    map->put(nullptr, "n");
    EXPECT_EQ(keysOf(*map), "null,1,2");  // bucket 0
    EXPECT_EQ(map->get(Value()).string(), "n");  // no value is the null key
    EXPECT_EQ(map->put(Value(), "m").string(), "n");
    EXPECT_EQ(map->size(), 3);
    EXPECT_EQ(map->removeKey(nullptr).string(), "m");
    EXPECT_FALSE(map->containsKey(nullptr));

    map->put(5, nullptr);
    EXPECT_TRUE(map->get(5).isNull());
    EXPECT_TRUE(map->containsKey(5));
    EXPECT_TRUE(map->containsValue(nullptr));
    EXPECT_FALSE(mapOf({1})->containsValue(nullptr));
}

TEST(HashMap, BooleansAreTheNumbersOneAndZeroAndNaNNeverMatches) {
    auto map = HashMap::create();
    map->put(1, "one");
    EXPECT_EQ(map->put(true, "true").string(), "one");
    map->put(false, "false");
    EXPECT_EQ(map->get(0).string(), "false");
    EXPECT_EQ(map->size(), 2);
    EXPECT_EQ(keysOf(*map), "false,1");  // the first key stays

    map->put(kNaN, "a");
    map->put(kNaN, "b");
    EXPECT_EQ(map->size(), 4);
    EXPECT_TRUE(map->get(kNaN).isNull());
    EXPECT_FALSE(map->containsKey(kNaN));
    EXPECT_TRUE(map->removeKey(kNaN).isNull());
}

TEST(HashMap, IteratorsFailFastOnStructuralChangesOnly) {
    auto map = mapOf({1, 2, 3});
    auto it = map->keySet()->iterator();
    it->next();
    map->put(2, "replaced");
    map->getEntry(3)->setValue("set");
    it->next();
    it->remove();
    EXPECT_EQ(it->next().number(), 3);
    EXPECT_EQ(keysOf(*map), "1,3");

    it = map->keySet()->iterator();
    it->next();
    map->put(4, "new");
    EXPECT_TRUE(it->hasNext());
    EXPECT_ERROR(it->next(), ConcurrentModificationError, "");

    it = map->values()->iterator();
    it->next();
    map->removeKey(4);
    EXPECT_ERROR(it->remove(), ConcurrentModificationError, "");

    auto empty = HashMap::create();
    int32_t before = empty->modificationCount();
    auto emptyIt = empty->entrySet()->iterator();
    empty->clear();
    EXPECT_EQ(empty->modificationCount(), before + 1);
    EXPECT_ERROR(emptyIt->next(), ConcurrentModificationError, "");
}

TEST(HashMap, IteratorMisuse) {
    auto map = mapOf({1});
    auto it = map->entrySet()->iterator();
    EXPECT_ERROR(it->remove(), runtime::error::UninitializedError, "");
    it->next();
    it->remove();
    EXPECT_ERROR(it->remove(), runtime::error::UninitializedError, "");
    EXPECT_FALSE(it->hasNext());
    EXPECT_ERROR(it->next(), runtime::error::RangeError, "");
}

TEST(HashMap, IteratorRemovesTheEntryEvenWhenItsKeyFindsNothing) {
    auto map = HashMap::create();
    map->put(kNaN, "a");
    map->put(1, "b");
    auto it = map->keySet()->iterator();
    while (it->hasNext()) {
        Value k = it->next();
        if (k.isNumber() && std::isnan(k.number())) it->remove();
    }
    EXPECT_EQ(map->size(), 1);
    EXPECT_EQ(keysOf(*map), "1");

    auto set = orvik::collection::HashSet::create();
    set->add(kNaN);
    set->add(2);
    EXPECT_TRUE(set->retainAll(*arrayList({2})));
    EXPECT_EQ(joined(*set), "2");
}

TEST(HashMap, ContainsValueWalksInOrderWithValueEquality) {
    auto map = HashMap::create();
    map->put(1, arrayList({1, 2}));
    EXPECT_TRUE(map->containsValue(arrayList({1, 2})));
    EXPECT_FALSE(map->containsValue(arrayList({2, 1})));
    EXPECT_FALSE(map->containsValue("x"));
}

TEST(HashMap, EqualityAndHashIgnoreCapacityAndOrder) {
    auto a = HashMap::create(1);
    auto b = HashMap::create(64);
    for (int k : {16, 1, 33}) a->put(k, "x" + std::to_string(k));
    for (int k : {1, 33, 16}) b->put(k, "x" + std::to_string(k));
    EXPECT_NE(keysOf(*a), keysOf(*b));
    EXPECT_TRUE(a->equals(Value(b)));
    EXPECT_TRUE(b->equals(Value(a)));
    EXPECT_EQ(a->hashCode(), b->hashCode());
    b->put(16, "other");
    EXPECT_FALSE(a->equals(Value(b)));
    EXPECT_FALSE(a->equals(Value(arrayList({1}))));

    auto withNull = mapOf({1});
    withNull->put(2, nullptr);
    auto withOther = mapOf({1});
    withOther->put(3, nullptr);
    EXPECT_FALSE(withNull->equals(Value(withOther)));
    // Entry hash: key hash XOR value hash.
    auto one = HashMap::create();
    one->put("abc", 5);
    EXPECT_EQ(one->hashCode(), 96354 ^ 5);
}

TEST(HashMap, TextForms) {
    EXPECT_EQ(HashMap::create()->toString(), "{}");
    auto map = HashMap::create();
    map->put(1, "a");
    map->put(2, "b");
    EXPECT_EQ(map->toString(), "{1=a, 2=b}");
    map->put(nullptr, nullptr);
    EXPECT_EQ(map->toString(), "{null=null, 1=a, 2=b}");

    auto self = HashMap::create();
    self->put(1, self);
    EXPECT_EQ(self->toString(), "{1=(this Map)}");
    self->clear();  // releases the cycle
}

TEST(HashMap, CloneWithoutContextIteratesLikeTheSourceAndStandsAlone) {
    auto source = mapOf({1, 35, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    source->removeKey(5);
    auto copy = std::static_pointer_cast<HashMap>(source->clone());
    EXPECT_EQ(copy->capacity(), 16);
    EXPECT_EQ(copy->threshold(), 12);
    EXPECT_EQ(copy->modificationCount(), 0);
    EXPECT_EQ(keysOf(*copy), keysOf(*source));
    EXPECT_NE(copy->getEntry(1), source->getEntry(1));

    copy->removeKey(35);
    copy->put(99, "x");
    EXPECT_EQ(source->size(), 11);
    EXPECT_EQ(keysOf(*source), "35,1,2,3,4,6,7,8,9,10,11");
    EXPECT_NE(copy->keySet(), source->keySet());
}

TEST(HashMap, CloneThroughAContextCopiesKeysValuesAndChainsOfItsOwn) {
    auto shared = arrayList({"s"});
    auto first = HashMap::create();
    first->put(1, "a");
    auto second = HashMap::create();
    second->put(16, "b");  // bucket 1 as well
    second->put(1, "a");   // an entry equal to the first map's
    second->put(2, shared);
    second->put(3, shared);
    auto both = arrayList({first, second});

    orvik::object::CloningContext context;
    auto copies = ObjectUtil::clone(Value(both), &context).cast<orvik::collection::ArrayList>();
    auto firstCopy = copies->getAs<HashMap>(0);
    auto secondCopy = copies->getAs<HashMap>(1);
    EXPECT_EQ(keysOf(*firstCopy), "1");
    EXPECT_EQ(keysOf(*secondCopy), "1,16,2,3");
    EXPECT_EQ(secondCopy->get(16).string(), "b");
    auto sharedCopy = secondCopy->getAs<orvik::collection::ArrayList>(2);
    EXPECT_NE(sharedCopy, shared);
    EXPECT_EQ(secondCopy->getAs<orvik::collection::ArrayList>(3), sharedCopy);
    firstCopy->put(17, "c");
    EXPECT_EQ(keysOf(*secondCopy), "1,16,2,3");
}

TEST(HashMap, ViewsAreLiveAndMadeOnce) {
    auto map = mapOf({1, 2, 3});
    auto keys = map->keySet();
    EXPECT_EQ(map->keySet(), keys);
    EXPECT_EQ(map->values(), map->values());
    EXPECT_EQ(map->entrySet(), map->entrySet());

    EXPECT_TRUE(keys->remove(2));
    EXPECT_FALSE(keys->remove(2));
    EXPECT_TRUE(keys->contains(3));
    EXPECT_EQ(keysOf(*map), "1,3");

    map->put(4, "v1");
    EXPECT_TRUE(map->values()->remove("v1"));  // the first in order
    EXPECT_EQ(keysOf(*map), "3,4");
    EXPECT_TRUE(map->values()->contains("v1"));

    auto entries = map->entrySet();
    auto entry = std::make_shared<HashMapEntry>(0, 3, "v3");
    EXPECT_TRUE(entries->contains(Value(entry)));
    EXPECT_FALSE(entries->contains(Value(std::make_shared<HashMapEntry>(0, 3, "other"))));
    EXPECT_FALSE(entries->remove(Value(std::make_shared<HashMapEntry>(0, 3, "other"))));
    EXPECT_FALSE(entries->remove("text"));
    EXPECT_TRUE(entries->remove(Value(entry)));
    EXPECT_EQ(keysOf(*map), "4");

    auto own = map->entrySet()->iterator()->next().as<MapEntry>();
    own->setValue("changed");
    EXPECT_EQ(map->get(4).string(), "changed");

    keys->clear();
    EXPECT_TRUE(map->isEmpty());
    EXPECT_EQ(keys->size(), 0);
}

TEST(HashMap, ViewsRefuseAdditionsAndValuesHaveNoEquality) {
    auto map = mapOf({1});
    const std::string refused = "This operation is not supported by this Collection";
    EXPECT_ERROR(map->keySet()->add(2), runtime::error::IllegalOperationError, refused);
    EXPECT_ERROR(map->values()->addAll(*arrayList({2})), runtime::error::IllegalOperationError, refused);
    EXPECT_FALSE(map->entrySet()->addAll(*arrayList({})));
    EXPECT_ERROR(map->values()->equals(Value(arrayList({}))), runtime::error::DefinitionError,
                 "This method is not implemented");
    EXPECT_ERROR(map->values()->hashCode(), runtime::error::DefinitionError, "This method is not implemented");

    auto set = orvik::collection::HashSet::create();
    set->add(1);
    EXPECT_TRUE(map->keySet()->equals(Value(set)));
    EXPECT_EQ(map->keySet()->hashCode(), set->hashCode());
}

TEST(HashMap, ViewsKeepTheirMapAliveAndLiveAsLongAsIt) {
    std::shared_ptr<orvik::collection::Collection> values;
    {
        auto map = mapOf({1, 2});
        values = map->values();
    }
    EXPECT_EQ(joined(*values), "v1,v2");

    // The map owns its views: a loop over a view pointer it just handed out is safe.
    auto map = mapOf({16, 1});
    std::string keys;
    for (const Value& k : *map->keySet()) keys += k.toString() + ";";
    for (const Value& e : *map->entrySet()) keys += e.toString() + ";";
    EXPECT_EQ(keys, "1;16;1=v1;16=v16;");
}

TEST(HashMap, EntriesCompareHashAndPrint) {
    HashMapEntry entry(0, 1, "a");
    EXPECT_TRUE(entry.equals(Value(std::make_shared<HashMapEntry>(7, true, "a"))));
    EXPECT_FALSE(entry.equals(Value(std::make_shared<HashMapEntry>(0, 1, "b"))));
    EXPECT_FALSE(entry.equals(Value(arrayList({1, "a"}))));
    EXPECT_EQ(entry.hashCode(), 1 ^ 97);
    EXPECT_EQ(entry.toString(), "1=a");
    EXPECT_EQ(HashMapEntry(0, nullptr, nullptr).toString(), "null=null");
    EXPECT_TRUE(HashMapEntry(0, nullptr, nullptr).equals(Value(std::make_shared<HashMapEntry>(0, Value(), nullptr))));
}
