/*
 * Registers the interface with the runtime under its qualified name.
 */
#include "quandrel/tween/ITweenable.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::tween {

ORVIK_DEFINE_CLASS(ITweenable, "quandrel.tween::ITweenable", void)

}  // namespace quandrel::tween
