/*
 * Defines the runtime class of NavigableSet, with SortedSet as its interface.
 */
#include "orvik/collection/NavigableSet.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(NavigableSet, "orvik.collection::NavigableSet", void, .implements<SortedSet>())

}  // namespace orvik::collection
