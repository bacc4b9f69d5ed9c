/*
 * Supplies the default plugin behaviour and the reports that a plugin dispatches on its scene.
 */
#include "quandrel/core/plugin/ScenePlugin.h"

#include "quandrel/core/SceneNode.h"
#include "quandrel/core/plugin/ScenePluginEvent.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace quandrel::core::plugin {

ORVIK_DEFINE_CLASS(ScenePlugin, "quandrel.core.plugin::ScenePlugin", runtime::Object)

ScenePlugin::ScenePlugin(std::string name) : _name(std::move(name)) {}

bool ScenePlugin::canBeActivated(core::SceneNode&) {
    return true;
}

// Does not report by itself: a subclass must see that fireActivatedEvent is called, or the scene
// keeps waiting for it.
void ScenePlugin::activate() {}

void ScenePlugin::deactivate() {}

std::string ScenePlugin::toString() const {
    return "[" + getClass().name() + " name=\"" + _name + "\"]";
}

void ScenePlugin::fireActivatedEvent() {
    fire(ScenePluginEvent::PLUGIN_ACTIVATED);
}

void ScenePlugin::fireDeactivatedEvent() {
    fire(ScenePluginEvent::PLUGIN_DEACTIVATED);
}

void ScenePlugin::fire(const char* type) {
    // The scene sets this link just before activate(), so a report from a constructor throws.
    if (!_sceneNode) {
        throw runtime::error::TypeError::nullReference();
    }
    // The event shares ownership of the plugin, which lets the scene store it in its active list.
    auto event = std::make_shared<ScenePluginEvent>(type, selfAs<ScenePlugin>());
    _sceneNode->dispatchEvent(*event);
}

}  // namespace quandrel::core::plugin
