/*
 * Takes each step of the inherited ascending walk and hands out the value of the entry reached.
 */
#include "orvik/collection/TreeMapValueIterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapValueIterator, "orvik.collection::TreeMapValueIterator", TreeMapPrivateEntryIterator)

runtime::Value TreeMapValueIterator::next() { return nextEntry()->getValue(); }

}  // namespace orvik::collection
