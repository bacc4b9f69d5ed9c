/*
 * Forwards the set operations to the map behind the view, so a removal or clear made here changes
 * that map.
 */
#include "orvik/collection/HashMapEntrySet.h"

#include "orvik/collection/HashMap.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(HashMapEntrySet, "orvik.collection::HashMapEntrySet", AbstractSet)

HashMapEntrySet::HashMapEntrySet(HashMap* map) : map(map) {}

iterator::IteratorPtr HashMapEntrySet::iterator() const { return map->newEntryIterator(); }
int32_t HashMapEntrySet::size() const { return map->size(); }

// The lookup goes by key alone, so the found entry is then compared whole: with a -> 1 in the map,
// a given a -> 2 finds a candidate but yields false.
bool HashMapEntrySet::contains(const runtime::Value& value) const {
    auto entry = value.as<MapEntry>();
    if (!entry) return false;
    HashMapEntryPtr candidate = map->getEntry(entry->getKey());
    return candidate && candidate->equals(value);
}

bool HashMapEntrySet::remove(const runtime::Value& value) { return map->removeMapping(value) != nullptr; }
void HashMapEntrySet::clear() { map->clear(); }

}  // namespace orvik::collection
