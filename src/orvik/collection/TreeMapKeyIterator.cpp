/*
 * Advances with the inherited nextEntry, as the entry iterator does, but returns just the entry's
 * key.
 */
#include "orvik/collection/TreeMapKeyIterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapKeyIterator, "orvik.collection::TreeMapKeyIterator", TreeMapPrivateEntryIterator)

runtime::Value TreeMapKeyIterator::next() { return nextEntry()->getKey(); }

}  // namespace orvik::collection
