/*
 * Defines the runtime class of MapEntry; its list names the same four interfaces as the C++ bases
 * in the header.
 */
#include "orvik/collection/MapEntry.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(MapEntry, "orvik.collection::MapEntry", void,
                   .implements<object::Equalable>()
                       .implements<object::Hashable>()
                       .implements<object::Cloneable>()
                       .implements<object::Serializable>())

}  // namespace orvik::collection
