/*
 * Defines the per-frame scene event, whose elapsed time is rewritten before each dispatch.
 */
#include "quandrel/core/SceneStepEvent.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::core {

ORVIK_DEFINE_CLASS(SceneStepEvent, "quandrel.core::SceneStepEvent", SceneEvent)

SceneStepEvent::SceneStepEvent(std::string type) : SceneEvent(std::move(type)) {}

}  // namespace quandrel::core
