/*
 * Defines the runtime class of OrderedSet, which is both Set and List.
 */
#include "orvik/collection/OrderedSet.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(OrderedSet, "orvik.collection::OrderedSet", void, .implements<Set>().implements<List>())

}  // namespace orvik::collection
