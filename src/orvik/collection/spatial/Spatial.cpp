/*
 * Registers Spatial with the runtime as an interface that extends no other.
 */
#include "orvik/collection/spatial/Spatial.h"

#include "runtime/ClassBuilder.h"

namespace orvik::collection::spatial {

ORVIK_DEFINE_CLASS(Spatial, "orvik.collection.spatial::Spatial", void)

}  // namespace orvik::collection::spatial
