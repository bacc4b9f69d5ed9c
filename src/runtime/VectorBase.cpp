/*
 * Defines VectorBase's runtime class, named "Vector", with Object as its base.
 */
#include "runtime/VectorBase.h"

#include "runtime/ClassBuilder.h"

namespace runtime {

ORVIK_DEFINE_CLASS(VectorBase, "Vector", Object)

}  // namespace runtime
