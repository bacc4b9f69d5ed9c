/*
 * Defines the runtime class of NavigableMap, with SortedMap as its interface.
 */
#include "orvik/collection/NavigableMap.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(NavigableMap, "orvik.collection::NavigableMap", void, .implements<SortedMap>())

}  // namespace orvik::collection
