/*
 * Registers ListIterator with the runtime, declaring Iterator as the interface it extends.
 */
#include "orvik/collection/iterator/ListIterator.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection::iterator {

ORVIK_DEFINE_CLASS(ListIterator, "orvik.collection.iterator::ListIterator", void, .implements<Iterator>())

}  // namespace orvik::collection::iterator
