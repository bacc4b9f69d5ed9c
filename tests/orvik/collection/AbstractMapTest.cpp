/*
 * Tests the map skeleton through a small concrete map that supplies just an entry set and put.
 * Lookups, removal, key and value views, equality, hashing and text all come from the skeleton,
 * which reaches the data by walking the entry set. That set is a view on the map's own list of
 * entries, so a removal made while walking it changes the map. A second map class overrides
 * nothing and shows which operations have no default.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CollectionTestSupport.h"
#include "orvik/collection/AbstractMap.h"
#include "orvik/collection/AbstractSet.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashMapEntry.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/DefinitionError.h"
#include "support/ExpectError.h"

using namespace collection_test;
using orvik::collection::AbstractMap;
using orvik::collection::ArrayList;
using orvik::collection::HashMap;
using orvik::collection::HashMapEntry;

namespace abstract_map_test {

// A map built on the skeleton alone: its entries in a list, in insertion order.
class ListMap : public AbstractMap {
    ORVIK_CLASS(ListMap)
public:
    orvik::collection::SetPtr entrySet() const override;
    // Scans the entries for an equal key. A hit replaces the value inside the existing entry, so
    // the key keeps its place in the order; otherwise a new entry goes to the end and the result
    // is null.
    Value put(const Value& key, const Value& value) override {
        for (const Value& e : *entries) {
            auto entry = e.as<HashMapEntry>();
            if (orvik::object::ObjectUtil::equals(key, entry->getKey())) return entry->setValue(value);
        }
        entries->add(std::make_shared<HashMapEntry>(0, key, value));
        return Value(nullptr);
    }
    std::shared_ptr<ArrayList> entries = ArrayList::create();
};

class ListMapEntries : public orvik::collection::AbstractSet {
    ORVIK_CLASS(ListMapEntries)
public:
    // The view holds the map by shared pointer, so it keeps the map alive. iterator() and size()
    // dereference that pointer, so a view built with the default null needs a map before either is
    // called.
    explicit ListMapEntries(std::shared_ptr<ListMap> map = nullptr) : map(std::move(map)) {}
    // Handing out the list's own iterator makes its remove delete the entry from the map, which
    // removal through the skeleton depends on.
    orvik::collection::iterator::IteratorPtr iterator() const override { return map->entries->iterator(); }
    int32_t size() const override { return map->entries->size(); }
    std::shared_ptr<ListMap> map;
};

// Defined after ListMapEntries because make_shared needs the complete class. A new view is built
// per call, but the views of one map share its entries.
orvik::collection::SetPtr ListMap::entrySet() const {
    return std::make_shared<ListMapEntries>(selfAs<ListMap>());
}

class BareMap : public AbstractMap {
    ORVIK_CLASS(BareMap)
};

ORVIK_DEFINE_CLASS(ListMap, "tests.abstractmap::ListMap", AbstractMap)
ORVIK_DEFINE_CLASS(ListMapEntries, "tests.abstractmap::ListMapEntries", orvik::collection::AbstractSet)
ORVIK_DEFINE_CLASS(BareMap, "tests.abstractmap::BareMap", AbstractMap)

std::shared_ptr<ListMap> listMap(std::initializer_list<std::pair<Value, Value>> pairs) {
    auto map = std::make_shared<ListMap>();
    // Pairs go in from left to right, so a key given twice would keep its first position and take
    // the later value.
    for (const auto& [k, v] : pairs) map->put(k, v);
    return map;
}

}  // namespace abstract_map_test

using namespace abstract_map_test;

TEST(AbstractMap, LookupsWalkTheEntrySet) {
    auto map = listMap({{2, "b"}, {nullptr, "n"}, {1, nullptr}});
    EXPECT_EQ(map->size(), 3);
    EXPECT_EQ(map->get(2).string(), "b");
    EXPECT_EQ(map->get(nullptr).string(), "n");
    // A missing key gives null, and so would key 1, whose stored value is null. Only containsKey
    // tells the two apart.
    EXPECT_TRUE(map->get(3).isNull());
    EXPECT_TRUE(map->containsKey(nullptr));
    EXPECT_TRUE(map->containsKey(1));
    EXPECT_FALSE(map->containsKey(3));
    EXPECT_TRUE(map->containsValue(nullptr));
    EXPECT_TRUE(map->containsValue("b"));
    EXPECT_FALSE(map->containsValue("c"));
    EXPECT_EQ(map->removeKey(2).string(), "b");
    EXPECT_TRUE(map->removeKey(2).isNull());
    EXPECT_EQ(map->toString(), "{null=n, 1=null}");
    map->clear();
    EXPECT_TRUE(map->isEmpty());
}

TEST(AbstractMap, KeyAndValueViewsFollowTheEntrySet) {
    auto map = listMap({{3, "c"}, {1, "a"}, {2, "b"}});
    auto keys = map->keySet();
    // Asking again gives the same view object, not an equal one.
    EXPECT_EQ(map->keySet(), keys);
    EXPECT_EQ(joined(*keys), "3,1,2");
    EXPECT_EQ(joined(*map->values()), "c,a,b");
    EXPECT_TRUE(keys->contains(1));
    EXPECT_TRUE(map->values()->contains("b"));
    // Removing key 1 leaves 3=c and 2=b; removing the value b then leaves 3=c. Both views write
    // through to the map.
    EXPECT_TRUE(keys->remove(1));
    EXPECT_TRUE(map->values()->remove("b"));
    EXPECT_EQ(map->toString(), "{3=c}");
    EXPECT_FALSE(keys->isEmpty());
    map->values()->clear();
    EXPECT_TRUE(keys->isEmpty());
}

TEST(AbstractMap, EqualsHashAndPutAllAgreeWithTheHashMap) {
    auto list = listMap({{1, "a"}, {2, nullptr}});
    auto hash = HashMap::create();
    // Inserted in the opposite order to the list map, because neither equality nor the hash may
    // depend on order.
    hash->put(2, nullptr);
    hash->put(1, "a");
    EXPECT_TRUE(list->equals(Value(hash)));
    EXPECT_TRUE(hash->equals(Value(list)));
    EXPECT_EQ(list->hashCode(), hash->hashCode());

    auto copied = std::make_shared<ListMap>();
    hash->put(16, "p");
    copied->putAll(*hash);
    EXPECT_EQ(joined(*copied->keySet()), "16,1,2");  // the hash map's order

    auto self = std::make_shared<ListMap>();
    self->put(self, 1);
    // A map used as its own key is printed as a marker, since printing it in full would never end.
    EXPECT_EQ(self->toString(), "{(this Map)=1}");
    // The map owns an entry that owns the map; clearing breaks this cycle of shared pointers so
    // that the memory is released.
    self->clear();
}

TEST(AbstractMap, OperationsASubclassMustSupply) {
    auto bare = std::make_shared<BareMap>();
    const std::string text = "This method is not implemented";
    EXPECT_ERROR(bare->entrySet(), runtime::error::DefinitionError, text);
    EXPECT_ERROR(bare->put(1, 2), runtime::error::DefinitionError, text);
    EXPECT_ERROR(bare->clone(), runtime::error::DefinitionError, text);
    // size fails as well because the skeleton counts through the entry set: ListMap defines no
    // size of its own and still has one.
    EXPECT_ERROR(bare->size(), runtime::error::DefinitionError, text);
}
