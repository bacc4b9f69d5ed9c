/*
 * Answers set operations on entries by looking up the argument's key in the map and then comparing
 * values, so the set stores nothing but a pointer to the map.
 */
#include "orvik/collection/TreeMapEntrySet.h"

#include "orvik/collection/TreeMap.h"
#include "orvik/collection/TreeMapEntryIterator.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

using runtime::Value;

ORVIK_DEFINE_CLASS(TreeMapEntrySet, "orvik.collection::TreeMapEntrySet", AbstractSet)

TreeMapEntrySet::TreeMapEntrySet(TreeMap* map) : map(map) {}

iterator::IteratorPtr TreeMapEntrySet::iterator() const {
    // The iterator gets an owning pointer from self(), since the set itself holds a raw one.
    return std::make_shared<TreeMapEntryIterator>(std::static_pointer_cast<TreeMap>(map->self()),
                                                  map->getFirstEntry());
}

int32_t TreeMapEntrySet::size() const { return map->size(); }

bool TreeMapEntrySet::contains(const Value& value) const {
    auto entry = value.as<MapEntry>();
    if (!entry) return false;
    TreeMapEntryPtr p = map->getEntry(entry->getKey());
    return p && TreeMap::valEquals(p->getValue(), entry->getValue());
}

bool TreeMapEntrySet::remove(const Value& value) {
    auto entry = value.as<MapEntry>();
    if (!entry) return false;
    TreeMapEntryPtr p = map->getEntry(entry->getKey());
    // Both key and value must match: with 5 stored under a key, an entry pairing that key with 7
    // removes nothing.
    if (!p || !TreeMap::valEquals(p->getValue(), entry->getValue())) return false;
    map->deleteEntry(p);
    return true;
}

void TreeMapEntrySet::clear() { map->clear(); }

}  // namespace orvik::collection
