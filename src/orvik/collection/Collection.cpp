/*
 * Registers the Collection interface with the runtime's class system, together with the four
 * object interfaces it extends; it holds no other logic.
 */
#include "orvik/collection/Collection.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(Collection, "orvik.collection::Collection", void,
                   .implements<object::Equalable>()
                       .implements<object::Hashable>()
                       .implements<object::Cloneable>()
                       .implements<object::Serializable>())

}  // namespace orvik::collection
