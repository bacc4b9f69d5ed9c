/*
 * Steps through a range view in ascending order: next hands out the entry itself, and remove
 * deletes the one last handed out.
 */
#include "orvik/collection/TreeMapNavigableSubMapEntryIterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapNavigableSubMapEntryIterator, "orvik.collection::TreeMapNavigableSubMapEntryIterator", TreeMapNavigableSubMapIterator)

runtime::Value TreeMapNavigableSubMapEntryIterator::next() { return runtime::Value(nextEntry()); }
void TreeMapNavigableSubMapEntryIterator::remove() { removeAscending(); }

}  // namespace orvik::collection
