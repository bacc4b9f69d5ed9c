/*
 * Registers a runtime class without declaring the Serializable interface for it.
 */
#include "Opaque.h"

#include "runtime/ClassBuilder.h"

namespace streamtest {

ORVIK_DEFINE_CLASS(Opaque, "tests.streamtest::Opaque", runtime::Object)

}  // namespace streamtest
