#include "orvik/collection/AbstractMapValuesCollection.h"

#include "orvik/collection/AbstractMap.h"
#include "orvik/collection/AbstractMapValuesCollectionIterator.h"
#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(AbstractMapValuesCollection, "orvik.collection::AbstractMapValuesCollection", AbstractCollection)

AbstractMapValuesCollection::AbstractMapValuesCollection(AbstractMap* map) : map(map) {}

iterator::IteratorPtr AbstractMapValuesCollection::iterator() const {
    return std::make_shared<AbstractMapValuesCollectionIterator>(map->entrySet()->iterator());
}

int32_t AbstractMapValuesCollection::size() const { return map->size(); }
bool AbstractMapValuesCollection::isEmpty() const { return map->isEmpty(); }
bool AbstractMapValuesCollection::contains(const runtime::Value& value) const { return map->containsValue(value); }
void AbstractMapValuesCollection::clear() { map->clear(); }

}  // namespace orvik::collection
