/*
 * Defines the runtime class of SortedSet, with Set as its interface.
 */
#include "orvik/collection/SortedSet.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(SortedSet, "orvik.collection::SortedSet", void, .implements<Set>())

}  // namespace orvik::collection
