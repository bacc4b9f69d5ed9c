#include "orvik/collection/AbstractMapValuesCollectionIterator.h"

#include "orvik/collection/MapEntry.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(AbstractMapValuesCollectionIterator, "orvik.collection::AbstractMapValuesCollectionIterator", runtime::Object,
                   .implements<iterator::Iterator>())

AbstractMapValuesCollectionIterator::AbstractMapValuesCollectionIterator(iterator::IteratorPtr entries) : entries(std::move(entries)) {}

bool AbstractMapValuesCollectionIterator::hasNext() const {
    return entries->hasNext();
}

runtime::Value AbstractMapValuesCollectionIterator::next() {
    runtime::Value element = entries->next();
    auto entry = element.as<MapEntry>();
    if (!entry) throw runtime::error::TypeError("entry set element " + element.toString() + " is not a MapEntry");
    return entry->getValue();
}

void AbstractMapValuesCollectionIterator::remove() {
    entries->remove();
}

}  // namespace orvik::collection
