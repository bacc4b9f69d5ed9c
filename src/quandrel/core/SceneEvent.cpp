/*
 * Implements a non-bubbling event whose target can be read back as a scene, the shared base for
 * the scene's own notifications.
 */
#include "quandrel/core/SceneEvent.h"

#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::core {

ORVIK_DEFINE_CLASS(SceneEvent, "quandrel.core::SceneEvent", event::Event)

SceneEvent::SceneEvent(std::string type) : Event(std::move(type), false) {}

SceneNode* SceneEvent::sceneNode() const noexcept {
    return targetAs<SceneNode>();
}

}  // namespace quandrel::core
