#include "orvik/collection/AbstractMapKeySetIterator.h"

#include "orvik/collection/MapEntry.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(AbstractMapKeySetIterator, "orvik.collection::AbstractMapKeySetIterator", runtime::Object,
                   .implements<iterator::Iterator>())

AbstractMapKeySetIterator::AbstractMapKeySetIterator(iterator::IteratorPtr entries) : entries(std::move(entries)) {}

bool AbstractMapKeySetIterator::hasNext() const {
    return entries->hasNext();
}

runtime::Value AbstractMapKeySetIterator::next() {
    runtime::Value element = entries->next();
    auto entry = element.as<MapEntry>();
    if (!entry) throw runtime::error::TypeError("entry set element " + element.toString() + " is not a MapEntry");
    return entry->getKey();
}

void AbstractMapKeySetIterator::remove() {
    entries->remove();
}

}  // namespace orvik::collection
