/*
 * Defines the runtime class of MultiSet, with Set as its interface.
 */
#include "orvik/collection/MultiSet.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(MultiSet, "orvik.collection::MultiSet", void, .implements<Set>())

}  // namespace orvik::collection
