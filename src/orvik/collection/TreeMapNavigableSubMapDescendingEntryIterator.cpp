/*
 * Walks a range from high keys to low: next steps with the inherited prevEntry and wraps the whole
 * entry, and remove is passed to removeDescending.
 */
#include "orvik/collection/TreeMapNavigableSubMapDescendingEntryIterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapNavigableSubMapDescendingEntryIterator, "orvik.collection::TreeMapNavigableSubMapDescendingEntryIterator", TreeMapNavigableSubMapIterator)

runtime::Value TreeMapNavigableSubMapDescendingEntryIterator::next() { return runtime::Value(prevEntry()); }
void TreeMapNavigableSubMapDescendingEntryIterator::remove() { removeDescending(); }

}  // namespace orvik::collection
