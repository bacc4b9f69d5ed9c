/*
 * Registers Iterator with the runtime as an interface that extends no other.
 */
#include "orvik/collection/iterator/Iterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection::iterator {

ORVIK_DEFINE_CLASS(Iterator, "orvik.collection.iterator::Iterator", void)

}  // namespace orvik::collection::iterator
