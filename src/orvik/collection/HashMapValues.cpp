/*
 * Hands the collection operations straight to the map, so clearing this view empties the map, and
 * the iterators it gives are the map's own value iterators.
 */
#include "orvik/collection/HashMapValues.h"

#include "orvik/collection/HashMap.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(HashMapValues, "orvik.collection::HashMapValues", AbstractCollection)

HashMapValues::HashMapValues(HashMap* map) : map(map) {}

iterator::IteratorPtr HashMapValues::iterator() const { return map->newValueIterator(); }
int32_t HashMapValues::size() const { return map->size(); }
bool HashMapValues::contains(const runtime::Value& value) const { return map->containsValue(value); }
void HashMapValues::clear() { map->clear(); }

}  // namespace orvik::collection
