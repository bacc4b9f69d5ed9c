#include "orvik/collection/TreeMapDescendingKeyIterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapDescendingKeyIterator, "orvik.collection::TreeMapDescendingKeyIterator", TreeMapPrivateEntryIterator)

runtime::Value TreeMapDescendingKeyIterator::next() { return prevEntry()->getKey(); }
void TreeMapDescendingKeyIterator::remove() { removeDescending(); }

}  // namespace orvik::collection
