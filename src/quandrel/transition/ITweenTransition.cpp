/*
 * Registers the curve interface with the runtime, which the concrete curves name in implements.
 */
#include "quandrel/transition/ITweenTransition.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(ITweenTransition, "quandrel.transition::ITweenTransition", void)

}  // namespace quandrel::transition
