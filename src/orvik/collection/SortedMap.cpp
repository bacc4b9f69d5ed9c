/*
 * Defines the runtime class of SortedMap, with Map as its interface.
 */
#include "orvik/collection/SortedMap.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(SortedMap, "orvik.collection::SortedMap", void, .implements<Map>())

}  // namespace orvik::collection
