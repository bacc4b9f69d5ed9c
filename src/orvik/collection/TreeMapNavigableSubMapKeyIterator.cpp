/*
 * Walks a range view in ascending order and hands out keys; remove deletes the whole entry whose
 * key was last handed out.
 */
#include "orvik/collection/TreeMapNavigableSubMapKeyIterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(TreeMapNavigableSubMapKeyIterator, "orvik.collection::TreeMapNavigableSubMapKeyIterator", TreeMapNavigableSubMapIterator)

runtime::Value TreeMapNavigableSubMapKeyIterator::next() { return nextEntry()->getKey(); }
void TreeMapNavigableSubMapKeyIterator::remove() { removeAscending(); }

}  // namespace orvik::collection
