#include "orvik/collection/AbstractMapKeySet.h"

#include "orvik/collection/AbstractMap.h"
#include "orvik/collection/AbstractMapKeySetIterator.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(AbstractMapKeySet, "orvik.collection::AbstractMapKeySet", AbstractSet)

AbstractMapKeySet::AbstractMapKeySet(AbstractMap* map) : map(map) {}

iterator::IteratorPtr AbstractMapKeySet::iterator() const {
    return std::make_shared<AbstractMapKeySetIterator>(map->entrySet()->iterator());
}

int32_t AbstractMapKeySet::size() const { return map->size(); }
bool AbstractMapKeySet::isEmpty() const { return map->isEmpty(); }
bool AbstractMapKeySet::contains(const runtime::Value& value) const { return map->containsKey(value); }
void AbstractMapKeySet::clear() { map->clear(); }

}  // namespace orvik::collection
