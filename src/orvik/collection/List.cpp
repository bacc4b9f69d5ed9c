#include "orvik/collection/List.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection {

ORVIK_DEFINE_CLASS(List, "orvik.collection::List", void, .implements<Collection>())

}  // namespace orvik::collection
