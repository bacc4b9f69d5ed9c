/*
 * Defines Function's class metadata under the name "Function", with Object as superclass.
 */
#include "runtime/Function.h"

#include "runtime/ClassBuilder.h"

namespace runtime {

ORVIK_DEFINE_CLASS(Function, "Function", Object)

}  // namespace runtime
