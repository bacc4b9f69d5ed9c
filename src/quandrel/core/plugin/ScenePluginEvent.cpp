/*
 * Pairs a plugin with the report it makes to its scene. The event holds the plugin strongly, so it
 * stays valid while listeners handle the report, and it does not bubble.
 */
#include "quandrel/core/plugin/ScenePluginEvent.h"

#include "quandrel/core/SceneNode.h"
#include "quandrel/core/plugin/ScenePlugin.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::core::plugin {

ORVIK_DEFINE_CLASS(ScenePluginEvent, "quandrel.core.plugin::ScenePluginEvent", event::Event)

ScenePluginEvent::ScenePluginEvent(std::string type, std::shared_ptr<ScenePlugin> plugin)
    : Event(std::move(type), false), _plugin(std::move(plugin)) {}

core::SceneNode* ScenePluginEvent::sceneNode() const noexcept {
    return targetAs<core::SceneNode>();
}

}  // namespace quandrel::core::plugin
