/*
 * Gives the resize policy interface its runtime class definition; it holds no logic.
 */
#include "quandrel/display/IStageResizePolicy.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::display {

ORVIK_DEFINE_CLASS(IStageResizePolicy, "quandrel.display::IStageResizePolicy", void)

}  // namespace quandrel::display
