/*
 * Defines the runtime class of Set, with Collection as its interface.
 */
#include "orvik/collection/Set.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(Set, "orvik.collection::Set", void, .implements<Collection>())

}  // namespace orvik::collection
