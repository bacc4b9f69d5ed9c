/*
 * Steps through the map with the inherited nextEntry and wraps the whole entry, not its key, in a
 * Value.
 */
#include "orvik/collection/TreeMapEntryIterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapEntryIterator, "orvik.collection::TreeMapEntryIterator", TreeMapPrivateEntryIterator)

runtime::Value TreeMapEntryIterator::next() { return runtime::Value(nextEntry()); }

}  // namespace orvik::collection
