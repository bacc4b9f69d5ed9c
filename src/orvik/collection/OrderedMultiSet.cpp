/*
 * Defines the runtime class of OrderedMultiSet, which joins the two interfaces OrderedSet and
 * MultiSet.
 */
#include "orvik/collection/OrderedMultiSet.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(OrderedMultiSet, "orvik.collection::OrderedMultiSet", void,
                   .implements<OrderedSet>().implements<MultiSet>())

}  // namespace orvik::collection
