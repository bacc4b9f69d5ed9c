/*
 * Walks a range from high keys to low with the inherited prevEntry, returning just each entry's
 * key; remove is passed to removeDescending.
 */
#include "orvik/collection/TreeMapNavigableSubMapDescendingKeyIterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapNavigableSubMapDescendingKeyIterator, "orvik.collection::TreeMapNavigableSubMapDescendingKeyIterator", TreeMapNavigableSubMapIterator)

runtime::Value TreeMapNavigableSubMapDescendingKeyIterator::next() { return prevEntry()->getKey(); }
void TreeMapNavigableSubMapDescendingKeyIterator::remove() { removeDescending(); }

}  // namespace orvik::collection
