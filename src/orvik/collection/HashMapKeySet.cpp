/*
 * Answers the set operations from the map's own key lookups, so a removal here takes the mapped
 * value out along with the key.
 */
#include "orvik/collection/HashMapKeySet.h"

#include "orvik/collection/HashMap.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(HashMapKeySet, "orvik.collection::HashMapKeySet", AbstractSet)

HashMapKeySet::HashMapKeySet(HashMap* map) : map(map) {}

iterator::IteratorPtr HashMapKeySet::iterator() const { return map->newKeyIterator(); }
int32_t HashMapKeySet::size() const { return map->size(); }
bool HashMapKeySet::contains(const runtime::Value& value) const { return map->containsKey(value); }
// The test is on the removed entry, not on its value.
bool HashMapKeySet::remove(const runtime::Value& value) { return map->removeEntryForKey(value) != nullptr; }
void HashMapKeySet::clear() { map->clear(); }

}  // namespace orvik::collection
